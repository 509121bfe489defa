/*
 * Changes the world from inside its own callbacks and checks that nothing breaks or is left
 * behind. A Saboteur is given a moment and a deed; its callbacks pass their name to At, which runs
 * the deed at the first match. The big test crosses moments with deeds, while the smaller ones
 * look at listeners that remove themselves, fail or destroy their signal, and at a request made
 * while the world ends.
 */
#include "platform/base/Signal.h"
#include "platform/physics/PhysicsTest.h"
#include "platform/scene/Probe.h"
#include "platform/scene/Register.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/CloudSaves.h"

using testing::AllOf, testing::ElementsAre, testing::HasSubstr;

namespace {

/// Does one deed, once, from within the callback that it is told to.
class Saboteur final : public Component {
public:
    static inline const std::string MOMENTS[] = {"create",  "enable", "start",   "step", "trigger", "contact", "update",
                                                 "routine", "call",   "animate", "late", "disable", "destroy"};

    std::string moment;
    std::function<void(Saboteur&)> deed;

    void Call() { At("call"); }

private:
    void At(std::string_view now) {
        // The deed is moved out before it runs. So it runs once, even if it sets off the same
        // callback again, and it lives in a temporary that survives when the deed destroys this
        // component and its fields.
        if (now == moment && deed)
            std::exchange(deed, {})(*this);
    }
    Routine Linger() {
        // Too long for the inline buffer of common std::string implementations, so the suspended
        // routine owns heap memory that must be freed when it is cut off in its endless loop.
        const std::string onTheHeap(100, 'x');
        for (;;) {
            co_await NextFrame();
            At("routine");
        }
    }
    void OnCreate() override { At("create"); }
    void OnEnable() override { At("enable"); }
    void OnStart() override {
        // The routine and the call are set going before At, because a deed at "start" may destroy
        // this component.
        StartRoutine(Linger());
        CallAfter("Call", 0);
        At("start");
    }
    void OnPhysicsStep() override { At("step"); }
    void OnTriggerEnter(Collider&) override { At("trigger"); }
    void OnContactEnter(const Contact&) override { At("contact"); }
    void OnUpdate() override { At("update"); }
    void OnAnimate() override { At("animate"); }
    void OnLateUpdate() override { At("late"); }
    void OnDisable() override { At("disable"); }
    void OnDestroy() override { At("destroy"); }
};

} // namespace

REGISTER_COMPONENT(Saboteur, OPERATIONS(Call));

using Reentrancy = PhysicsTest;

TEST_F(Reentrancy, AnyCallbackMayDoAnythingToTheWorld) {
    const std::map<std::string, std::function<void(Saboteur&)>> deeds = {
        {"destroy itself", [](Saboteur& self) { self.DestroyComponentImmediately(); }},
        {"destroy its object", [](Saboteur& self) { self.Owner().DestroyImmediately(); }},
        {"destroy its parent", [](Saboteur& self) { self.Owner().Root().DestroyImmediately(); }},
        {"destroy its body", [](Saboteur& self) { self.Get<Rigidbody>()->DestroyComponentImmediately(); }},
        {"destroy the others",
         [](Saboteur&) {
             for (const char* name : {"Zone", "Anchor", "Ground"})
                 Named(name).DestroyImmediately();
         }},
        {"blink",
         [](Saboteur& self) {
             self.Owner().Root().SetActive(false);
             self.Owner().Root().SetActive(true);
         }},
        {"leave its parent", [](Saboteur& self) { self.Owner().SetParent(Named("Anchor")); }},
        {"copy its family", [](Saboteur& self) { World::Instantiate(self.Owner().Root()); }},
        {"reload", [](Saboteur&) { Scenes::Load(Scenes::ActiveName()); }},
    };
    for (const auto& [name, deed] : deeds) {
        for (const std::string& moment : Saboteur::MOMENTS) {
            SCOPED_TRACE(name + " in " + moment);
            // Family starts inactive so that the deed is in place before "create" and "enable"
            // come; SetActive(true) sets them off.
            LoadOnGround(R"(
- {name: Zone, layer: HoleTrigger, SphereCollider: {radius: 3, isTrigger: true}}
- {name: Anchor, at: [1.5, 0.5, 0], Rigidbody: {}, BoxCollider: {}}
- name: Family
  active: false
  children:
    - name: Culprit
      at: [0, 0.5, 0]
      Saboteur: {}
      Rigidbody: {}
      BoxCollider: {}
      FixedJoint: {connectedBody: Anchor}
      children: [{name: Limb, at: [0, 1, 0], SphereCollider: {}}])");
            bool done = false;
            Named<Saboteur>("Culprit").moment = moment;
            Named<Saboteur>("Culprit").deed = [&](Saboteur& self) {
                deed(self);
                done = true;
            };
            Named("Family").SetActive(true);
            RunFrames(3);
            // The family may be gone already. If not, its destruction brings the "disable" and
            // "destroy" moments for deeds that still wait.
            if (const Ref<SceneObject> family = World::Find("Family"))
                family->Destroy();
            RunFrames(3);
            EXPECT_TRUE(done);

            Load("[]");
            EXPECT_EQ(World::ObjectCount(), 0);
            EXPECT_TRUE(Physics::OverlapSphere({}, 100).empty());
            for (const std::string& error : TakeErrors())
                EXPECT_THAT(error, HasSubstr("needs a Rigidbody"));
        }
    }
}

TEST_F(Reentrancy, AListenerThatRemovesItselfDoesNotRobTheNext) {
    LoadOnGround(R"(
- {name: Zone, at: [0, 9, 0], layer: HoleTrigger, Saboteur: {}, PhysicsWitness: {}, BoxCollider: {isTrigger: true}}
- {name: A, at: [5, 9, 0], BoxCollider: {}})");
    Named<Saboteur>("Zone").moment = "trigger";
    // The Saboteur stands before the PhysicsWitness in the object, so its removal during the
    // dispatch could make a loop by index skip the witness.
    Named<Saboteur>("Zone").deed = [](Saboteur& self) { self.DestroyComponentImmediately(); };
    Named("A").SetPosition({0, 9, 0});
    RunFrames();
    EXPECT_THAT(Witness("Zone").Take(), ElementsAre("enter A"));
}

TEST_F(Reentrancy, AFailingListenerSparesTheOthersAndWhoeverSentTheSignal) {
    Load("[{name: a, Probe: {}}, {name: b, Probe: {}}]");
    Probe &a = Named<Probe>("a"), &b = Named<Probe>("b");
    Probe::TakeDiary();
    Signal<> signal;
    // a.other was never set, so this listener fails on the empty reference. The error must name
    // the component and its object, b must still ring, and the Emit inside a's update must return
    // normally.
    signal.Subscribe(a, [&] { a.other->Destroy(); });
    signal.Subscribe(b, [&] { b.Ring(); });
    a.duringUpdate = [&] {
        signal.Emit();
        a.Note("goes-on");
    };
    RunFrames();
    EXPECT_EQ(Probe::TakeDiary(), "b:ring a:goes-on");
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Probe"), HasSubstr("'a'"))));
}

TEST_F(Reentrancy, ASignalMayBeChangedSentAgainOrDestroyedByItsListeners) {
    Load("[{name: a, Probe: {}}]");
    Probe& a = Named<Probe>("a");
    Probe::TakeDiary();
    auto signal = std::make_unique<Signal<int>>();
    // Emit(0) enters this listener, which subscribes "new" and emits 1: that inner round reaches
    // old1 and new1. Then the signal is destroyed, yet the outer round goes on to old0, without
    // new0, as "new" joined after it began.
    signal->Subscribe(a, [&](int depth) {
        if (depth > 0)
            return;
        signal->Subscribe(a, [&](int number) { a.Note(fmt::format("new{}", number)); });
        signal->Emit(1);
        signal.reset();
    });
    signal->Subscribe(a, [&](int number) { a.Note(fmt::format("old{}", number)); });
    signal->Emit(0);
    EXPECT_EQ(Probe::TakeDiary(), "a:old1 a:new1 a:old0");
}

TEST_F(Reentrancy, ACloudRequestMadeWhileTheWorldEndsIsStillAnswered) {
    Load("[{name: a, Saboteur: {}}]");
    int answers = 0;
    Named<Saboteur>("a").moment = "destroy";
    // Runs in OnDestroy during Restart. Success or failure is not checked, just that one answer
    // comes; the counter outlives the restart as a local of the test.
    Named<Saboteur>("a").deed = [&](Saboteur&) { CloudSaves::Service().SignIn([&](bool) { ++answers; }); };
    Restart();
    EXPECT_EQ(answers, 1);
}
