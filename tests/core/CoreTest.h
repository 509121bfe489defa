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
            first: {index: 0, scene: first_yard, nextScene: results, customerLocationID: RIVER}
            hidden: {index: 1, scene: second_yard, appearInLevelSelect: false, nextScene: results}
            dead_end: {index: 2}
            last: {index: 3, nextScene: results, completesGame: true, customerFallingPrefab: /Customers/Nell}
            stray: {index: 0})");
        Content::AddFile("templates/DeliveryEditor.yaml",
                         "NuvDeliveryEditor: {deliveryList: [story/first, story/hidden, story/dead_end, story/last]}");
        for (const char* scene : {"titlescreen", "results", "first_yard", "second_yard"})
            Content::AddFile(fmt::format("scenes/{}.yaml", scene), "[{use: _Setup}]");
    }
};
