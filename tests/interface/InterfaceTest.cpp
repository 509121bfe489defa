/*
 * Sets up a small story as content files given in the code and works the interface by sending
 * device events. The constructor adds the story before a test loads any scene that needs it, and
 * Relaunch adds it again after a restart. The press helpers send down and up events and then run
 * the world for a settling time, so a test can check the result at once.
 */
#include "interface/InterfaceTest.h"

#include "core/RM.h"
#include "core/flow/SceneManager.h"
#include "hole/input/HolePositionRaycast.h"
#include "interface/effects/NuvScreenFade.h"
#include "platform/content/Content.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/scene/Scenes.h"
#include "platform/system/AchievementService.h"
#include "platform/text/StyledText.h"
#include "support/GamepadHand.h"
#include "support/KeyboardHand.h"

namespace {

// A transition that takes longer than this after a press needs a wait of its own, such as Reaches
// or RunUntil.
constexpr float SETTLE_SECONDS = 0.6f;

} // namespace

InterfaceTest::InterfaceTest() {
    AddStory();
}

void InterfaceTest::AddStory() {
    Content::AddFile("deliveries/test_story.set.yaml", R"(
first: {scene: test_green, earnsRaccoonXP: true, customerLocation: First, inventory: test_a/*}
second: {scene: test_green, earnsRaccoonXP: true, customerLocation: Second, inventory: test_b/*}
third: {scene: test_green, earnsRaccoonXP: true, customerLocation: Third, inventory: [test_a/mug]}
fourth: {scene: test_green, earnsRaccoonXP: true, customerLocation: Fourth, inventory: store/*}
)");
    Content::AddFile("items/test_a.set.yaml", "{mug: junk_mug, duck: junk_duck, boot: junk_boot}");
    Content::AddFile("items/test_b.set.yaml", "{cone: junk_cone, gnome: {prop: /Test/Ornament, propScaleFactor: 0.8}}");
    Content::AddFile("templates/Test/Ornament.yaml", "model: junk_gnome");
    Content::AddFile("texts/test_items.yaml", R"(
Inventory/test_a: {mug: Mug | Taza, mug_desc: a | a, duck: Duck | Pato, duck_desc: b | b, boot: Boot | Bota, boot_desc: c | c}
Inventory/test_b: {cone: Cone | Cono, cone_desc: d | d, gnome: Gnome | Gnomo, gnome_desc: e | e}
)");
    Content::AddFile("templates/DeliveryEditor.yaml", R"(
NuvDeliveryEditor: {deliveryList: [test_story/first, test_story/second, test_story/third, test_story/fourth]}
)");
    // The lawn's collider is 2 high and centred at -1, so its top lies at height 0, where the
    // gnome is placed.
    Content::AddFile("scenes/test_green.yaml", R"(
- {name: Level, LevelSettings: {deliveryData: test_story/first, displayLocationAtStart: false, holeOpenPosition: 0}}
- {use: Camera/Rig, at: [0, 12, -16], turn: [35, 0, 0]}
- {name: Lawn, layer: Ground, BoxCollider: {size: [80, 2, 80], center: [0, -1, 0]}}
- {use: Title/Town}
- {name: Gnome, at: [4, 0, 0], model: junk_gnome, Rigidbody: {}, BoxCollider: {center: [0, 0.5, 0]}, FallState: {winOnCollected: true}}
)");
}

void InterfaceTest::Enter(const std::string& scene) {
    LoadScene(scene);
    // A fixed wait that checks nothing, unlike Reaches, which reports whether the scene arrived.
    RunFor(1.2f);
}

void InterfaceTest::Relaunch() {
    Restart();
    // Must come after the restart and before the title loads, as the new run needs the story
    // again.
    AddStory();
    Enter("titlescreen");
}

bool InterfaceTest::Reaches(std::string_view scene) {
    return RunUntil([&] {
        // The name alone could match while the scene is still loading or fading. If the scene is
        // already active and at rest this holds at once, so a reload of the same scene needs
        // another sign, such as a Ref to an old object.
        return Scenes::ActiveName() == scene && !RM::sceneManager->GetIsLoadingScene() &&
               !RM::screenFade->GetIsFading();
    });
}

void InterfaceTest::Press(std::string_view name) {
    // The point is taken once, through the display's camera, so the object must be drawn by that
    // camera and stay still until the press.
    const Vector2 point(RM::hudCamera->WorldToScreenPoint(Named(name).Position()));
    const auto click = [&](InputEvent down, InputEvent up) {
        Input::Send(down);
        // The button stays down for three frames, so code that looks at it once a frame sees it
        // held before it is let go.
        RunFrames(3);
        Input::Send(up);
    };
    if (device == InputDevice::Mouse) {
        // The pointer arrives two frames ahead of the click, so the button can notice it first. A
        // touch needs no such step, as its first event carries the point.
        Input::Send(InputEvent::MouseMove(point));
        RunFrames(2);
        click(InputEvent::Mouse(MouseButton::Left, true), InputEvent::Mouse(MouseButton::Left, false));
    } else if (device == InputDevice::Touch) {
        click(InputEvent::TouchBegin(0, point), InputEvent::TouchEnd(0, point));
    } else if (device == InputDevice::Keyboard) {
        KeyboardHand hand;
        EXPECT_TRUE(RunUntil([&] { return hand.SteerCursorTo(point); })) << "the cursor did not get there";
        click(InputEvent::Key(KeyCode::Space, true), InputEvent::Key(KeyCode::Space, false));
    } else {
        EXPECT_TRUE(RunUntil([&] { return GamepadHand::SteerCursorTo(point); })) << "the cursor did not get there";
        click(InputEvent::GamepadButton(0, GamepadControl::Action1, 1),
              InputEvent::GamepadButton(0, GamepadControl::Action1, 0));
    }
    RunFor(SETTLE_SECONDS);
}

void InterfaceTest::PressKey(KeyCode key) {
    Input::Send(InputEvent::Key(key, true));
    Input::Send(InputEvent::Key(key, false));
    RunFor(SETTLE_SECONDS);
}

void InterfaceTest::PressPad(GamepadControl control) {
    GamepadHand::PlugIn();
    Input::Send(InputEvent::GamepadButton(0, control, 1));
    Input::Send(InputEvent::GamepadButton(0, control, 0));
    RunFor(SETTLE_SECONDS);
}

const std::vector<std::string>& InterfaceTest::RecordUnlocks() {
    struct Recorder : AchievementService {
        std::vector<std::string> unlocked;

        void Unlock(std::string_view id) override { unlocked.emplace_back(id); }
        void Clear(std::string_view) override {}
    };
    auto recorder = std::make_unique<Recorder>();
    // Taken before the recorder is moved. Moving the unique_ptr leaves the object where it is, so
    // the reference stays good for as long as the installed service lives.
    const std::vector<std::string>& unlocked = recorder->unlocked;
    AchievementService::Install(std::move(recorder));
    return unlocked;
}

std::string InterfaceTest::TextOf(std::string_view name) {
    return Named<StyledText>(name).PlainText();
}

float InterfaceTest::PropertyOf(std::string_view name, const char* property) {
    return Named<Renderer>(name).CurrentMaterial().GetFloat(property);
}
