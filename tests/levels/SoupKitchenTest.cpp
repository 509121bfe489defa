/*
 * Cooks soups in the kitchen level and checks how the bird takes them. Visit steers the hole under
 * a station and out again; Cook uses it to pull the cord, drink the broth and collect from the
 * pourers in the order given, and Serve then takes the soup to the saucer. RM::soup and
 * RM::holeContents hold the state that these steps share, and the verdict shows in the soup's
 * colour, in the bird's spitting and in the camera's shot. The broth has to come before the
 * seasoning, for a pourer visited without it changes nothing.
 */
#include "hole/substances/Water.h"
#include "levels/soup/DrinkingBird.h"
#include "levels/soup/SoupKitchenManager.h"
#include "levels/soup/SoupManager.h"
#include "platform/audio/Audio.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/renderers/LineRenderer.h"
#include "platform/system/AchievementService.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/cutscenes/GameCutscene.h"
#include "props/cords/Drawstring.h"
#include "support/LevelTest.h"

namespace {

// Only Unlock is counted. Clear does nothing, so calls to it pass unnoticed.
struct MockAchievements final : AchievementService {
    MOCK_METHOD(void, Unlock, (std::string_view), (override));
    void Clear(std::string_view) override {}
};

class SoupKitchen : public LevelTest {
protected:
    void SetUp() override { LoadLevel("- {use: Soup/Kitchen}", 0.8f); }

    static void ExpectSecretUnlocks(int times) {
        // The expectation is set before the mock is handed over, as the pointer is empty after the
        // move. The count is checked when the mock is destroyed.
        auto achievements = std::make_unique<MockAchievements>();
        EXPECT_CALL(*achievements, Unlock(std::string_view("MAKE_SECRET_SOUP"))).Times(times);
        AchievementService::Install(std::move(achievements));
    }

    static SoupKitchenManager& Kitchen() { return Named<SoupKitchenManager>("Kitchen"); }
    static int Shot() { return RM::cameraManager->GetIndex(); }
    static std::vector<Ref<SceneObject>> Cockroaches() { return World::FindAllWithTag("ingredient"); }

    /// Goes under it and back out, passing under nothing else.
    void Visit(std::string_view station, float seconds = 0) {
        // The aisle is the line z = 0. For a station at (4, 2, 3) the hole goes to (4, 0, 0), in
        // to (4, 0, 3) and back, so it only moves sideways clear of the other stations.
        const Vector3 place = WithY(Named(station).Position(), 0), aisle{place.x, 0, 0};
        SteerTo(aisle);
        SteerTo(place);
        RunFor(seconds);
        SteerTo(aisle);
    }

    void Cook(std::initializer_list<std::string_view> pourers) {
        // The cord comes first, and the stay under it gives the pot time to fill before the hole
        // goes there.
        Visit("Cord", 3);
        Visit("Pot");
        ASSERT_TRUE(RM::soup->hasBroth);
        for (const std::string_view pourer : pourers)
            Visit(pourer);
    }

    /// Returns as the bird straightens up.
    void Serve() {
        // Unlike Visit, this stays at the saucer. The soup must be gone from the hole by the time
        // it has arrived.
        SteerTo({Named("Saucer").Position().x, 0, 0});
        SteerTo(Named("Saucer").Position());
        ASSERT_FALSE(RM::holeContents->GetWater());
    }

    bool Spits() {
        // A bird that does not spit is only known after the full five seconds, so expecting false
        // here costs that much time.
        return RunUntil([] { return Named<ParticleSystem>("Spit").IsPlaying(); }, 5);
    }

    void ExpectSoupColor(Color expected) {
        // The colour blends towards its new value, so it is given two seconds before it is read.
        RunFor(2);
        const Color color = RM::water->GetWaterColor();
        // Red, green and blue are compared as a point in space, so the tolerance covers all three
        // together. Alpha is left out.
        EXPECT_LT(Distance(Vector3(color.r, color.g, color.b), Vector3(expected.r, expected.g, expected.b)), 0.02f);
    }
};

TEST_F(SoupKitchen, TheCordFillsThePotOnceAndOpensTheSpiceRack) {
    const Drawstring& cord = Named<Drawstring>("Cord");
    // Before the cord is pulled the pot has nothing to give, and a visit leaves the hole dry.
    Visit("Pot");
    EXPECT_FALSE(RM::holeContents->GetWater());
    EXPECT_FALSE(Named("Spices").IsActive());

    Visit("Cord", 4);
    EXPECT_TRUE(Named("Spices").IsActive());
    EXPECT_TRUE(Named("Pot/Vessel/Contents").IsActive());
    EXPECT_FALSE(Named("Ladle/Vessel/Contents").IsActive());
    EXPECT_FALSE(RM::soup->hasBroth);
    // The cord stays disabled while the pot is full and also while the hole carries the broth.
    // Only the launch further down frees it for another round.
    EXPECT_EQ(cord.GetState(), DrawstringState::Disabled);
    EXPECT_LT(Distance(Named<LineRenderer>("Kitchen").positions.at(0), cord.GetRopeAttachPoint()), 0.1f);

    Visit("Pot");
    EXPECT_TRUE(RM::holeContents->GetWater());
    EXPECT_TRUE(Named<ParticleSystem>("Steam").IsPlaying());
    EXPECT_FALSE(Named("Pot/Vessel/Contents").IsActive());
    EXPECT_EQ(cord.GetState(), DrawstringState::Disabled);

    Launch();
    RunFor(2);
    EXPECT_FALSE(RM::soup->hasBroth);
    EXPECT_EQ(cord.GetState(), DrawstringState::Idle);
    Cook({});
    // DeltaAngle gives a signed angle, so the door reads -138 even where its Euler angle is stored
    // as 222.
    EXPECT_NEAR(DeltaAngle(0, Named("RackDoor").EulerAngles().y), -138, 0.1f);
}

TEST_F(SoupKitchen, APourerTipsWhileTheHoleIsUnderIt) {
    const auto tilt = [] { return DeltaAngle(0, Named("Soap/Vessel").EulerAngles().x); };
    // The hole stays under the soap here, since Visit would leave again and let the vessel swing
    // back.
    SteerTo(Named("Soap").Position());
    RunFor(1);
    EXPECT_NEAR(tilt(), -90, 1);
    EXPECT_TRUE(Named<ParticleSystem>("Soap/Stream").IsPlaying());
    EXPECT_TRUE(Audio::IsPlaying("Drag Loop"));

    SteerTo(Vec3::ZERO);
    RunFor(1.5f);
    // At rest the vessel leans 10 degrees the other way instead of standing at 0.
    EXPECT_NEAR(tilt(), 10, 1);
    EXPECT_FALSE(Named<ParticleSystem>("Soap/Stream").IsPlaying());
    EXPECT_FALSE(Audio::IsPlaying("Drag Loop"));
}

TEST_F(SoupKitchen, TheColourTellsWhatWentIn) {
    const SoupManager& soup = *RM::soup;
    // Soap before there is any broth must leave no trace, so the soup made next still has the
    // plain broth colour.
    Visit("Soap");
    Cook({});
    ExpectSoupColor(soup.brothColor);

    // One soup goes through all the steps, so each colour depends on everything before it. With
    // two salts in, the third pepper gives the secret colour and the fourth takes it away again.
    // Soap spoils the soup, and salt after that does not mend it.
    const std::pair<const char*, Color> steps[] = {{"Salt", soup.seasonedColor},   {"Salt", soup.seasonedColor},
                                                   {"Pepper", soup.completeColor}, {"Pepper", soup.completeColor},
                                                   {"Pepper", soup.secretColor},   {"Pepper", soup.completeColor},
                                                   {"Soap", soup.badColor},        {"Salt", soup.badColor}};
    for (const auto& [pourer, color] : steps) {
        SCOPED_TRACE(pourer);
        Visit(pourer, 1);
        ExpectSoupColor(color);
    }
}

TEST_F(SoupKitchen, TheBirdSpitsOutBadSoupsAndMovesOnForAGoodOne) {
    ExpectSecretUnlocks(0);
    using Recipe = std::initializer_list<std::string_view>;
    // Plain broth, salt without pepper, and a full recipe with soap in it are each refused, and
    // the camera stays on its first shot.
    for (const Recipe& recipe : {Recipe{}, Recipe{"Salt"}, Recipe{"Salt", "Soap", "Pepper"}}) {
        Cook(recipe);
        Serve();
        EXPECT_TRUE(Spits());
        RunFor(3);
        EXPECT_EQ(Shot(), 0);
    }

    Cook({"Pepper", "Salt"});
    Serve();
    SteerTo(Vec3::ZERO, 0.2f);
    ASSERT_TRUE(RunUntil([] { return Shot() == 1; }, 4));
    // Water is put back by hand after the bird has moved on. It must vanish again, but without any
    // spitting.
    RM::holeContents->SetWater(true);
    EXPECT_FALSE(Spits());
    EXPECT_FALSE(RM::holeContents->GetWater());
}

TEST_F(SoupKitchen, TheSecretRecipeMovesTheBirdToTearsUnlessItIsSpoiled) {
    // Exactly one unlock is allowed over both soups, so the spoiled one must not earn it.
    ExpectSecretUnlocks(1);
    // This is the secret recipe with soap added last, which shows that even a finished secret soup
    // can be spoiled.
    Cook({"Pepper", "Salt", "Pepper", "Salt", "Pepper", "Soap"});
    Serve();
    EXPECT_TRUE(Spits());

    Cook({"Pepper", "Salt", "Pepper", "Salt", "Pepper"});
    Serve();
    ASSERT_TRUE(RunUntil(GameCutscene::IsAnyPlaying, 4));
    EXPECT_TRUE(Audio::IsPlaying("Bird Tears Sting"));
    // The shot does not change while the cutscene runs, only at some point in the six seconds
    // after this check.
    EXPECT_EQ(Shot(), 0);
    RunFor(6);
    EXPECT_EQ(Shot(), 1);
}

TEST_F(SoupKitchen, TheBirdDoesNotJudgeASoupThatItMissed) {
    Cook({});
    // The bird is made to drink while the hole is elsewhere, so the broth stays and nothing is
    // judged.
    Named<DrinkingBird>("Saucer").TryDrink();
    EXPECT_FALSE(Spits());
    EXPECT_TRUE(RM::soup->hasBroth);
    EXPECT_EQ(Shot(), 0);
}

TEST_F(SoupKitchen, SeasoningBringsCockroachesAndOneSpoilsTheSoup) {
    Named<SoupTrigger>("Soap").spawnCockroach = Named<SoupTrigger>("Pepper").spawnCockroach = true;
    // Without broth the soap seasons nothing, so no cockroach comes even though its flag is set.
    Visit("Soap", 2);
    EXPECT_THAT(Cockroaches(), testing::IsEmpty());

    Cook({"Salt", "Pepper"});
    RunFor(2);
    // Salt was not flagged, so of the two pourers only the pepper brings one.
    ASSERT_EQ(Cockroaches().size(), 1u);
    EXPECT_FLOAT_EQ(Cockroaches()[0]->LocalScale().x, 0.8f);
    // The cockroach is set down right over the hole and falls into the soup.
    Cockroaches()[0]->SetPosition(WithY(RM::holePos, 0.5f));
    RunFor(1);
    ExpectSoupColor(RM::soup->badColor);
    Serve();
    EXPECT_TRUE(Spits());
}

TEST_F(SoupKitchen, CockroachesThatAreGoneMakeRoomForMore) {
    const auto spawnFive = [&] {
        for (int i = 0; i < 5; ++i)
            Kitchen().SpawnCockroach();
        RunFor(2);
    };
    spawnFive();
    const std::vector<Ref<SceneObject>> first = Cockroaches();
    // Five were asked for, but no more than three live at a time.
    ASSERT_EQ(first.size(), 3u);

    first[0]->Destroy();
    // One is destroyed and one is far below the floor. Both count as gone, so two new ones join
    // the survivor and make three again.
    first[1]->SetPosition({0, -20, 0});
    spawnFive();
    EXPECT_FALSE(first[1]);
    EXPECT_TRUE(first[2]);
    EXPECT_EQ(Cockroaches().size(), 3u);
}

TEST_F(SoupKitchen, ACockroachWithNowhereToComeUpIsSkipped) {
    Kitchen().cockroachSpawnPositions = {Ref<SceneObject>(Named("Crack")), Ref<SceneObject>()};
    // Twenty calls give the missing position plenty of chances to come up, while the limit of
    // three still holds.
    for (int i = 0; i < 20; ++i)
        Kitchen().SpawnCockroach();
    RunFor(2);
    EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr("spawn position 1 is missing")));
    EXPECT_EQ(Cockroaches().size(), 3u) << "those with a place still come up";

    Kitchen().cockroachSpawnPositions.clear();
    // One is removed first. At the full three, the limit might end the call before a place is even
    // sought.
    Cockroaches()[0]->Destroy();
    Kitchen().SpawnCockroach();
    RunFor(2);
    EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr("nowhere to put one")));
    EXPECT_EQ(Cockroaches().size(), 2u);
}

TEST_F(SoupKitchen, TheStoveAndTheWindowFollowTheirSwitches) {
    const auto window = [] { return Named<Renderer>("Window").CurrentMaterial().GetColor(); };
    const float blue = window().b;
    Kitchen().SetStovetopLoop(true);
    // Switching on twice must still be undone by the single switch off below, so the calls are not
    // counted.
    Kitchen().SetStovetopLoop(true);
    Kitchen().SetWindowAlpha(false);
    RunFor(3);
    EXPECT_TRUE(Audio::IsPlaying("Stovetop Loop"));
    EXPECT_NEAR(window().a, 0.05f, 0.01f);
    // The comparison is exact, because the fade may change the alpha but not the blue.
    EXPECT_EQ(window().b, blue);

    Kitchen().SetStovetopLoop(false);
    EXPECT_FALSE(Audio::IsPlaying("Stovetop Loop"));
}

} // namespace
