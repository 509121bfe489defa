#include "levels/sky/CloudHutKnockerButton.h"
#include "support/TwoRateLevelTest.h"

namespace {

using FrogForest = TwoRateLevelTest;
AT_BOTH_RATES(FrogForest);

} // namespace

// The forest's own deck and hut, as the scene hangs them: a knock on the bell lowers the deck to the ground with the
// hut still standing on it, where the hole can reach it, and hauls the counterweight up to where the deck hung.
TEST_P(FrogForest, TheKnockBringsTheHutDownFromTheCloudsStandingUp) {
    LoadLevel(R"(
        - name: Hut
          at: [3, 2.44, 3]
          children:
            - {name: Deck, model: forest_deck, layer: Ground, BoxCollider: {size: [4.4, 0.12, 3.2], center: [0, -0.06, 0]}}
            - {use: FrogForest/Hut, at: [0.6, 0.01, 0.3]}
            - {name: Hollis, use: FrogForest/Hollis, at: [-1.5, 0.01, -0.9], turn: 190}
        - {name: Counterweight, model: forest_counterweight, at: [-3, 0, 4]}
        - {name: Knocker, use: FrogForest/BellPost, at: [-1, 0, 1],
           CloudHutKnockerButton: {platform: Counterweight, platformToLower: Hut/Deck}}
        )");
    RunFor(1);
    EXPECT_NEAR(At("Hut/Hut").y, 2.44f, 0.05f) << "it waits in the clouds";
    // The bell swings on a body of its own, and a click on it knocks as one on the post does.
    Input::Send(InputEvent::MouseMove(OnScreen(At("Knocker/Bell") + Vec3::DOWN * 0.3f)));
    Input::Send(InputEvent::Mouse(MouseButton::Left, true));
    Input::Send(InputEvent::Mouse(MouseButton::Left, false));
    RunFor(0.3f);
    EXPECT_TRUE(Audio::IsPlaying("Bell Ring"));
    EXPECT_GT(std::abs(Named<Rigidbody>("Knocker/Bell").AngularVelocity().x), 0.1f) << "the bell swings on its hinge";
    RunFor(4);
    EXPECT_NEAR(At("Hut/Deck").y, -0.06f, 0.01f);
    EXPECT_NEAR(At("Counterweight").y, 2.5f, 0.01f);
    for (const char* name : {"Hut/Hut", "Hut/Hollis"}) {
        EXPECT_LT(At(name).y, 0.1f) << name << " came down with the deck";
        EXPECT_GT(Named(name).Up().y, 0.95f) << name << " is still standing";
        EXPECT_LT(SpeedOf(name), 0.05f) << name;
    }
    SteerTo(WithY(At("Hut/Hollis"), 0));
    EXPECT_TRUE(RunUntil([] { return Named<FallState>("Hut/Hollis").GetInHole(); }, 4)) << "the deck lets him fall";
}
