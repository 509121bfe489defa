/*
 * Runs particle systems loaded from small scenes and checks how many particles live, when playing
 * ends and what gets drawn. The first three tests advance a world by time and read counts and
 * bounds, while the last draws a picture and reads its pixels and draw calls.
 */
#include "platform/particles/ParticleSystem.h"

#include "platform/render/PictureTest.h"

namespace {

using Particles = WorldTest;
using DrawnParticles = PictureTest;

TEST_F(Particles, TheRateHoldsAtAnyFrameRateAndStoppingLetsThemLiveOn) {
    for (const float rate : {20.0f, 144.0f}) {
        fps = rate;
        Load("- {name: Smoke, ParticleSystem: {rate: 10, lifetime: 3}}");
        auto& smoke = Named<ParticleSystem>("Smoke");
        RunFor(2);
        smoke.Stop();
        RunFor(0.5f);
        // Stopping ends emission only: 2 s at 10 a second leave about 20, the oldest now 2.5 s old
        // out of 3.
        EXPECT_FALSE(smoke.IsPlaying());
        EXPECT_NEAR(smoke.ParticleCount(), 20, 1);
        RunFor(2.6f);
        EXPECT_EQ(smoke.ParticleCount(), 0);
    }
}

TEST_F(Particles, ASingleCyclePlaysWithItsChildrenUntilTheLastParticleHasGone) {
    Load(R"(
- name: Bang
  ParticleSystem: {burst: 50, maxParticles: 30, looping: false, playOnEnable: false, duration: 0.2, lifetime: 1}
  children: [{name: Sparks, ParticleSystem: {burst: 4, playOnEnable: false}}]
)");
    auto& bang = Named<ParticleSystem>("Bang");
    EXPECT_FALSE(bang.IsPlaying());
    bang.Play();
    RunFor(0.8f);
    // The 0.2 s cycle is over, yet particles that live for 1 s still count as playing.
    EXPECT_TRUE(bang.IsPlaying());
    EXPECT_EQ(bang.ParticleCount(), 30);
    EXPECT_EQ(Named<ParticleSystem>("Sparks").ParticleCount(), 4);
    RunFor(0.4f);
    EXPECT_FALSE(bang.IsPlaying());
}

TEST_F(Particles, TheyStayWhereTheyWereEmittedAndMoveInAPauseOnlyWhenSimulated) {
    Load("- {name: Puff, at: [5, 0, 0], ParticleSystem: {angle: 0, speed: 2}}");
    auto& puff = Named<ParticleSystem>("Puff");
    Time::SetScale(0);
    puff.Emit(1);
    puff.Owner().SetPosition({-5, 0, 0});
    RunFor(1);
    puff.Simulate(0.5f);
    // At scale 0 only Simulate moves the particle: 2 units/s for 0.5 s is 1 up.
    EXPECT_LT(Distance(puff.WorldBounds().center, Vector3(5, 1, 0)), 1e-3f);
}

TEST_F(DrawnParticles, ASystemIsOneDrawCallInItsColours) {
    Load(R"(
- {at: [10, 0, 0], turn: -90, Camera: {orthographic: true, clear: Color}}
- {ParticleSystem: {burst: 20, speed: 0, size: 4, startColor: "#ffff00", colorOverLife: ["#ff00ff"]}}
)");
    // Both colours multiply: yellow (1, 1, 0) times magenta (1, 0, 1) leaves red.
    EXPECT_THAT(Pixel(60, 50), Shows(Color::RED));
    EXPECT_THAT(Pixel(68, 68), Shows(Color::BLACK));
    EXPECT_EQ(Graphics::Stats().drawCalls, 1);
}

} // namespace
