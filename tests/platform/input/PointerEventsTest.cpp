/*
 * Places a canvas button in front of a crate with a collider and checks which of them receives
 * taps, clicks and submits. Touch and mouse events go in through Input, and PointerRecorder keeps
 * what reaches its object in order of arrival. A second count, clicks, is raised by the button's
 * own onClick, so delivery of events and the action they cause are tested separately.
 */
#include "platform/input/pointer/PointerEvents.h"
#include "platform/input/Input.h"
#include "platform/input/pointer/CanvasButton.h"
#include "platform/input/pointer/CanvasGroup.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/scene/Register.h"
#include "support/WorldTest.h"

using namespace testing;
using enum PointerEvent;

class PointerRecorder final : public Component, public PointerHandler {
public:
    std::vector<PointerEvent> events;

    void OnPointer(PointerEvent event, Vector2) override { events.push_back(event); }
};
REGISTER_COMPONENT(PointerRecorder);

class PointerEventsTest : public WorldTest {
protected:
    // The camera shows 72 pixels to the unit.
    static constexpr Vector2 ON_BUTTON{640, 360}, ON_CRATE{640 + 2 * 72, 360}, ON_NOTHING{5, 5};

    // The button is 200 * 0.01 = 2 units or 144 pixels wide, so it ends 72 pixels from the centre.
    // The crate behind it is 6 units wide and reaches 216 pixels, so a point 144 pixels to the
    // right hits the crate alone.
    PointerEventsTest() {
        Load(R"(
- {name: Camera, tag: MainCamera, Camera: {orthographic: true}}
- {name: Crate, at: [0, 0, 9], BoxCollider: {size: [6, 1, 1]}, PointerRecorder: {}}
- name: Phone
  at: [0, 0, 5]
  scale: 0.01
  Canvas: {}
  CanvasGroup: {}
  children:
    - {name: Send, CanvasButton: {size: [200, 100]}, PointerRecorder: {}, QuadRenderer: {}, CanvasGroup: {alpha: 0.5}}
)");
        Named<CanvasButton>("Send").onClick.Add(Named("Send"), [this] { ++clicks; });
    }

    void Stroke(Vector2 from, Vector2 to) {
        Input::Send(InputEvent::TouchBegin(0, from));
        Input::Send(InputEvent::TouchEnd(0, to));
        // The touch begins and ends before one frame, but press, release and exit are spread over
        // several.
        RunFrames(3);
    }

    int clicks = 0;
};

TEST_F(PointerEventsTest, AButtonTakesATapFromTheColliderBehindIt) {
    Stroke(ON_BUTTON, ON_BUTTON);
    EXPECT_THAT(Named<PointerRecorder>("Send").events, ElementsAre(Enter, Down, Up, Click, Exit));
    EXPECT_THAT(Named<PointerRecorder>("Crate").events, IsEmpty());
    // A finger lifted away from the button makes no click, so the count stays at 1.
    Stroke(ON_BUTTON, ON_NOTHING);
    EXPECT_EQ(clicks, 1);

    Input::Send(InputEvent::MouseMove(ON_CRATE));
    Input::Send(InputEvent::Mouse(MouseButton::Left, true));
    RunFrames();
    // The collider records Down without an Enter before it, unlike the button.
    EXPECT_THAT(Named<PointerRecorder>("Crate").events, ElementsAre(Down));
}

TEST_F(PointerEventsTest, GroupsLockAndFadeWhatIsBelowThem) {
    // Submit sent straight to the object hit counts as a click without any touch.
    PointerEvents::Send(*PointerEvents::Raycast(ON_BUTTON).at(0), Submit, ON_BUTTON);
    EXPECT_EQ(clicks, 1);

    Named<CanvasGroup>("Phone").interactable = false;
    Named<CanvasGroup>("Phone").alpha = 0.5f;
    Stroke(ON_BUTTON, ON_BUTTON);
    EXPECT_EQ(clicks, 1);
    // The alphas of nested groups multiply: 0.5 on the phone times 0.5 on the button.
    EXPECT_EQ(Named<Renderer>("Send").PropertyBlock().GetFloat("_Alpha"), 0.25f);
}
