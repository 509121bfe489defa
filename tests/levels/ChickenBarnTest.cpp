/*
 * Drives the chicken barn through its life: the door that follows the level, the chicken that gets
 * in, the eggs laid from a pool and the lever that slows them. Most tests load a barn with an
 * inactive chicken in its doorway, wake it with LetChickenIn and then follow the eggs over time.
 * At most one egg at a time is the one to throw back, told by GetCatapultableEgg and by a
 * detailObject that is false. Many waits build on the moment of the one before, so changing a
 * delay shifts the checks after it.
 */
#include "levels/barn/ChickenBarn.h"
#include "core/objects/GameObjectPool.h"
#include "hole/launch/AbilitiesManager.h"
#include "interface/windows/NuvTutorialScreen.h"
#include "levels/barn/CatapultTutorial.h"
#include "platform/particles/ParticleSystem.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/light/IndicatorLight.h"
#include "props/breakables/Crate.h"
#include "support/TwoRateLevelTest.h"

#include <numbers>

namespace {

class ChickenBarnLevel : public TwoRateLevelTest {
protected:
    /// The barn at z = 6, and a chicken waiting inactive in its doorway: `LetChickenIn` wakes it there.
    void LoadBarn(std::string_view barn = "", float holeScale = 1) {
        // `barn` lands inside the flow map of the barn's own entry. It may set component fields or
        // a `change`, or close that map early and begin another entry, whose last brace the
        // template then supplies.
        LoadLevel(fmt::format(R"(
            - {{use: Test/ChickenBarn, at: [0, 0, 6], {}}}
            - {{use: Creatures/Chicken, at: [0, 0.15, 5], active: false, FallState: {{winOnCollected: false}}}}
            - {{use: Test/Ball, at: [-6, 0, 9], FallState: {{winOnCollected: true}}}}
            )",
                              barn),
                  holeScale);
    }
    static ChickenBarn& Barn() { return Named<ChickenBarn>("ChickenBarn"); }
    static void LetChickenIn() { Named("Chicken").SetActive(true); }

    /// Out of the pool and in the world.
    static std::vector<Ref<SceneObject>> EggsOut() {
        // Pooled eggs can be found in the world too, so height tells which are out: one at or
        // below -1 is left out. Callers treat the order of the list as the order of laying, with
        // the oldest at the front.
        std::vector<Ref<SceneObject>> eggs;
        for (const Ref<FallState> egg : World::FindAll<FallState>())
            if (egg->Owner().Name().starts_with("Egg") && egg->Owner().Position().y > -1)
                eggs.push_back(egg->Owner());
        return eggs;
    }
    /// Degrees about its up from how it was placed, 0 to 359: read off where it faces, whatever its Euler angles say.
    static int HatchAngle() {
        // With x as the first argument, atan2 gives 0 along +z and 90 along +x. A quarter turn the
        // other way comes out as -90, and (-90 + 360) % 360 makes it 270.
        const Vector3 facing = Named("ChickenBarn/Hatch").LocalRotation() * Vec3::FORWARD;
        const int degrees = static_cast<int>(std::lround(std::atan2(facing.x, facing.z) * 180 / std::numbers::pi));
        return (degrees + 360) % 360;
    }
    // Reads where the lamp's spring is heading and not its present brightness, so a switch shows
    // at once and compares exactly with 0 or 1.
    static float Lamp(std::string_view name) { return Named<IndicatorLight>(name).colorSpring.TargetValue; }
};
AT_BOTH_RATES(ChickenBarnLevel);

} // namespace

TEST_P(ChickenBarnLevel, TheDoorFollowsTheLevelUntilAChickenGetsIn) {
    LoadBarn();
    RunFor(1);
    EXPECT_NEAR(Named("ChickenBarn/Door").LocalEulerAngles().x, 86, 1) << "shut while the level plays";
    EXPECT_NEAR(Named("ChickenBarn/Lever").LocalEulerAngles().z, 40, 1);
    bool squeaked = false;
    Barn().SetDoor(true);
    // The sound may be over before the second is up, so it is looked for throughout and
    // remembered.
    Watch(1, [&] { squeaked |= Audio::IsPlaying("Squeek"); });
    EXPECT_TRUE(squeaked);
    EXPECT_NEAR(Named("ChickenBarn/Door").LocalEulerAngles().x, 22, 1);
    // Euler angles are read here from 0 to 360, so a lever leaning to -35 reads as 325.
    EXPECT_NEAR(Named("ChickenBarn/Lever").LocalEulerAngles().z, 360 - 35, 1);

    LetChickenIn();
    RunFor(0.05f);
    EXPECT_TRUE(Barn().collectedChicken);
    EXPECT_FALSE(Named<Collider>("ChickenBarn/Door").IsEnabled());
    // With the chicken in, this call must change nothing: a door that still obeyed would go back
    // to 86.
    Barn().SetDoor(false);
    RunFor(1);
    EXPECT_NEAR(Named("ChickenBarn/Door").LocalEulerAngles().x, 22, 1) << "it stays where it was";
}

TEST_P(ChickenBarnLevel, AChickenInsideStartsTheEggsAndOnlyTheFirstOutMayBeThrownBack) {
    LoadBarn("ChickenBarn: {numberOfEggsToSpawn: 1}");
    EXPECT_EQ(HatchAngle(), 90) << "shut";
    LetChickenIn();
    // From here the first egg is due between 2.9 and 3.4 s after the chicken wakes: up to 0.2
    // here, then 1.1 and 1.8 with no egg, then up to 0.3.
    ASSERT_TRUE(RunUntil([] { return RM::cameraManager->GetIndex() == 1; }, 0.2f));
    RunFor(1.1f);
    EXPECT_FALSE(Named("Chicken").IsActive()) << "taken in";
    EXPECT_LT(Distance(Named("Chicken").Position(), Named("ChickenBarn/Roost").Position()), 0.05f);
    RunFor(1.8f);
    EXPECT_TRUE(EggsOut().empty());

    ASSERT_TRUE(RunUntil([] { return !EggsOut().empty(); }, 0.3f));
    EXPECT_TRUE(Named<ParticleSystem>("ChickenBarn/Hatch/Dust").IsPlaying());
    // At one egg each half second, the first egg is followed by others at 0.5, 1.0 and 1.5 s,
    // which makes four by 1.6 s.
    RunFor(1.6f);
    EXPECT_EQ(HatchAngle(), 0) << "open";
    std::vector<Ref<SceneObject>> eggs = EggsOut();
    ASSERT_EQ(eggs.size(), 4) << "one every half second";
    const Ref<SceneObject> first = Barn().GetCatapultableEgg();
    EXPECT_EQ(first, eggs[0]);
    for (std::size_t i = 0; i < eggs.size(); ++i) {
        EXPECT_EQ(eggs[i]->Get<FallState>()->detailObject, i > 0) << i;
        // The setting of 1 does not cap the laying, as four eggs are out; it bears on what they
        // hold, and here indexes 0 and 1 dispense their contents.
        EXPECT_EQ(eggs[i]->Get<Crate>()->dispenseContents, i < 2) << i << ": the first two hold something";
    }
    Barn().OnEggBroken(eggs[1]);
    EXPECT_EQ(Barn().GetCatapultableEgg(), first) << "only the egg to throw back counts";

    SteerTo(first->Position());
    ASSERT_TRUE(RunUntil([&] { return first->Get<FallState>()->GetInHole(); }, 3));
    EXPECT_EQ(RM::holeContents->GetCount(), 1) << "the other eggs are not kept";

    // Only reports the break, without breaking the crate. That is enough to free the role, which
    // passes to an egg laid later and not to one of those already out.
    Barn().OnEggBroken(first);
    ASSERT_TRUE(RunUntil([] { return bool(Barn().GetCatapultableEgg()); }, 1))
        << "the next one out is the one to throw";
    EXPECT_FALSE(Barn().GetCatapultableEgg()->Get<FallState>()->detailObject);
}

TEST_P(ChickenBarnLevel, AnEggToThrowThatComesToRestUpHighGivesWayToTheNextOneOut) {
    // The first line closes the barn's map with its second brace. The shelf's map is left one
    // brace short, and the template's closing brace completes it.
    LoadBarn(R"(ChickenBarn: {numberOfEggsToSpawn: 1}}
            - {name: Shelf, at: [-6, 3, 0], layer: Ground, BoxCollider: {size: [3, 0.2, 3]})");
    LetChickenIn();
    ASSERT_TRUE(RunUntil([] { return bool(Barn().GetCatapultableEgg()); }, 6));
    const Ref<SceneObject> first = Barn().GetCatapultableEgg();
    // The shelf is 0.2 thick around y = 3, so its top is at 3.1 and the egg drops a little way
    // onto it. At rest it stays above 3, as the last check expects.
    first->SetPosition({-6, 3.3f, 0}); // As if thrown onto the roof.
    first->Get<Rigidbody>()->SetVelocity(Vec3::ZERO);
    ASSERT_TRUE(RunUntil([&] { return Barn().GetCatapultableEgg() != first; }, 3));
    EXPECT_FALSE(Barn().GetCatapultableEgg()->Get<FallState>()->detailObject);
    EXPECT_GT(first->Position().y, 3) << "it still lies there";
}

// With every other egg out, and none of them to be thrown, the barn would never lay one that can be again.
TEST_P(ChickenBarnLevel, AnEggToThrowLeftLyingWithNoOtherToLayGoesBackIntoTheHatch) {
    LoadBarn(R"(ChickenBarn: {numberOfEggsToSpawn: 1}, change: {Eggs: {GameObjectPool: {poolSize: 3}}})");
    LetChickenIn();
    ASSERT_TRUE(RunUntil([] { return bool(Barn().GetCatapultableEgg()); }, 6));
    const Ref<SceneObject> first = Barn().GetCatapultableEgg();
    // With a pool of three, two seconds at half-second intervals leave time for the other two eggs
    // to come out, so that the pool has nothing left to lay.
    RunFor(2);
    first->SetPosition({6, 0.2f, 0}); // Where nobody looks.
    first->Get<Rigidbody>()->SetVelocity(Vec3::ZERO);
    // The egg keeps its place for these 15 s and must be laid again within the 10 after them, so
    // the patience of the barn lies between 15 and 25 s.
    RunFor(15);
    EXPECT_EQ(Barn().GetCatapultableEgg(), first) << "still the one to throw";
    // Taken after the wait, since the egg may have rolled. The later distance of 3 is measured
    // from here, so a small roll does not pass for a new laying.
    const Vector3 lying = first->Position();
    EXPECT_LT(Distance(lying, {6, 0, 0}), 2.5f);

    ASSERT_TRUE(RunUntil([&] { return Distance(first->Position(), lying) > 3; }, 10)) << "laid again, from the hatch";
    EXPECT_EQ(Barn().GetCatapultableEgg(), first);
    EXPECT_FALSE(first->Get<FallState>()->detailObject);
}

TEST_P(ChickenBarnLevel, AnEggThrownAtTheLeverSlowsTheEggsAndShutsTheHatchWithATremor) {
    LoadBarn();
    LetChickenIn();
    ASSERT_TRUE(RunUntil([] { return !EggsOut().empty(); }, 4));
    const Ref<SceneObject> egg = Barn().GetCatapultableEgg();
    ASSERT_TRUE(egg);
    RunFor(1.5f); // It lands.
    SteerTo(egg->Position());
    ASSERT_TRUE(RunUntil([&] { return egg->Get<FallState>()->GetInHole(); }, 3));
    EXPECT_FLOAT_EQ(Lamp("ChickenBarn/Top Lamp"), 0);
    EXPECT_FLOAT_EQ(Lamp("ChickenBarn/Bottom Lamp"), 1);

    SteerTo({-5, 0, 5});
    ASSERT_TRUE(RunUntil([] { return !RM::cameraManager->GetMoving(); }, 3));
    Launch();
    ASSERT_TRUE(RunUntil([&] { return Lamp("ChickenBarn/Top Lamp") == 1; }, 1))
        << "the egg hit the lever on its way up";
    EXPECT_EQ(RM::cameraManager->GetIndex(), 1) << "the lever moves no shot";
    EXPECT_FLOAT_EQ(Barn().currentTimeBetweenEgg, 1);
    EXPECT_FLOAT_EQ(Lamp("ChickenBarn/Bottom Lamp"), 0);
    EXPECT_FALSE(Named<ParticleSystem>("ChickenBarn/Hatch/Dust").IsPlaying());
    // A hole left beneath the lever could swallow the falling egg again, and then the break
    // awaited below would not come.
    SteerTo({-2, 0, 1}); // Out of the way, so that the egg lands and breaks.
    ASSERT_TRUE(RunUntil([] { return Audio::IsPlaying("Tremor"); }, 2));
    RunFor(0.5f);
    EXPECT_EQ(HatchAngle(), 90) << "shut";
    EXPECT_NEAR(Named("ChickenBarn/EggLever").LocalEulerAngles().z, 40, 1);
    EXPECT_TRUE(RunUntil([&] { return egg->Get<Crate>()->IsBroken(); }, 3));
    EXPECT_FALSE(Barn().GetCatapultableEgg());

    const std::size_t before = EggsOut().size();
    // Three intervals of one second with 0.05 to spare, so that the third egg is not missed by a
    // frame.
    RunFor(3.05f);
    const std::vector<Ref<SceneObject>> eggs = EggsOut();
    EXPECT_EQ(eggs.size(), before + 3) << "one a second";
    EXPECT_TRUE(eggs.back()->Get<FallState>()->detailObject) << "none may be thrown back now";
    EXPECT_FALSE(Barn().GetCatapultableEgg());

    ASSERT_TRUE(Swallow("Launcher"));
    RunFor(1);
    const std::size_t atTheEnd = EggsOut().size();
    RunFor(3);
    EXPECT_EQ(EggsOut().size(), atTheEnd) << "no more, once the launcher is gone";
}

TEST_P(ChickenBarnLevel, ALargeHoleGetsNoEggsAndAnEarlyLeverTurnsTheShutHatchOn) {
    LoadBarn("", 2.5f);
    // A shut hatch stands at 90 and each hit adds 90. The second hit comes 1 s after the first,
    // yet 2.6 s after the first only its turn shows, at 180; by 3.8 s the second has brought it to
    // 270.
    Barn().OnEggLeverTrigger();
    RunFor(1);
    Barn().OnEggLeverTrigger();
    RunFor(1.6f);
    EXPECT_EQ(HatchAngle(), 180) << "each hit turns it a further quarter, though it never opened";
    RunFor(1.2f);
    EXPECT_EQ(HatchAngle(), 270);
    LetChickenIn();
    RunFor(5);
    EXPECT_EQ(HatchAngle(), 0) << "the chicken opens it all the same";
    EXPECT_TRUE(EggsOut().empty()) << "the hole is too big for eggs";
}

TEST_P(ChickenBarnLevel, TheCatapultHintShowsAndHidesOnCue) {
    LoadLevel("- {name: Hint, CatapultTutorial: {}}");
    Named<CatapultTutorial>("Hint").SetTutorial(true);
    RunFor(1);
    EXPECT_TRUE(RM::nuvTutorialScreen->tutPopup->IsActive());
    EXPECT_THAT(RM::nuvTutorialScreen->GetTutorialText(), testing::HasSubstr("launch"));
    Named<CatapultTutorial>("Hint").SetTutorial(false);
    RunFor(1);
    EXPECT_FALSE(RM::nuvTutorialScreen->tutPopup->IsActive());
}

TEST_P(ChickenBarnLevel, ABarnWithoutEggsSaysSoAndGoesOn) {
    struct Case {
        const char* barn;
        const char* error;
    };
    // One barn has no pool at all, the other has a pool whose eggs lack their crate. In both, the
    // hatch must still open to 0, so the fault stops the eggs and not the rest of the sequence.
    for (const Case& test : {Case{"ChickenBarn: {eggPool: none}", "has no egg pool"},
                             Case{"change: {Egg: {remove: [Crate]}}", "needs a fall state and a crate"}}) {
        LoadBarn(test.barn);
        LetChickenIn();
        RunFor(4);
        EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr(test.error))) << test.barn;
        EXPECT_EQ(HatchAngle(), 0) << test.barn;
        EXPECT_TRUE(EggsOut().empty()) << test.barn;
    }
}

TEST_P(ChickenBarnLevel, InTheBarnABrokenEggGoesBackToThePoolAndComesOutWhole) {
    LoadScene("scn_chicken_barn");
    GameObjectPool& pool = Named<GameObjectPool>("Eggs");
    const Ref<SceneObject> egg = pool.GetUsableObject();
    ASSERT_TRUE(egg);
    egg->SetActive(true);
    Crate& crate = *egg->Get<Crate>();
    crate.Break();
    EXPECT_FALSE(egg->IsActive());
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "its break calls reach the barn and the achievements";

    // Getting the same egg back shows that breaking returned it to the pool, and asking for it is
    // what has made the crate whole by the next check.
    EXPECT_EQ(pool.GetUsableObject(), egg) << "free again at once";
    EXPECT_FALSE(crate.IsBroken()) << "so that it breaks, and counts, every time it is shot";
}
