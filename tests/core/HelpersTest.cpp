/*
 * Checks the shared helpers one by one, each test loading a small scene written inline and
 * comparing the result with values that can be worked out by hand. Many scenes include a decoy,
 * such as a tie, an inactive child or an object without a body, to pin down an edge case. Changing
 * a number in a scene usually means working out the expectation again.
 */
#include "core/CoreTest.h"
#include "core/Layer.h"
#include "core/buttons/Button.h"
#include "core/objects/GameObjectPool.h"
#include "core/save/DataManager.h"
#include "core/util/AutoComplete.h"
#include "core/util/Extensions.h"
#include "core/util/Utils.h"
#include "platform/math/Random.h"
#include "platform/physics/FracturedObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "platform/physics/joints/Joint.h"
#include "platform/render/Camera.h"
#include "platform/scene/Layers.h"

namespace {

using HelpersTest = CoreTest;

TEST_F(HelpersTest, TheCodeAndTheContentAgreeOnTheLayers) {
    // The numbers are compiled into the code while the names are looked up at run time, so a layer
    // moved on one side alone would go unnoticed without this.
    const std::pair<const char*, int> layers[] = {
        {"Ground", Layer::Ground},
        {"Hole", Layer::Hole},
        {"Fall", Layer::Fall},
        {"Button", Layer::Button},
        {"Scenery", Layer::Scenery},
        {"HUD", Layer::HUD},
        {"Sky", Layer::Sky},
        {"SkyOff", Layer::SkyOff},
        {"NoCollision", Layer::NoCollision},
        {"KeepLayer", Layer::KeepLayer},
        {"HoleUI", Layer::HoleUI},
        {"SelfCollision", Layer::SelfCollision},
        {"HoleBlocker", Layer::HoleBlocker},
        {"HoleDriver", Layer::HoleDriver},
    };
    for (const auto& [name, number] : layers)
        EXPECT_EQ(Layers::Named(name), number) << name;
}

TEST_F(HelpersTest, AHoverOutlastsShortGapsAndEndsEvenInAPause) {
    Load("[{name: Key, LevelPerspButton: {}}]");
    Button& key = Named<Button>("Key");
    // With time stopped, a hover measured in scaled time would never end.
    Time::SetScale(0);
    for (int gap = 0; gap < 3; ++gap) {
        key.Hover();
        // Four frames after the last `Hover` it still holds, and two more, six in all, must end
        // it.
        RunFrames(4);
        EXPECT_TRUE(key.GetIsHovering());
    }
    RunFrames(2);
    EXPECT_FALSE(key.GetIsHovering());
}

TEST_F(HelpersTest, AThrownBodyLandsWhereItWasAimed) {
    Load("[{name: Ball, at: [1, 2, 3], Rigidbody: {}}]");
    const Vector3 target{5, 4, 0};
    // The result is used as a velocity. The ball has to cover (4, 2, -3) in one second, so the
    // upward part must also make up for gravity during the flight.
    Named<Rigidbody>("Ball").SetVelocity(Utils::CalculateForceToPosition(Named("Ball").Position(), target, 1));
    RunFor(1);
    // The tolerance leaves room for the error of moving in discrete physics steps.
    EXPECT_LT(Distance(Named("Ball").Position(), target), 0.2f);
}

TEST_F(HelpersTest, TheClosestTaggedObjectIsNeverTheSeeker) {
    Load(R"(
        - {name: Frog, tag: fly, children: [{name: Eaten, tag: fly}]}
        - {name: Far, tag: fly, at: [5, 0, 0]}
        - {name: Near, tag: fly, at: [0, 2, 0]}
        - {name: Tied, tag: fly, at: [0, 0, 2]})");
    // The seeker carries the tag itself and must be passed over. Its child stands at the same
    // spot, at distance 0, and wins unless children are excluded.
    EXPECT_EQ(Utils::FindClosestTransformWithTag(Named("Frog"), "fly")->Name(), "Eaten");
    // `Near` and `Tied` are both 2 away, so this also fixes that the first one listed wins a tie.
    EXPECT_EQ(Utils::FindClosestTransformWithTag(Named("Frog"), "fly", true)->Name(), "Near");
    EXPECT_FALSE(Utils::FindClosestTransformWithTag(Named("Frog"), ""));
}

TEST_F(HelpersTest, TheGroundsColourComesFromItsModel) {
    // The red box covers x from -4 to 0 and the blue one from 0 to 4, so the sign of x tells which
    // colour to expect.
    Content::AddFile("models/test_lawn.model",
                     "model test_lawn\n  box #ff0000 4 1 4 at -2 -1 0\n  box #0000ff 4 1 4 at 2 -1 0");
    Load("[{layer: Ground, MeshRenderer: test_lawn, MeshCollider: {mesh: test_lawn}}]");
    // This point is 30 up and the next at 0, to show that the height asked from does not matter.
    EXPECT_EQ(Utils::GetGroundColor({-1, 30, 0.5f}), Color::RED);
    EXPECT_EQ(Utils::GetGroundColor({1, 0, 0.5f}), Color::BLUE);
    // Off the lawn there is no ground to sample, and the answer is magenta.
    EXPECT_EQ(Utils::GetGroundColor({9, 0, 0}), (Color{1, 0, 1, 1}));
}

TEST_F(HelpersTest, PlanesAndLinesMeet) {
    const Vector3 corner{1, 2, 3};
    // Three planes through one corner, none parallel to another, can share only that point.
    EXPECT_LT(Distance(Utils::Plane3Intersect(Plane::Through(corner, Vec3::UP), Plane::Through(corner, Vec3::LEFT),
                                              Plane::Through(corner, Normalized(Vec3::ONE))),
                       corner),
              1e-5f);
    Vector3 first{}, second{};
    // The second line passes through (4 + t, 1, 1 + t) and is nearest to the x axis at t = -1,
    // which gives (3, 1, 0). A negative t shows that the lines extend both ways from their given
    // points.
    ASSERT_TRUE(Utils::ClosestPointsOnTwoLines(first, second, {0, 0, 0}, {2, 0, 0}, {4, 1, 1}, {1, 0, 1}));
    EXPECT_EQ(first, Vector3(3, 0, 0));
    EXPECT_EQ(second, Vector3(3, 1, 0));
    // These directions are parallel, so no single pair of points is closest and the call reports
    // failure.
    EXPECT_FALSE(Utils::ClosestPointsOnTwoLines(first, second, {0, 0, 0}, {2, 0, 0}, {0, 1, 0}, {1, 0, 0}));
}

TEST_F(HelpersTest, CoinTossesVaryWithinAFrameAndRepeatWithTheSeed) {
    const auto toss = [] {
        Random::Seed(7);
        std::string tosses;
        for (int i = 0; i < 40; ++i)
            tosses += Utils::GetRandomBool() ? 'H' : 'T';
        return tosses;
    };
    // No frame runs between the tosses, so finding both faces rules out a result that is fixed for
    // the frame.
    EXPECT_THAT(toss(), testing::HasSubstr("HT"));
    // Each call seeds the generator afresh, which is why the two strings must match.
    EXPECT_EQ(toss(), toss());
}

TEST_F(HelpersTest, BrokenChunksPartBeforeTheyCollide) {
    Load("[{name: Wall, FracturedObject: {}, children: [{name: Brick, Rigidbody: {}, BoxCollider: {}}]}]");
    FracturedObject& wall = Named<FracturedObject>("Wall");
    wall.Collapse();
    // Chunks start out touching, so for 0.45 seconds they are kept on a layer of their own and
    // slowed by a drag that begins at 70.
    wall.StartRoutine(Extensions::ChunkDragSequence(wall, 70, 0.45f));
    RunFor(0.1f);
    EXPECT_EQ(Named("Brick").Layer(), Layer::SelfCollision);
    EXPECT_GT(Named<Rigidbody>("Brick").drag, 50);
    // Makes 0.6 seconds in all, past the end of the sequence, when the layer must be back and the
    // drag nearly gone.
    RunFor(0.5f);
    EXPECT_EQ(Named("Brick").Layer(), Layer::Default);
    EXPECT_LT(Named<Rigidbody>("Brick").drag, 3);
}

TEST_F(HelpersTest, APoolRunsDryUntilACopyIsReleased) {
    Load(R"(
        - {name: Pool, GameObjectPool: {objectTemplate: Egg, poolSize: 2}}
        - {name: Egg, PoolableGameObject: {reusableTimer: 1, onReset: self.SetActive(true)}})");
    GameObjectPool& pool = Named<GameObjectPool>("Pool");
    const Ref<SceneObject> first = pool.GetUsableObject();
    // The template itself stays inactive, and only its copies are handed out.
    EXPECT_TRUE(first->IsActive() && !Named("Egg").IsActive());
    // Besides comparing, this call takes the second and last copy, which leaves the pool empty for
    // the checks below.
    EXPECT_NE(pool.GetUsableObject(), first);

    // Release is not immediate: the copy becomes usable after its timer of 1 second, so the pool
    // is still dry on the next line.
    first->Get<PoolableGameObject>()->OnReusable();
    EXPECT_FALSE(pool.GetUsableObject());
    RunFor(1.1f);
    EXPECT_EQ(pool.GetUsableObject(), first);
}

TEST_F(HelpersTest, ASharedSceneShowsTheCurrentDeliverysObjects) {
    DataManager::Initialize();
    // Delivery 0 is `first`. Delivery 1 has no entry of its own and falls back to the one without
    // `deliveryData`. Number 4 is past the list's last index, 3, and still shows the objects of
    // `last`.
    for (const auto& [delivery, expected] : {std::pair{0, "AShared"}, {1, "Default"}, {4, "B"}}) {
        // Has to come before the load, since the manager picks its objects as the scene starts.
        DataManager::SetCurrentDelivery(delivery);
        // `Shared` also belongs to the entry for `dead_end`, which is never current here and must
        // not hide it from `first`.
        Load(R"([{name: A}, {name: B}, {name: Default}, {name: Shared}, {MultiLevelManager: {levels: [
                 {deliveryData: story/first, gameObjectHolder: A, sharedGameObjects: Shared},
                 {deliveryData: story/last, gameObjectHolder: B},
                 {deliveryData: story/dead_end, sharedGameObjects: Shared},
                 {gameObjectHolder: Default}]}}])");
        std::string shown;
        for (const char* name : {"A", "B", "Default", "Shared"})
            shown += Named(name).IsActive() ? name : "";
        EXPECT_EQ(shown, expected);
    }
}

TEST_F(HelpersTest, AnActiveSetActsAtTheStartAndAFrameLater) {
    // Both items act on the same object, so the two checks below also prove their order.
    Load(R"([{name: Flash, active: false}, {GameObjectActiveSet: {items: [
             {objects: Flash}, {objects: Flash, action: SetInactive, context: AfterFirstFrame}]}}])");
    EXPECT_TRUE(Named("Flash").IsActive());
    RunFrames();
    EXPECT_FALSE(Named("Flash").IsActive());
}

TEST_F(HelpersTest, SuggestionsComeBestFirstWithTiesInOrder) {
    const int dictionary = AutoComplete::SetDictionary({"xyz", "ba", "BA", "Ab"});
    AutoComplete words;
    // `Ab` matches the letters in order and comes first. The other two tie, and keep the order
    // they have in the dictionary.
    EXPECT_THAT(*words.CheckWord("ab", dictionary), testing::ElementsAre("Ab", "ba", "BA"));
    // The list has three places, and those without a suggestion are filled with empty strings.
    EXPECT_THAT(*words.CheckWord("x", dictionary), testing::ElementsAre("xyz", "", ""));
    EXPECT_FALSE(words.CheckWord("", dictionary));
}

TEST_F(HelpersTest, AnExplosionFreesJoinedAndParentedBodiesWhereTheyStand) {
    // One body is kinematic and the other is joined, so each has something different to be freed
    // from. `Poster` has no body at all, and must cause a warning without stopping the rest.
    Load(R"([{name: Wall, at: [0, 5, 0], children: [
                 {name: Left, at: [-2, 0, 0], Rigidbody: {isKinematic: true, mass: 2}, BoxCollider: {}},
                 {name: Right, at: [2, 0, 0], Rigidbody: {}, BoxCollider: {}, FixedJoint: {}},
                 {name: Poster}]}])");
    const Ref<Rigidbody> left = Named<Rigidbody>("Left"), right = Named<Rigidbody>("Right");
    Utils::ExplodeRigidbodies({0, 5, 0}, Named("Wall").Children(), 6, true);
    // The local (-2, 0, 0) under a parent at (0, 5, 0) is (-2, 5, 0) in the world, and losing the
    // parent must not move it.
    EXPECT_EQ(left->Owner().Position(), Vector3(-2, 5, 0));
    RunFor(0.2f);
    // The force of 6 acts as an impulse: a mass of 2 leaves at 3, and the other body, with its
    // default mass, at 6.
    EXPECT_NEAR(left->Velocity().x, -3, 0.1f);
    EXPECT_NEAR(right->Velocity().x, 6, 0.1f);
    EXPECT_FALSE(left->Owner().Parent() || right->Get<Joint>());
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre("Poster does not have a rigidbody"));
}

TEST_F(HelpersTest, AScenesListLosesWhatWasNeverThereAndWhatHasGoneSince) {
    Load(R"([{name: Owner, BoxCollider: {}}, {name: Kept}, {name: Gone}])");
    std::vector<Ref<SceneObject>> list{Named("Kept"), nullptr, Named("Gone"), Named("Kept")};
    // An ordinary reference to a destroyed object has to count as gone, just like the null beside
    // it.
    Named("Gone").DestroyImmediately();
    Extensions::DropMissing(Named<BoxCollider>("Owner"), list, "parts");
    // The repeated entry stays, because only dead references are dropped, not duplicates.
    EXPECT_EQ(list, (std::vector<Ref<SceneObject>>{Named("Kept"), Named("Kept")}));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Owner: 2 of its parts are missing"));
}

TEST_F(HelpersTest, AHeldSwallowableStaysInTheAirUntilItIsLetGo) {
    // One object comes from a template and the other is a plain body, so that holding is tried on
    // both kinds.
    Load(R"([{use: Test/Cube, at: [0, 3, 0]}, {name: Weight, at: [2, 3, 0], Rigidbody: {}, BoxCollider: {}}])");
    for (const char* name : {"Cube", "Weight"})
        Extensions::HoldStill(Named(name), true);
    RunFor(1);
    for (const char* name : {"Cube", "Weight"}) {
        // A full second has passed, in which a body left free would have fallen well below its
        // starting height of 3.
        EXPECT_FLOAT_EQ(Named(name).Position().y, 3) << name;
        Extensions::HoldStill(Named(name), false);
    }
    RunFor(0.5f);
    for (const char* name : {"Cube", "Weight"})
        EXPECT_LT(Named(name).Position().y, 2.5f) << name;
}

TEST_F(HelpersTest, OneAngleChangesAloneAndACameraEasesAfterAnother) {
    Load(R"([{name: Eye, turn: [30, 0, 0], Camera: {fieldOfView: 20}},
             {name: Goal, at: [6, 0, 0], turn: [30, 90, 0], Camera: {fieldOfView: 80}}])");
    SceneObject& eye = Named("Eye");
    Extensions::SetRotationY(eye, 90, false);
    // The tilt of 30 about x must survive the change to y.
    EXPECT_LT(Distance(eye.EulerAngles(), {30, 90, 0}), 0.01f);

    // One frame lasts 1 / `fps`, so a speed of `fps` / 2 covers exactly half the way in a single
    // call: x goes from 0 to 3 of 6, and the field of view from 20 to 50 of 80.
    Utils::EaseCam(eye.Get<Camera>(), Named<Camera>("Goal"), fps / 2);
    EXPECT_NEAR(eye.Position().x, 3, 0.001f);
    EXPECT_NEAR(eye.Get<Camera>()->fieldOfView, 50, 0.001f);
}

TEST_F(HelpersTest, WobblesDieAwayWithTheirAmountAndStayInBounds) {
    for (int sample = 0; sample < 20; ++sample) {
        // Moves the clock on, so that each sample falls at another point of the wobble.
        RunFrames(7);
        const auto bounce = [](float amount) { return Utils::GetSineOffsetPosition({}, Vec3::UP, 2, 5, amount).y; };
        EXPECT_GE(bounce(1), 0);
        // Half the amount gives an eighth of the height, as the amount counts by its cube: 0.5 *
        // 0.5 * 0.5 is 0.125.
        EXPECT_NEAR(bounce(0.5f), bounce(1) / 8, 1e-5f);
        const Vector3 shake = Utils::GetShakeOffsetPosition({}, 2, 5, 3);
        // An amount of 3 must shake no harder than the default, and two calls in the same frame
        // must agree.
        EXPECT_EQ(shake, Utils::GetShakeOffsetPosition({}, 2, 5));
        EXPECT_LE(std::max({std::abs(shake.x), std::abs(shake.y), std::abs(shake.z)}), 1);
    }
}

TEST_F(HelpersTest, MeshBoxesAreJoinedUntransformedAndDigitsSurviveAsText) {
    Content::AddFile("models/boxes.model",
                     "model tall\n  box white 1 4 1\nmodel wide\n  box white 6 1 1\nmodel deep\n  box white 1 1 9\n");
    // The scale of 5 and the offset of 50 would both show in the size if transforms counted.
    // `deep` is inactive, and would stretch z to 9 if it were included.
    Load(R"([{name: Bare}, {name: Pile, model: tall, scale: 5, children: [
              {model: wide, at: [50, 0, 0]}, {model: deep, active: false}]}])");
    // Width comes from `wide` and height from `tall`, each box taken about its own origin.
    EXPECT_EQ(Utils::RecursiveMeshBB(Named("Pile")).Size(), Vector3(6, 4, 1));
    EXPECT_EQ(Utils::RecursiveMeshBB(Named("Bare")).Size(), Vec3::ZERO);

    // The text has no separators, so 12 comes back as 1 and 2. Only single digits survive the
    // round trip.
    EXPECT_THAT(Utils::StringToIntArray(Utils::IntArrayToString({0, 7, 12})), testing::ElementsAre(0, 7, 1, 2));
    EXPECT_THROW(Utils::StringToIntArray("1-2"), std::invalid_argument);
}

} // namespace
