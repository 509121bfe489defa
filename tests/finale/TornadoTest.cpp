#include "finale/tornado/Tornado.h"
#include "finale/tornado/TornadoDestructable.h"
#include "finale/tornado/TornadoEffect.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/forces/ForceGenerator.h"
#include "platform/system/AchievementService.h"
#include "support/LevelTest.h"

namespace {

using TornadoFinale = LevelTest;

struct Store : AchievementService {
    void Unlock(std::string_view id) override { unlocked += id; }
    void Clear(std::string_view) override {}
    std::string unlocked;
};

std::string Unlocked() {
    return static_cast<Store*>(AchievementService::Installed())->unlocked;
}

/// The real tornado, four rotors around the hole, and `scenery` below them.
constexpr const char* ROTORS = R"(
    - {use: TornadoHolder, Tornado: {onCompleteEvent: Done.SetActive(false)}}
    - {name: Done}
    - {use: Test/Cube, name: Rotor1, tag: tornado, at: [3, 0, 0]}
    - {use: Test/Cube, name: Rotor2, tag: tornado, at: [-3, 0, 0]}
    - {use: Test/Cube, name: Rotor3, tag: tornado, at: [3, 0, 4]}
    - {use: Test/Cube, name: Rotor4, tag: tornado, at: [-3, 0, 4]}
)";

TEST_F(TornadoFinale, RotorsRaiseTheTrailAndTheFourthStartsItWhichWithNothingToBreakIsWonAtOnce) {
    AchievementService::Install(std::make_unique<Store>());
    LoadLevel(ROTORS);
    const TornadoEffect& trail = Named<TornadoEffect>("TornadoHolder/Trail");
    EXPECT_FALSE(trail.GetTrailIsActive());
    for (const auto& [rotor, amount] : {std::pair{"Rotor1", 0.823f}, {"Rotor2", 0.85f}, {"Rotor3", 0.85f}}) {
        ASSERT_TRUE(Swallow(rotor));
        EXPECT_TRUE(trail.GetTrailIsActive()) << rotor;
        EXPECT_NEAR(trail.GetAmount(), amount, 0.001f) << rotor;
        EXPECT_FALSE(RM::tornado->GetActivated());
    }
    // The trail stands as a straight column over the hole: 20 nodes, 0.625 apart.
    ASSERT_EQ(trail.GetNodes().size(), 20u);
    EXPECT_NEAR(trail.GetNodes().back().position.y - trail.GetNodes().front().position.y, 19 * 0.625f, 0.05f);
    EXPECT_TRUE(Named("Done").IsActive());

    // No scenery counts, so both stages are over in the frame it starts.
    ASSERT_TRUE(Swallow("Rotor4"));
    EXPECT_FALSE(RM::tornado->GetActivated());
    EXPECT_FALSE(Named("Done").IsActive());
    EXPECT_EQ(Unlocked(), "WIN_BOSS_FIGHT");
    EXPECT_FALSE(Named("TornadoHolder/Swirl").Get<ForceGenerator>()->IsEnabled());

    // It never starts again.
    RM::tornado->StartTornadoSequence();
    RunFrames();
    EXPECT_FALSE(RM::tornado->GetActivated());
    EXPECT_EQ(Unlocked(), "WIN_BOSS_FIGHT");
}
} // namespace
