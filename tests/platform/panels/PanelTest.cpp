/*
 * Draws panels from two small components and checks them with injected mouse and key events and by
 * reading pixels. The controls are called anew in OnPanels, and what the user did comes back
 * through return values or the variables passed in, which the tests then read. Panel layout counts
 * y from the top, while input and pixels count from the bottom, so Click converts between them.
 */
#include "platform/panels/Panel.h"

#include "platform/input/Input.h"
#include "platform/render/PictureTest.h"
#include "platform/render/materials/Texture.h"
#include "platform/scene/Register.h"

namespace {

/// Two buttons with one caption side by side, over a text field and a grid.
class SamplePanel final : public Component {
public:
    int left = 0, right = 0, choice = -1;
    std::string text;

    void OnPanels() override {
        const Panel::Scope area = Panel::Area({0, 0, 100, 100});
        {
            // The row lasts as long as this object, so the inner block ends it before the text
            // field is laid out.
            const Panel::Scope row = Panel::Row(2);
            // Adds 1 in a pass where the button reports a click. The captions are equal, so the
            // two buttons must be told apart by something else.
            left += Panel::Button("Go", 30);
            right += Panel::Button("Go", 30);
        }
        Panel::TextField(text);
        const std::string choices[] = {"a", "b"};
        Panel::SelectionGrid(choice, choices, 2);
    }
};
REGISTER_COMPONENT(SamplePanel);

/// A window with a toggle, in front of a picture that is red above and green below.
class SampleWindow final : public Component {
public:
    Rect place{0, 0, 60, 55};
    bool on = false;
    Texture backdrop;

    void OnCreate() override {
        // One pixel wide and two high, with the bottom row first: green, then red.
        backdrop.image = {1, 2, 4, {0, 255, 0, 255, 255, 0, 0, 255}};
        // Without smoothing the two colours keep a sharp border, so the pixels read later are
        // pure.
        backdrop.smooth = false;
    }
    void OnPanels() override {
        Panel::Picture({0, 0, 100, 100}, backdrop);
        const Panel::Scope window = Panel::Window("Tools", place);
        Panel::Toggle("On", on);
    }
};
REGISTER_COMPONENT(SampleWindow);

class Panels : public PictureTest {
protected:
    void Send(InputEvent event) {
        Input::Send(std::move(event));
        // Runs frames after each single event, so that the move, press and release of a click are
        // seen one after another.
        RunFrames(2);
    }
    void Click(float x, float fromTop) {
        Send(InputEvent::MouseMove({x, 100 - fromTop}));
        Send(InputEvent::Mouse(MouseButton::Left, true));
        Send(InputEvent::Mouse(MouseButton::Left, false));
    }
};

TEST_F(Panels, ControlsAreDrawnAndAnswerToInjectedInput) {
    Load("- {name: Tools, SamplePanel: {}}");
    auto& panel = Named<SamplePanel>("Tools");
    Click(75, 20);
    // This click gives the text field the focus; without it the key below would write nothing.
    Click(30, 50);
    Send(InputEvent::Key(KeyCode::K, true));
    Click(75, 75);
    EXPECT_EQ(panel.left, 0);
    EXPECT_EQ(panel.right, 1);
    EXPECT_EQ(panel.text, "k");
    EXPECT_EQ(panel.choice, 1);

    // The point lies 12 from the top, inside the left button. Once the component is disabled it
    // must be black.
    EXPECT_GT(Pixel(12, 88).b, 0.2f);
    panel.SetEnabled(false);
    RunFrames();
    EXPECT_THAT(Pixel(12, 88), Shows(Color::BLACK));
}

TEST_F(Panels, AWindowIsDraggedOverAnUprightPicture) {
    Load("- {name: Tools, SampleWindow: {}}");
    auto& window = Named<SampleWindow>("Tools");
    // The height 92 is 8 from the top, on the title bar. Moving the mouse from 30 to 50 shifts the
    // window by 20.
    Send(InputEvent::MouseMove({30, 92}));
    Send(InputEvent::Mouse(MouseButton::Left, true));
    Send(InputEvent::MouseMove({50, 92}));
    Send(InputEvent::Mouse(MouseButton::Left, false));
    EXPECT_EQ(window.place.x, 20);
    Click(36, 36);
    EXPECT_TRUE(window.on);
    // The window now ends at 20 + 60 = 80, so x = 95 shows the bare picture.
    EXPECT_THAT(Pixel(95, 90), Shows(Color::RED));
    EXPECT_THAT(Pixel(95, 10), Shows(Color::GREEN));
}

} // namespace
