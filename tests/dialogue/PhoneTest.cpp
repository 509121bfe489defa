/*
 * Plays text message conversations on the in-game phone and reads back the bubbles it shows. Open
 * writes a block, gives it to the Chat object and starts it; the tests then press keys or let time
 * pass and compare Bubbles with the expected list. In the scripts Tib is the other side, whose
 * lines arrive by themselves, while Nell's wait for the player to send them.
 */
#include "dialogue/DialogueTest.h"
#include "dialogue/phone/TextingManager.h"
#include "dialogue/phone/TextingTemplate.h"
#include "platform/input/pointer/CanvasGroup.h"
#include "platform/text/StyledText.h"

using testing::ElementsAre;

namespace {

class Texting : public DialogueTest {
protected:
    void SetUp() override { EnterStage(); }

    void Open(const std::string& yaml, float quackBackChance = 0) {
        TextingTemplate& chat = Named<TextingTemplate>("Chat");
        chat.block = Write(yaml);
        chat.quackBackChance = quackBackChance;
        // The same Chat object is opened repeatedly. Without the clearing, the third device's pass
        // would count three completions for one ending.
        chat.endingEvent.Clear();
        chat.endingEvent.Add(chat, [this] { ++completions; });
        chat.StartConversation();
    }

    static TextingManager& Phone() { return *RM::textingManager; }

    /// From the top, with ">" before the player's.
    static std::vector<std::string> Bubbles() {
        std::vector<std::string> texts;
        // Other children of the handset are skipped. An avatar to the right of the centre marks
        // the player's own bubble.
        for (const Ref<SceneObject> child : Named("Handset").Children())
            if (child->Name() == "New Message")
                texts.push_back((child->FindChild("Avatar")->LocalPosition().x > 0 ? ">" : "") +
                                child->GetInChildren<StyledText>()->PlainText());
        return texts;
    }
};

TEST_F(Texting, TheSidesTakeTurnsOnEveryDevice) {
    for (const InputDevice each : {InputDevice::Mouse, InputDevice::Touch, InputDevice::Gamepad}) {
        device = each;
        completions = 0;
        // The two slashes split Nell's turn into two bubbles, each costing one press of Send.
        Open("[{Tib: hi | x}, {Nell: one // two | x}, {Tib after 2: bye | x}]");
        RunFor(2);
        EXPECT_THAT(Bubbles(), ElementsAre("hi"));
        Press("Keys/Send");
        Press("Keys/Send");
        Press("Keys/Send"); // It is not the player's turn.
        // The handset keeps the two newest bubbles, so "hi" has already gone.
        EXPECT_THAT(Bubbles(), ElementsAre(">one", ">two"));
        EXPECT_GT(Named<CanvasGroup>("Typing").alpha, 0);
        RunFor(2);
        EXPECT_THAT(Bubbles(), ElementsAre(">two", "bye"));
        Press("Handset/Close");
        EXPECT_FALSE(Named("Handset").IsActive());
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(Texting, APressAnywhereSendsOnlyWhileTheButtonIsLit) {
    Open("[{Tib: hi | x}, {Tib after 2: well | x}, {Nell: one | x}]");
    RunFor(1);
    EXPECT_LT(Phone().buttonsGroup->alpha, 1);
    // The button is still dim while Tib's second line is pending, so this click must send nothing.
    Click();
    EXPECT_THAT(Bubbles(), ElementsAre("hi"));
    ASSERT_TRUE(RunUntil([] { return Phone().buttonsGroup->alpha == 1; }));
    Click();
    RunFor(1);
    EXPECT_THAT(Bubbles(), ElementsAre("well", ">one"));
}

TEST_F(Texting, AQuackCostsNoLineAndMayBeReturned) {
    Open("[{Tib: hi | x}, {Nell: one | x}]", 1);
    RunFor(1);
    Press("Keys/Quack");
    // The press has already settled that a quack comes back, so setting the chance to zero now
    // does not cancel it.
    Phone().SetQuackBackChance(0);
    ASSERT_TRUE(RunUntil([] { return Phone().GetIsPlayersTurn(); }));
    RunFrames();
    EXPECT_THAT(Bubbles(), ElementsAre(">Quack!", "Quack!"));
    // Nell's line is still there to be sent, which shows that the quack did not use it up.
    Press("Keys/Send");
    EXPECT_THAT(Bubbles(), ElementsAre("Quack!", ">one"));
}

TEST_F(Texting, APauseHandsTheTurnOn) {
    // An empty line from Tib adds no bubble. It waits its second and passes the turn, which the
    // 1.5 seconds below leave room for.
    Open("[{Tib after 1: ''}, {Nell: one | x}, {Tib after 1: ''}, {Nell: two | x}, {Tib after 1: ''}]");
    for (int line = 0; line < 2; ++line) {
        RunFor(1.5f);
        Press("Keys/Send");
    }
    EXPECT_TRUE(RunUntil([] { return Phone().GetIsShowingCloseButton(); }));
    EXPECT_THAT(Bubbles(), ElementsAre(">one", ">two"));
}

TEST_F(Texting, CancelClosesItOnlyAtTheEndWhichAnEmptyBlockIsAtOnce) {
    Open("[]");
    PressPad(GamepadControl::Action2);
    EXPECT_EQ(completions, 1);

    Open("[{Tib: hi | x}, {Nell: one | x}]");
    // Lines are still to come, so cancel must leave the phone open.
    PressPad(GamepadControl::Action2);
    EXPECT_TRUE(Phone().GetIsOpen() && Named("Handset").IsActive());
}

} // namespace
