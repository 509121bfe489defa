/*
 * Plays clips written as text on a small puppet and checks the poses, events and states that come
 * out at given times. The same clip set drives an Animation, which is told what to play, and an
 * Animator, which picks clips through the rules at the end of the text. Tracks give offsets from
 * the rest pose, so most checks compare the head's lift with a value worked out from a track. The
 * remaining tests cover aiming at goals, parse errors and clips borrowed from another set.
 */
#include "platform/animation/Animation.h"
#include "platform/animation/AimSolver.h"
#include "platform/animation/Animator.h"
#include "platform/content/Content.h"
#include "platform/scene/Register.h"
#include "support/WorldTest.h"

namespace {

// Receives the clips' events, which call Step by name; that is why Step is registered as an
// operation. Idle adds 1 and Wave 100, so one sum tells both apart: 103 is one Wave and three
// Idles.
class StepCounter final : public Component {
public:
    int steps = 0;

    void Step(int count) { steps += count; }
};

REGISTER_COMPONENT(StepCounter, OPERATIONS(Step));

// The puppet has no Tail, so a track without its object must be passed over quietly: the first
// test expects a single warning, about another matter.
constexpr const char* CLIPS = R"(
animation puppet
  clip Idle 1 loop
    Head move.y 1
    Tail turn.x wave 20
    event 0 Step 1
  clip Wave 1 then Idle
    Head move.y 0 4 linear
    Arm show 0: 0, .5: 1
    event 1 Step 100
  clip "Run fast" 1 loop speed Pace
    Arm move.z 0 10 linear
  on Greet play Wave fade 0
  if Running play "Run fast" from Idle fade 0
  unless Running play Idle from "Run fast"
)";

class AnimationTest : public WorldTest {
protected:
    void LoadPuppet(std::string_view components) {
        // The clips must be there before the load, since the puppet's component refers to them by
        // name.
        Content::AddFile("animations/test.animation", CLIPS);
        Load(fmt::format(R"(
- name: Puppet
  StepCounter: {{}}
  {}
  children:
    - {{name: Body, children: [{{name: Head, at: [0, 2, 0]}}, {{name: Arm}}]}})",
                         components));
    }

    // Takes off the head's rest height of 2, which leaves what the clips add.
    static float HeadLift() { return Named("Head").LocalPosition().y - 2; }
    static int Steps() { return Named<StepCounter>("Puppet").steps; }
};

TEST_F(AnimationTest, AClipPlaysOnceKeepsItsLastPoseAndFiresItsEvents) {
    LoadPuppet("Animation: puppet");
    Animation& animation = Named<Animation>("Puppet");
    animation.Play("Wave");
    RunFor(0.25f);
    // A quarter of the way from 0 to 4. At 4 units a second the tolerance is less than 0.02 s.
    EXPECT_NEAR(HeadLift(), 1, 0.07f);
    EXPECT_FALSE(Named("Arm").IsActive());
    RunFor(1);
    // An Animation does not follow the clip's "then Idle"; the Animator does, as its own test
    // shows.
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_FLOAT_EQ(HeadLift(), 4);
    EXPECT_TRUE(Named("Arm").IsActive());
    EXPECT_EQ(Steps(), 100);

    animation.PlayDefault();
    RunFor(2.5f);
    // The event at time 0 fires at 0, 1 and 2 s, which adds 3 to the 100.
    EXPECT_EQ(Steps(), 103);
    animation.Stop("Idle");
    RunFrames();
    // Stopping gives the rest pose back, not the last pose as when a clip runs out.
    EXPECT_FLOAT_EQ(HeadLift(), 0);

    animation.Play("Dance");
    EXPECT_FALSE(animation.IsPlaying("Dance"));
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr("Dance")));
}

TEST_F(AnimationTest, AQueuedFadeStartsFromTheLastPoseOfTheClipBefore) {
    LoadPuppet("Animation: puppet");
    Animation& animation = Named<Animation>("Puppet");
    animation.Play("Wave");
    animation.CrossFadeQueued("Idle", 2);
    RunFor(0.9f);
    EXPECT_FALSE(animation.IsPlaying("Idle"));
    RunFor(1.1f);
    // Wave ends at 1 s and holds 4 while Idle fades in over 2 s. At 2 s the fade is half done: (4
    // + 1) / 2 = 2.5.
    EXPECT_NEAR(HeadLift(), 2.5f, 0.06f);
    RunFor(1.1f);
    EXPECT_FALSE(animation.IsPlaying("Wave"));
    EXPECT_FLOAT_EQ(HeadLift(), 1);
}

TEST_F(AnimationTest, WeightsBlendAScrubbedClipAndACopyKeepsTheRestPose) {
    LoadPuppet("Animation: puppet");
    Animation& animation = Named<Animation>("Puppet");
    AnimationState &wave = animation.State("Wave"), &idle = animation.State("Idle");
    wave.enabled = idle.enabled = true;
    // With no speed the clip stays at the time set below, where the lift is 0.75 * 4 = 3.
    wave.speed = 0;
    wave.SetNormalizedTime(0.75f);
    // Weights that sum to less than 1 leave the remainder to the rest pose: 0.25 * 3 + 0.25 * 1 =
    // 1. Larger sums are scaled down to 1, so 3 and 3 blend like 0.5 and 0.5, which gives 2.
    for (const auto& [weight, lift] : {std::pair{0.25f, 1.0f}, {0.5f, 2.0f}, {3.0f, 2.0f}}) {
        wave.weight = idle.weight = weight;
        RunFrames();
        EXPECT_FLOAT_EQ(HeadLift(), lift) << weight;
    }

    // Copied while its head is lifted by 2. Were that pose taken for the rest pose, Idle would
    // bring the copy's head to 5 instead of 3.
    SceneObject& copy = World::Instantiate(Named("Puppet"));
    copy.Get<Animation>()->Play("Idle");
    RunFrames(2);
    EXPECT_FLOAT_EQ(copy.FindChild("Body/Head")->LocalPosition().y, 3);
    EXPECT_FLOAT_EQ(HeadLift(), 2);
}

TEST_F(AnimationTest, AnAnimatorFollowsItsParameters) {
    LoadPuppet("Animator: puppet");
    Animator& animator = Named<Animator>("Puppet");
    EXPECT_EQ(animator.CurrentState(), "Idle");

    animator.SetTrigger("Greet");
    // Set during the greeting on purpose: the rule for "Run fast" holds from Idle, so Wave has to
    // finish first.
    animator.SetBool("Running", true);
    animator.SetFloat("Pace", 0.5f);
    RunFor(0.9f);
    EXPECT_EQ(animator.CurrentState(), "Wave");
    RunFor(1.15f);
    EXPECT_EQ(animator.CurrentState(), "Run fast");
    // About 1 s has passed since Wave ended, at half speed: 0.5 * 10 = 5. "Run fast" does not move
    // the head, which therefore rests.
    EXPECT_NEAR(Named("Arm").LocalPosition().z, 5, 0.25f);
    EXPECT_FLOAT_EQ(HeadLift(), 0);

    animator.SetBool("Running", false);
    RunFor(0.5f);
    EXPECT_EQ(Named("Arm").LocalPosition(), Vec3::ZERO);

    animator.Play("Wave");
    RunFor(0.5f);
    animator.StopPlayback();
    RunFor(2);
    // Frozen halfway through Wave. Had it gone on, Idle would show a lift of 1 by now.
    EXPECT_NEAR(HeadLift(), 2, 0.07f);
}

TEST_F(AnimationTest, GoalsTurnTheHeadAndTheArmOnlyWhileTheyHaveWeight) {
    LoadPuppet("Animator: {clips: puppet, head: Head, rightArm: Arm}");
    Animator& animator = Named<Animator>("Puppet");
    animator.lookGoal = {{5, 3, 5}, {}, 1};
    animator.rightHandGoal = {{5, 0, 0}, {}, 0.5f};
    RunFrames(10);
    EXPECT_NEAR(Named("Head").EulerAngles().y, 45, 0.1f);
    // The arm hangs along its own down axis, 90 degrees from the goal, and half the weight turns
    // it half of that.
    EXPECT_NEAR(Angle(-Named("Arm").Up(), Vec3::RIGHT), 45, 0.1f);

    animator.lookGoal.positionWeight = 0;
    RunFrames();
    EXPECT_EQ(Named("Head").Forward(), Vec3::FORWARD);
}

TEST_F(AnimationTest, TheAimSolverSharesTheTurnAndKeepsToItsLimit) {
    LoadPuppet("AimSolver: {chain: [Body, Head], maxAngle: 100}");
    AimSolver& solver = Named<AimSolver>("Puppet");
    solver.SetTargetPosition({10, 2, 0});
    RunFrames(10);
    EXPECT_NEAR(Named("Head").EulerAngles().y, 90, 0.1f);
    // The last link of the chain faces the target in full, and the body carries half of the turn.
    EXPECT_NEAR(Named("Body").EulerAngles().y, 45, 0.1f);

    // Nearly behind, about 174 degrees to the right. The small x settles the side, so the limit
    // shows as 100 and not as -100.
    solver.SetTargetPosition({1, 2, -10});
    RunFrames(10);
    EXPECT_NEAR(Named("Head").EulerAngles().y, 100, 0.1f);
}

TEST_F(AnimationTest, AFaultNamesItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"clip A\n  Head turn 5", ":3: expected move.AXES"},
        {"clip A\n  Head turn.xy 5 6 7", ":3: the line ends"},
        {"clip A\n  Head turn.x 0: 1, 2: 5", ":3: times must rise"},
        {"clip A 0", ":2: a clip must last"},
        {"clip A\non Go play B", ":3: there is no clip 'B'"},
        {"include faulty", ":1: this animation includes itself"},
    };
    for (const auto& [lines, message] : cases) {
        Restart();
        Content::AddFile("animations/test.animation", fmt::format("animation faulty\n{}", lines));
        EXPECT_THAT([] { AnimationSet::Find("faulty"); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(message)));
    }
}

TEST_F(AnimationTest, ABorrowedClipGoesBackAndForthOrHoldsAsItsWrapModeSays) {
    Content::AddFile("animations/extra.animation",
                     "animation nod\n  clip Nod 1 pingpong\n    Head move.y 0 4 linear\n    event .5 Step 1\n");
    LoadPuppet("Animation: puppet");
    Animation& animation = Named<Animation>("Puppet");
    animation.AddClip("nod", "borrowed");
    animation.Play("borrowed");
    RunFor(1.75f);
    EXPECT_NEAR(HeadLift(), 1, 0.1f);
    RunFor(1);
    EXPECT_NEAR(HeadLift(), 3, 0.1f);
    // The time passes .5 on the way out at 0.5 and 2.5 s and on the way back at 1.5 s. Two steps
    // mean that the way back fires nothing.
    EXPECT_EQ(Steps(), 2);

    animation.SetWrapMode(WrapMode::ClampForever);
    RunFor(2);
    EXPECT_NEAR(HeadLift(), 4, 1e-3f);
    EXPECT_TRUE(animation.IsPlaying("borrowed"));
    animation.SetWrapMode(WrapMode::Default);
    RunFor(0.75f);
    // The time was not cut to the clip's length while held: 2.75 + 2 + 0.75 = 5.5 s is halfway
    // through a way back, so 2. Going on from 1 s would give 1.
    EXPECT_NEAR(HeadLift(), 2, 0.1f);
}

} // namespace
