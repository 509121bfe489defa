/*
 * Checks when objects and components are created, started, updated, copied and destroyed, and in
 * what order. Probes write their callbacks into one shared diary as "name:event", and
 * Probe::TakeDiary returns and empties it, so a test first takes what its setup wrote and then
 * compares the rest as one string. Load also runs a frame, which is why starts and updates can
 * already stand in the diary after it. Later frames come from RunFrames or RunFor.
 */
#include "platform/content/Content.h"
#include "platform/scene/Probe.h"
#include "platform/scene/Register.h"
#include "platform/scene/Scenes.h"
#include "support/WorldTest.h"

using testing::AllOf, testing::ElementsAre, testing::HasSubstr;

namespace {

// Notes each phase of a frame, both from its callbacks and from a routine that waits for one phase
// after another. Its OnStart replaces that of Probe, so no "start" appears in its diary.
class FrameProbe final : public Probe {
    Routine Watch() {
        co_await PhysicsStep();
        Note("after-step");
        co_await NextFrame();
        Note("routine");
        co_await EndOfFrame();
        Note("end");
    }
    void OnStart() override {
        StartRoutine(Watch());
        CallAfter("Ring", 0);
    }
    // Within a physics step the delta must be the fixed step, not the length of the frame. A wrong
    // one changes the note and so fails the comparison of the diary.
    void OnPhysicsStep() override { Note(Time::Delta() == Time::STEP ? "step" : "step-with-wrong-delta"); }
    void OnUpdate() override { Note("update"); }
    void OnAnimate() override { Note("animate"); }
    void OnLateUpdate() override { Note("late"); }
};

// Looks, while being created, for an object that comes later in the same scene, and asks for
// another scene from inside the callback.
class AdditiveLoader final : public Probe {
    void OnCreate() override {
        Note(World::Find("Last") && World::Find<Probe>() ? "sees-all" : "blind");
        Scenes::Load("extra", LoadMode::Additive);
    }
};

} // namespace

REGISTER_COMPONENT(FrameProbe, BASE(Probe));
REGISTER_COMPONENT(AdditiveLoader, BASE(Probe));

using Lifetime = WorldTest;

// The first frame gets as far as the wait for NextFrame. The call with delay 0, made in OnStart,
// also waits for the second frame, where it comes after the updates and before the routine.
TEST_F(Lifetime, AFrameRunsItsPhasesInOrderAndAPauseOnlyDropsTheSteps) {
    fps = 40;
    Load("[{name: f, FrameProbe: {}}]");
    EXPECT_EQ(Probe::TakeDiary(), "f:create f:step f:after-step f:update f:animate f:late");

    // At scale 0 no time passes for physics, so "step" is missing, while updates, the due call and
    // the routine go on.
    Time::SetScale(0);
    RunFrames();
    EXPECT_EQ(Probe::TakeDiary(), "f:update f:ring f:routine f:animate f:late f:end");
}

// EarlyProbe is listed last but goes first in both rounds. A disabled component is created but not
// started; one on an inactive object is not even created.
TEST_F(Lifetime, CallbacksGoByPriorityThenCreationAndWaitForActivation) {
    Load(R"(
- {name: a, Probe: {}}
- {name: asleep, active: false, Probe: {}}
- {name: off, Probe: {enabled: false}}
- {name: early, EarlyProbe: {}}
)");
    EXPECT_EQ(Probe::TakeDiary(), "early:create a:create off:create early:start a:start");
    // Find passes over inactive objects, so FindAll counts three: a, off and early. Named does
    // reach the sleeping one.
    EXPECT_FALSE(World::Find("asleep"));
    EXPECT_EQ(World::FindAll<Probe>().size(), 3u);

    // Activation creates at once, but both starts wait for the next frame.
    Named("asleep").SetActive(true);
    Named<Probe>("off").SetEnabled(true);
    EXPECT_EQ(Probe::TakeDiary(), "asleep:create");
    RunFrames();
    EXPECT_EQ(Probe::TakeDiary(), "asleep:start off:start");
}

// The additive load asked for during creation waits until the first scene has been announced, then
// is created and announced itself. Only after that do the objects of both scenes start.
TEST_F(Lifetime, ALoadDestroysThenCreatesThenAnnouncesThenStarts) {
    Content::AddFile("scenes/extra.yaml", "[{name: extra, Probe: {}}]");
    Load("[{name: old, Probe: {}}, {name: kept, Probe: {}}]");
    Probe& kept = Named<Probe>("kept");
    kept.Owner().KeepAcrossScenes();
    // The listener notes the name of each loaded scene; "test2" is the second one that Load makes
    // in this test.
    Scenes::Loaded().Subscribe(kept, [&](const std::string& name, LoadMode) { kept.Note(name); });
    Probe::TakeDiary();

    Load("[{name: new, AdditiveLoader: {}}, {name: Last}]");
    EXPECT_EQ(Probe::TakeDiary(), "old:destroy new:sees-all kept:test2 extra:create kept:extra new:start extra:start");
    EXPECT_TRUE(Scenes::IsLoaded("extra"));
}

TEST_F(Lifetime, AHeldLoadWaitsAndAFailedOneLeavesTheSceneAlone) {
    Content::AddFile("scenes/next.yaml", "[{name: next}]");
    // The first object is sound and the second refers to a name that does not exist. The count of
    // 1 below shows that nothing of a half-good scene is left behind.
    Content::AddFile("scenes/faulty.yaml", "[{name: fine, Probe: {}}, {Probe: {other: nobody}}]");
    Load("[{name: old}]");

    for (const char* name : {"faulty", "missing"}) {
        const auto load = Scenes::LoadAsync(name);
        RunFrames();
        // A failed load counts as done too, so done alone does not mean success.
        EXPECT_TRUE(load->done && load->failed);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(name)));
        EXPECT_EQ(World::ObjectCount(), 1);
    }

    const auto load = Scenes::LoadAsync("next");
    // Holding back activation lets the loading proceed to at least 0.9, but the old scene stays
    // until it is allowed; one frame then completes the change.
    load->allowActivation = false;
    RunFrames(3);
    EXPECT_TRUE(load->progress >= 0.9f && !load->done && World::Find("old"));
    load->allowActivation = true;
    RunFrames();
    EXPECT_TRUE(load->done && World::Find("next") && !World::Find("old"));
}

TEST_F(Lifetime, DestructionWaitsForTheEndOfTheFrameAndThenEmptiesEveryReference) {
    Load("[{name: a, tag: t, children: [{name: b, Probe: {}}]}]");
    const Ref<Probe> probe = Named<Probe>("b");
    // A reference used as a map key must become empty as well, although nobody touches the map.
    const std::map<Ref<Probe>, int> keyed{{probe, 1}};

    Named("a").Destroy();
    EXPECT_TRUE(probe && World::FindWithTag("t"));
    RunFrames();
    // A new object with the same kind of component may be given the freed places. Old references
    // must not come to life again by pointing at it.
    World::Create("takes the freed slots").Add<Probe>();

    EXPECT_FALSE(probe || keyed.begin()->first || World::FindWithTag("t") || World::Find("b"));
}

// The careless probe comes first, so the notes of the others show that the frame went on after its
// callback was cut short.
TEST_F(Lifetime, AnEmptyReferenceAbandonsOnlyThatCallback) {
    Load("[{name: careless, Probe: {}}, {name: rash, Probe: {}}, {name: next, Probe: {}}]");
    Probe &careless = Named<Probe>("careless"), &rash = Named<Probe>("rash"), &next = Named<Probe>("next");
    // The scene gives other no value, so using it ends this callback with one error naming the
    // object, the component and the type of the empty reference.
    careless.duringUpdate = [&] { careless.other->SetActive(false); };
    rash.duringUpdate = [&] {
        // The destroy callback runs at once, but the probe must remain usable until its own
        // running callback returns.
        rash.Owner().DestroyImmediately();
        rash.Note("still-safe");
    };
    next.duringUpdate = [&] { next.Ring(); };
    Probe::TakeDiary();

    RunFrames();
    EXPECT_EQ(Probe::TakeDiary(), "rash:destroy rash:still-safe next:ring");
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("careless"), HasSubstr("Probe"), HasSubstr("SceneObject"))));
}

// References to objects within the copied tree lead to their copies, while those to objects
// outside, such as friends[1], stay as they are.
TEST_F(Lifetime, ACopyHasCurrentAuthoredValuesAndItsOwnReferences) {
    Load(R"(
- {name: outside, Probe: {}}
- name: cart
  tag: t
  layer: 8
  Probe: {other: wheel, friends: [wheel, outside], onPoke: wheel.SetNumber(9)}
  children: [{name: wheel, active: false, at: [1, 2, 3], Probe: {}}]
)");
    Probe& original = Named<Probe>("cart");
    // Both are changed at run time, but only number is carried over: the copy has 5 and 0. The
    // listener added in code is left behind too, unlike the authored one.
    original.number = original.unauthored = 5;
    original.onPoke.Add(original, [] { ADD_FAILURE() << "a listener was copied"; });
    Probe::TakeDiary();

    SceneObject& copy = World::Instantiate(original.Owner());
    // The copied wheel is inactive like its original, so it notes no creation.
    EXPECT_EQ(Probe::TakeDiary(), "cart(Clone):create");
    Probe &probe = *copy.Get<Probe>(), &wheel = *copy.FindChild("wheel")->Get<Probe>();
    EXPECT_TRUE(copy.HasTag("t") && wheel.Owner().Layer() == 8 && !wheel.Owner().IsActiveSelf());
    EXPECT_TRUE(probe.number == 5 && probe.unauthored == 0 && probe.other == wheel.Owner());
    EXPECT_TRUE(probe.friends[0] == wheel && probe.friends[1] == Named<Probe>("outside"));
    // The copied event sets 9 on the copy's wheel even though that is inactive, and the original
    // wheel keeps 0.
    probe.Poke();
    EXPECT_TRUE(wheel.number == 9 && original.friends[0]->number == 0);
}

// The authored calls run first, in order, and the one to the destroyed object is skipped. Being
// inactive does not keep b from being poked.
TEST_F(Lifetime, EventsPassTheirArgumentsInOrderAndMayChangeWhileTheyRun) {
    Load(R"yaml(
- name: a
  Probe:
    onPoke: [b.Note(hi there), b.SetMood(Cross), b.Probe.SetOther(a), gone.Ring, b.SetActive(false), b.Poke]
- {name: b, Probe: {onPoke: self.Ring}}
- {name: gone, Probe: {}}
)yaml");
    Probe &a = Named<Probe>("a"), &b = Named<Probe>("b");
    Named("gone").DestroyImmediately();
    // This empties a's event while it is still running. The listener added last to a runs all the
    // same, hence the final "a:ring", and the event is empty afterwards.
    b.onPoke.Add(b, [&] { a.onPoke.Clear(); });
    a.onPoke.Add(a, [&] { a.Ring(); });
    Probe::TakeDiary();

    a.Poke();
    EXPECT_EQ(Probe::TakeDiary(), "b:hi there b:ring a:ring");
    EXPECT_TRUE(b.mood == Probe::Mood::Cross && b.other == a.Owner() && !b.Owner().IsActive() && a.onPoke.Empty());
    EXPECT_TRUE(a.Owner().Send("SetNumber", 3.0) && a.number == 3);
    // Sending a name that the object has no method for gives false.
    EXPECT_FALSE(a.Owner().Send("Sing"));
}

// Two equal calls both ring, at 0.5. The repeating one rings at 1, 2 and 3 within the 3.4 seconds
// run so far, and would ring at 4 and 5 if it were not cancelled.
TEST_F(Lifetime, DelayedCallsStackRepeatAndCancel) {
    Load("[{name: a, Probe: {}}]");
    Probe& a = Named<Probe>("a");
    Probe::TakeDiary();

    a.CallAfter("Ring", 0.5f);
    a.CallAfter("Ring", 0.5f);
    a.CallRepeating("Ring", 1, 1);
    RunFor(0.9f);
    EXPECT_EQ(Probe::TakeDiary(), "a:ring a:ring");
    RunFor(2.5f);
    EXPECT_EQ(Probe::TakeDiary(), "a:ring a:ring a:ring");
    a.CancelCalls("Ring");
    RunFor(2);
    EXPECT_EQ(Probe::TakeDiary(), "");
}

// The ball is 4 ahead of the arm along z. Undoing the turn of 90 degrees and the scale of 2 makes
// that -2 along the arm's x.
TEST_F(Lifetime, ReparentingKeepsTheWorldPoseAndSurvivesAZeroScale) {
    Load("[{name: arm, at: [1, 0, 0], turn: 90, scale: 2}, {name: flat, scale: 0}, {name: ball, at: [1, 0, 4]}]");
    SceneObject& ball = Named("ball");

    ball.SetParent(Named("arm"));
    EXPECT_LT(Distance(ball.LocalPosition(), {-2, 0, 0}), 1e-5f);
    EXPECT_LT(Distance(ball.Position(), {1, 0, 4}) + Distance(ball.WorldScale(), Vec3::ONE), 1e-5f);

    // A parent of scale 0 cannot be undone by division, so the exact position is not demanded,
    // only that no infinity or NaN gets into the pose.
    ball.SetParent(Named("flat"));
    ball.SetPosition({1, 2, 3});
    EXPECT_TRUE(IsFinite(ball.Position()) && IsFinite(ball.LocalScale()));
}
