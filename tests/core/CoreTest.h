#pragma once

#include "platform/content/Content.h"
#include "platform/input/Input.h"
#include "support/WorldTest.h"

/// A world with a short story of its own: four deliveries, and bare scenes to go to.
class CoreTest : public WorldTest {
protected:
    CoreTest() { AddStory(); }

    /// Quits and starts again, with the same saves.
    void Relaunch() {
        Restart();
        AddStory();
    }

    void Click(Vector2 pixels = {640, 300}) {
        Input::Send(InputEvent::MouseMove(pixels));
        for (const bool pressed : {true, false}) {
            Input::Send(InputEvent::Mouse(MouseButton::Left, pressed));
            RunFrames(2);
        }
    }

private:
    static void AddStory() {
        Content::AddFile("deliveries/story.set.yaml", R"(
            first: {scene: first_yard, customerLocationID: RIVER}
            hidden: {scene: second_yard, appearInLevelSelect: false}
            dead_end: {}
            last: {customerFallingPrefab: /Customers/Nell}
            stray: {})");
        Content::AddFile("templates/DeliveryEditor.yaml",
                         "NuvDeliveryEditor: {deliveryList: [story/first, story/hidden, story/dead_end, story/last]}");
        for (const char* scene : {"titlescreen", "results", "first_yard", "second_yard"})
            Content::AddFile(fmt::format("scenes/{}.yaml", scene), "[{use: _Setup}]");
    }
};
