/*
 * Checks which trigger events a zone and the things in it receive as they enter, stay, leave,
 * change layer, are switched off or are destroyed. PhysicsWitness components log the events, and
 * Take hands the log over for comparison. A test moves or alters something, runs frames so that
 * the physics step can notice, and then reads the log.
 */
#include "PhysicsTest.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class TriggerTest : public PhysicsTest {
protected:
    void LoadWithZone(const std::string& objects) {
        LoadOnGround("- {name: Zone, layer: HoleTrigger, PhysicsWitness: {},"
                     "   CylinderCollider: {radius: 2, height: 2, isTrigger: true}}\n" +
                     objects);
        // Gives what already lies in the zone time to be reported, so tests can take the enter
        // events right after loading.
        RunFrames(2);
    }
};

TEST_F(TriggerTest, EveryKindOfColliderEntersStaysAndExitsOnBothSides) {
    for (const char* kind : {"Rigidbody: {}, BoxCollider: {}", "Rigidbody: {isKinematic: true}, BoxCollider: {}",
                             "SphereCollider: {}", "SphereCollider: {radius: 0.4, isTrigger: true}"}) {
        SCOPED_TRACE(kind);
        LoadWithZone(fmt::format("- {{name: A, at: [0, 0.5, 0], PhysicsWitness: {{}}, {}}}", kind));
        RunFor(2);
        Witness("Zone").stays = Witness("A").stays = 0;
        RunFrames(10);
        EXPECT_EQ(Witness("Zone").stays, 10);
        EXPECT_EQ(Witness("A").stays, 10);

        // The zone's bounds now begin at 0.1 and A's end at 0.4 or 0.5, but the nearest corner of
        // a box is about 2.26 from the zone's axis, beyond its radius of 2. Only a test of the
        // true shapes gives an exit.
        Named("Zone").SetPosition({2.1f, 0, 2.1f}); // The boxes around them still overlap.
        RunFrames();
        EXPECT_THAT(Witness("Zone").Take(), ElementsAre("enter A", "exit A"));
        // A may also touch other things, so its log need only contain these two.
        EXPECT_THAT(Witness("A").Take(), testing::IsSupersetOf({"enter Zone", "exit Zone"}));
    }
}

TEST_F(TriggerTest, EachColliderOfABodyIsReportedAndTheBodyIsTold) {
    LoadWithZone(R"(
- name: Cart
  Rigidbody: {isKinematic: true}
  PhysicsWitness: {}
  children: [{name: Left, BoxCollider: {}}, {name: Right, BoxCollider: {}}])");
    EXPECT_THAT(Witness("Zone").Take(), UnorderedElementsAre("enter Left", "enter Right"));
    // One event for each child collider, both delivered to the object that holds the body.
    EXPECT_THAT(Witness("Cart").Take(), ElementsAre("enter Zone", "enter Zone"));
}

TEST_F(TriggerTest, AListenerAddedWhileThingsTouchHearsFromTheNextStep) {
    LoadOnGround(R"(
- {name: Zone, layer: HoleTrigger, CylinderCollider: {radius: 2, height: 2, isTrigger: true}}
- {name: Crate, at: [0, 0.5, 0], Rigidbody: {}, BoxCollider: {}})");
    RunFor(1);
    PhysicsWitness& zone = Named("Zone").Add<PhysicsWitness>();
    PhysicsWitness& crate = Named("Crate").Add<PhysicsWitness>();
    RunFrames(10);
    EXPECT_EQ(zone.stays, 10);

    Named("Crate").SetPosition({9, 0.5f, 0});
    RunFrames(3);
    // No enter stands in the log: a listener that comes late hears of stays and of the exit, but
    // not of an entry that was over before.
    EXPECT_THAT(zone.Take(), ElementsAre("exit Crate"));
    EXPECT_THAT(crate.Take(), ElementsAre("exit Zone"));
}

TEST_F(TriggerTest, OnlyALayerChangeThatEndsTheOverlapIsReported) {
    // Without gravity the box hovers from 0.1 to 1.1 and keeps overlapping the zone, whose top is
    // at 1, even at half its size.
    LoadWithZone("- {name: A, Rigidbody: {useGravity: false}, at: [0, 0.6, 0], BoxCollider: {}}");
    Witness("Zone").Take();
    Named("A").SetLayer(Layers::Named("Fall"));
    BodyOf("A").isKinematic = true;
    Named("A").SetLocalScale(Vector3(0.5f));
    RunFrames(3);
    EXPECT_THAT(Witness("Zone").Take(), IsEmpty());

    Named("A").SetLayer(Layers::Named("NoCollision"));
    RunFrames();
    EXPECT_THAT(Witness("Zone").Take(), ElementsAre("exit A"));
}

TEST_F(TriggerTest, ASwitchedOffColliderGetsNothingMoreThisStepAndExitsInTheNext) {
    LoadWithZone("- {name: A, at: [9, 1, 0], BoxCollider: {}}\n- {name: B, at: [9, 1, 0], BoxCollider: {}}");
    // A and B lie in the same place and are met in the same step. The first event switches the
    // zone off, so the second must be held back.
    Witness("Zone").onEnter = [](Collider&) { Named<Collider>("Zone").SetEnabled(false); };
    Named("Zone").SetPosition({9, 1, 0});
    RunFrames();
    EXPECT_EQ(Witness("Zone").Take().size(), 1u);
    RunFrames();
    EXPECT_THAT(Witness("Zone").Take(),
                testing::AllOf(testing::Not(IsEmpty()), testing::Each(testing::StartsWith("off"))));
}

TEST_F(TriggerTest, ACallbackMayDestroyWhatItMeetsAtOnce) {
    // Two colliders of nearly the same size reach the zone almost together. Destroying A on the
    // first event must leave neither an enter for the other one nor an exit.
    LoadWithZone("- {name: A, at: [0, 3, 0], Rigidbody: {}, BoxCollider: [{}, {size: 1.01}], PhysicsWitness: {}}");
    Witness("Zone").onEnter = [](Collider& other) { other.Owner().DestroyImmediately(); };
    RunFor(2);
    EXPECT_THAT(Witness("Zone").Take(), ElementsAre("enter A"));
}
