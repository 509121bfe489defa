#include "platform/panels/Panel.h"

#include "platform/input/Input.h"
#include "platform/render/PictureTest.h"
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
            const Panel::Scope row = Panel::Row(2);
            left += Panel::Button("Go", 30);
            right += Panel::Button("Go", 30);
        }
        Panel::TextField(text);
        const std::string choices[] = {"a", "b"};
        Panel::SelectionGrid(choice, choices, 2);
    }
};
REGISTER_COMPONENT(SamplePanel);

class Panels : public PictureTest {
protected:
    void Send(InputEvent event) {
        Input::Send(std::move(event));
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
    Click(30, 50);
    Send(InputEvent::Key(KeyCode::K, true));
    Click(75, 75);
    EXPECT_EQ(panel.left, 0);
    EXPECT_EQ(panel.right, 1);
    EXPECT_EQ(panel.text, "k");
    EXPECT_EQ(panel.choice, 1);

    EXPECT_GT(Pixel(12, 88).b, 0.2f);
    panel.SetEnabled(false);
    RunFrames();
    EXPECT_THAT(Pixel(12, 88), Shows(Color::BLACK));
}

} // namespace
