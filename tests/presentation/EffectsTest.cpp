/*
 * Tests effects that move, fade or shine: dust, shadows, smoke, ropes, soft bodies, stains and
 * lights. A test loads a small scene from text, runs it for a set time and compares the outcome
 * with values worked out beforehand, with a tolerance where something is caught in motion. Some of
 * the objects looked up by name, such as a shadow or SquashHolder, are made at run time. A Ref is
 * held to an object that is expected to vanish, because it turns false then.
 */
#include "core/Globals.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Environment.h"
#include "platform/render/Light.h"
#include "platform/render/materials/Material.h"
#include "platform/render/renderers/LineRenderer.h"
#include "presentation/StageTest.h"
#include "presentation/effects/FakeShadow.h"
#include "presentation/effects/InvisibleCollider.h"
#include "presentation/effects/SmokeTrail.h"
#include "presentation/light/IndicatorLight.h"
#include "presentation/light/LightBeam.h"
#include "presentation/light/LightManager.h"

using testing::AllOf, testing::ElementsAre, testing::Gt, testing::HasSubstr, testing::IsEmpty, testing::Lt;

using Effects = StageTest;

TEST_F(Effects, OnlyAHardLandingRaisesDustAndABlowIsSizedByTheSmallerThing) {
    OpenStage();
    Scenes::Load("particles", LoadMode::Additive);
    Add(R"(
- {name: Soft, use: Stage/Crate, at: [-3, 0.5, -3], RigidbodyImpactHandler: {}}
- {name: Hard, use: Stage/Crate, at: [-3, 3, 0], RigidbodyImpactHandler: {}}
- {name: Big, use: Stage/Crate, at: [2, 8, -2], scale: 3, RigidbodyImpactHandler: {}}
)");
    ASSERT_TRUE(RunUntil([] { return Named<ParticleSystem>("Dust Puff").ParticleCount() > 0; }));
    // Hard falls from 3, while Soft starts at 0.5. A puff raised by Soft would lie 3 units away in
    // z, far outside the 0.8 allowed.
    EXPECT_THAT(PlaceOf("Dust Puff"), IsWithin(0.8f, Vector3(-3, 0.125f, 0)));
    EXPECT_NEAR(Named("Dust Puff").LocalScale().x, 1.41f, 0.05f);

    ASSERT_TRUE(RunUntil([] { return Named<ParticleSystem>("Impact").ParticleCount() > 0; }));
    // Big has a scale of 3, yet the size is the same 1.41 as for the puff of the plain crate. In
    // proportion to Big it would be about 4.2.
    EXPECT_NEAR(Named("Impact").LocalScale().x, 1.41f, 0.1f);
}

TEST_F(Effects, AShadowLiesBelowItsObjectWhileThatIsNearTheGround) {
    Load("- {name: Kite, at: [1, 10, 2], FakeShadow: {shadowScale: 2}}");
    const Ref<Renderer> blob = Named<Renderer>("Shadows/shadow_Kite");
    // The shadow grows by a hundredth of the height, to 2.1 at 10 and 2.33 at 33, even while it is
    // hidden. A height of exactly 0 still shows it.
    for (const auto& [height, shown] : {std::pair{10.0f, true}, {33.0f, false}, {0.0f, true}, {-0.1f, false}}) {
        Named("Kite").SetPosition({1, height, 2});
        RunFor(6);
        EXPECT_EQ(blob->IsEnabled(), shown) << height;
        EXPECT_THAT(blob->Owner().Position(), IsAt({1, 0, 2}));
        EXPECT_NEAR(blob->Owner().LocalScale().x, 2 + std::abs(height) / 100, 0.001f);
    }

    // The loop ended at -0.1, where the shadow is hidden anyway. At 0 it shows again, so that its
    // vanishing below can be put down to the global switch.
    Named("Kite").SetPosition(Vec3::ZERO);
    RunFor(1);
    Globals::enableShadows = false;
    RunFor(0.1f);
    EXPECT_FALSE(blob->IsEnabled());
    Named<FakeShadow>("Kite").RemoveShadow();
    RunFrames(2);
    EXPECT_FALSE(blob);
}

TEST_F(Effects, SmokeStandsOnItsSourceAndGoesOutBelowTheGround) {
    Load(R"(
- {name: Log, model: stage_crate, at: [30, 1, 0]}
- {use: Particles/Smoke Trail, SmokeTrail: {followsTransform: Log, windDirection: 0}}
)");
    const LineRenderer& line = Named<LineRenderer>("LineHolder");
    RunFor(1);
    EXPECT_NEAR(line.PropertyBlock().GetFloat("_Amount"), 0.5f, 0.03f);
    RunFor(6);
    EXPECT_THAT(line.positions.front(), IsAt(PlaceOf("Log")));
    // The expected height follows the line's own width: a width of 4 would give 7 * 2 * 19 / 20 =
    // 13.3. The column stands upright, so its top keeps Log's x of 30 and adds this height to
    // Log's y of 1.
    const float height = 7 * (line.startWidth / 4 + 1) * 19 / 20;
    EXPECT_THAT(line.positions.back(), IsWithin(0.1f, Vector3(30, 1 + height, 0)));

    Named("Log").Translate({100, 0, 0});
    RunFrames();
    EXPECT_LT(Distance(line.positions[0], line.positions[1]), 5) << "a fast source drags its column along";

    Named("Log").SetPosition(Vec3::DOWN);
    RunFor(2.1f);
    EXPECT_FALSE(line.IsEnabled());
    EXPECT_EQ(Named<ParticleSystem>("Flames").ParticleCount(), 0);
}

TEST_F(Effects, ARopeSagsByHalfItsSlackAndOutlivesWhatItHolds) {
    Load(R"(
- {name: Post, at: [0, 5, 0], LineRenderer: {}, SimpleRope: {startPoint: self, endPoint: Hook, ropeLength: 6, lineVertices: 9}}
- {name: Hook, at: [2, 5, 0]}
)");
    const LineRenderer& line = Named<LineRenderer>("Post");
    RunFor(2);
    // Index 4 is the middle of the nine points. The span is 2 and the rope 6, so the slack is 4
    // and the middle hangs 2 below the ends, at 3.
    EXPECT_THAT(line.positions[4], IsAt({1, 3, 0}));
    Named("Hook").SetPosition({8, 5, 0});
    RunFor(2);
    // The span of 8 is now longer than the rope. There is no slack, and the rope runs straight
    // instead of bending upwards by a negative sag.
    EXPECT_THAT(line.positions[4], IsAt({4, 5, 0}));
    Named("Hook").Destroy();
    RunFrames(2);
    EXPECT_THAT(line.positions, IsEmpty());
}

TEST_F(Effects, SoftThingsStretchAndLagAsTheyFall) {
    Load(R"(
- name: Bag
  at: [50, 0, 0]
  Rigidbody: {useGravity: false}
  FauxSquashStretch: {meshTransform: Skin, velocityRange: [1, 25], keepChildrenUpright: true}
  FlourBag: {jointRoot: self, topJoint: Top, bottomJoint: Bottom}
  children: [{name: Skin, children: [{name: Tag}]}, {name: Top, at: [0, 1, 0]}, {name: Bottom}]
)");
    EXPECT_THAT(PlaceOf("Top"), IsAt({50, 1, 0}));
    RunFor(2);
    // The width gains what the height loses: 1 + 0.1225 against 1 - 0.1225 at rest. The fall turns
    // this round, to 0.65 wide and 1.35 high.
    EXPECT_THAT(Named("SquashHolder").LocalScale(), IsAt({1.1225f, 0.8775f, 1.1225f}));
    Named<Rigidbody>("Bag").useGravity = true;
    RunFor(2);
    EXPECT_THAT(Named("SquashHolder").LocalScale(), IsAt({0.65f, 1.35f, 0.65f}));
    // Top began 1 above Bag and trails behind it in the fall, so the gap widens, but only within
    // bounds.
    EXPECT_THAT(Named("Top").LocalPosition().y, AllOf(Gt(1.3f), Lt(2.1f)));
    EXPECT_LT(Angle(Named("Tag").Rotation(), Quaternion()), 0.1f);
}

TEST_F(Effects, MarkersAreToldApartByTheirMaterialAndHidden) {
    Load(R"(
- {name: Tripwire, MeshRenderer: {mesh: stage_crate, material: DebugTrigger}}
- {name: Plain, MeshRenderer: stage_crate, InvisibleCollider: {}}
)");
    // Tripwire has no InvisibleCollider in the scene text. It is recognised by its DebugTrigger
    // material, which also makes it one of the triggers that SetAll shows below.
    InvisibleCollider::SetupComponentsInScene();
    EXPECT_FALSE(Named<Renderer>("Tripwire").IsEnabled());
    RunFrames();
    InvisibleCollider::SetAll(InvisibleCollider::Type::Trigger, true);
    EXPECT_TRUE(Named<Renderer>("Tripwire").IsEnabled());
    EXPECT_FALSE(Named<Renderer>("Plain").IsEnabled());

    Named<InvisibleCollider>("Plain").UpdateType();
    // The material of a plain crate stands for no type, so UpdateType logs an error with the
    // object's name.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("proper material? Plain")));
}

TEST_F(Effects, SpotsTakeAColourSpreadAndGo) {
    // The set holds a single colour, so the random choice can only be red.
    Load("- {name: Spot, QuadRenderer: {}, RainDamp: {}, RandomColor: {colorSet: {colors: ['#f00']}}}");
    const Ref<Renderer> spot = Named<Renderer>("Spot");
    RunFor(2.9f);
    EXPECT_EQ(spot->PropertyBlock().GetColor(), Color::RED);
    EXPECT_NEAR(spot->Owner().LocalScale().x, 17, 0.5f);
    RunFor(0.2f);
    EXPECT_FALSE(spot);
}

class Moods : public WorldTest {
protected:
    using LightType = LightManager::LightType;
    using FogType = LightManager::FogType;

    // Off is green, a colour that no test expects, so it would be noticed if it were applied. Dim
    // names no sky, and there is no fog profile for a tornado; the tests rely on both gaps.
    Moods() {
        Load(R"(
- {name: Sky, QuadRenderer: {color: "#00f"}}
- LightManager:
    startSetting: Sunset
    startFog: Office
    skyRenderers: Sky
    lightProfiles:
      - {type: Off, lightColor: "#0f0"}
      - {type: Dim, lightColor: "#000"}
      - {type: Sunset, lightColor: "#f00", changeSkyColor: true, skyColor: "#f00"}
    fogProfiles: [{type: Office, fogDistance: [10, 20]}, {type: Night, fogDistance: [50, 60]}]
)");
    }

    static const Atmosphere& Air() { return Environment::Current(); }
    static Color Sky() { return Named<Renderer>("Sky").CurrentMaterial().GetColor(); }
};

TEST_F(Moods, BlendsEaseOutAndArriveExactly) {
    EXPECT_EQ(Sky(), Color::RED);
    RM::lightManager->SetAmbientColor(LightType::Dim, true, 2);
    RM::lightManager->SetFog(FogType::Night, true, 2);
    RunFor(1);
    // Halfway through the time, easing out has covered 1 - 0.5 * 0.5 = 0.75 of the way. Red has
    // gone from 1 to 0.25, and the start of the fog from 10 to 10 + 40 * 0.75 = 40.
    EXPECT_NEAR(Air().ambientLight.r, 0.25f, 0.02f);
    EXPECT_NEAR(Air().fogStart, 40, 0.7f);
    RunFor(1.1f);
    EXPECT_EQ(Air().ambientLight, Color::BLACK);
    EXPECT_EQ(Air().fogEnd, 60);
    EXPECT_EQ(Sky(), Color::BLUE) << "a profile without a sky brings back the first one";
}

TEST_F(Moods, OffDoesNothingNoTimeIsAtOnceAndAMissingFogClearsTheAir) {
    RM::lightManager->SetAmbientOff(false);
    RM::lightManager->SetAmbientFull(false);
    RM::lightManager->SetFog(FogType::Off, false, 0);
    EXPECT_EQ(Air().ambientLight, Color::RED);
    EXPECT_TRUE(Air().fog);

    RM::lightManager->SetFog(FogType::Night, true, 0);
    // No frame has run, so a blend time of 0 must take effect within the call itself.
    EXPECT_EQ(Air().fogStart, 50);
    RM::lightManager->SetFogTornado();
    EXPECT_FALSE(Air().fog);
}

TEST_F(Effects, LampsGlareGlideFlickerAndFade) {
    Load(R"(
- {name: Eye, at: [0, 0, -10]}
- {name: Lamp, LightHalo: {quad: Glare}, children: [{name: Glare, QuadRenderer: {material: Glow}}]}
- {name: Signal, MeshRenderer: stage_crate, IndicatorLight: {}}
- {name: Candle, Light: {}, LightFlicker: {_light: self, baseRange: 5}}
- {name: Dusk, QuadRenderer: {}, SunFade: {sun: Sun}}
- {name: Sun, at: [0, -4, 0]}
)");
    const auto glare = [] { return Named<Renderer>("Glare").PropertyBlock().GetFloat("_Alpha"); };
    // The glare depends on where the camera is, so Eye must be the camera before the time runs.
    RM::SetCamera(Named("Eye"));
    Named<IndicatorLight>("Signal").SetTargetColor(2);
    // After PI / 2 seconds a sine of the time is at its peak of 1, which fits Candle's range of 5
    // + 1 = 6.
    RunFor(PI / 2);
    EXPECT_GT(glare(), 0.99f);
    EXPECT_GT(Named<Renderer>("Signal").CurrentMaterial().GetColor().r, 0.99f);
    EXPECT_NEAR(Named<Light>("Candle").range, 6, 0.01f);
    EXPECT_FLOAT_EQ(Named<Renderer>("Dusk").CurrentMaterial().GetColor().a, 0.5f);

    Named("Eye").SetPosition({10, 0, 0});
    RunFrames();
    EXPECT_LT(glare(), 0.01f);
    // Eye is now on the +x side, so the quad's forward points away from it, along the line of
    // sight to Lamp.
    EXPECT_THAT(Named("Glare").Forward(), IsAt(Vec3::LEFT));
}

// The office switches only its lamps; each lamp's shaft of light must come and go with it.
TEST_F(Effects, ALampsShaftShowsOnlyWhileTheLampShines) {
    // The beams differ in where their light comes from: Shaft has it on its parent, Glint names
    // Far, and Loose has neither, so it alone is warned about.
    Load(R"(
- {name: Lamp, Light: {type: Spot}, children: [{name: Shaft, model: test_plank, LightBeam: {}}]}
- {name: Far, Light: {type: Spot}}
- {name: Glint, model: test_plank, LightBeam: {light: Far}}
- {name: Loose, model: test_plank, LightBeam: {}}
)");
    RunFrames();
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Loose")));
    Light& lamp = Named<Light>("Lamp");
    const Renderer& shaft = Named<Renderer>("Lamp/Shaft");
    // A shaft needs its light both enabled and above zero intensity; 2 and 1 show it alike. Each
    // row sets both values, and the dark rows come first, so the shaft also has to come back.
    for (const auto& [enabled, intensity, shown] :
         {std::tuple{false, 1.0f, false}, {true, 0.0f, false}, {true, 2.0f, true}, {true, 1.0f, true}}) {
        lamp.SetEnabled(enabled);
        lamp.intensity = intensity;
        RunFrames();
        EXPECT_EQ(shaft.IsEnabled(), shown) << enabled << " " << intensity;
    }
    EXPECT_TRUE(Named<Renderer>("Glint").IsEnabled());
    Named("Far").SetActive(false);
    RunFrames();
    EXPECT_FALSE(Named<Renderer>("Glint").IsEnabled()) << "a light on an object switched off shines no more";
}
