/*
 * Tests the camera and promotion rigs mainly by working them as a person would: keys and buttons
 * go in through Input, frames run, and the objects of the scene are read back. Scenes come from
 * text in which objects refer to one another by name. State carries over from one press to the
 * next within a test, so the order of the presses is part of what is expected. The mesh baker is
 * called directly instead.
 */
#include "creatures/head/HeadLookAt.h"
#include "platform/input/Input.h"
#include "platform/render/materials/Material.h"
#include "platform/render/materials/Shader.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/text/StyledText.h"
#include "presentation/StageTest.h"
#include "presentation/capture/MeshBaker.h"
#include "presentation/capture/NewsroomTrailerManager.h"
#include "props/drones/QuadcopterBehavior.h"

class CaptureRigs : public StageTest {
protected:
    // Both events are sent before a frame runs, and the two frames then let the rig act before the
    // caller checks anything.
    void Press(KeyCode key) {
        Input::Send(InputEvent::Key(key, true));
        Input::Send(InputEvent::Key(key, false));
        RunFrames(2);
    }
};

TEST_F(CaptureRigs, TheNewsroomStepsRoundItsShots) {
    OpenStage();
    Named("Director").Add<NewsroomTrailerManager>().cameras = Director().GetCameras();
    // Each step starts from the shot that the last one left. Period goes to Side, Behind and
    // Front, and Comma then goes from Front back to Behind, so the list wraps round both ways.
    const std::pair<KeyCode, const char*> steps[] = {
        {KeyCode::Period, "Side"}, {KeyCode::Period, "Behind"}, {KeyCode::Period, "Front"}, {KeyCode::Comma, "Behind"}};
    for (const auto& [key, shot] : steps) {
        Press(key);
        EXPECT_EQ(Director().GetLastBTC(), Ref(Shot(shot))) << shot;
    }
}

TEST_F(CaptureRigs, TheNewsroomsKeysTurnHeadsOpenTheHoleAndFireItsAction) {
    LoadScene("camera_level");
    Add(R"(
- {name: Host, HeadLookAt: {headJoint: self}}
- {name: Guest, HeadLookAt: {headJoint: self}}
- {name: Lures, children: [{name: Screen}, {name: AtGuest}, {name: AtHost}, {name: Handset}]}
- {use: Flying/Drone, at: [-4, 0, 4]}
- name: Newsroom
  TeleportHole: {destination: [2, 0, 2]}
  NewsroomTrailerManager:
    {headLookAtRaccoon: Host, headLookAtGuest: Guest, lookTargetTV: Screen, lookTargetGuest: AtGuest,
     lookTargetRaccoon: AtHost, lookTargetPhone: Handset, startTeleport: self, resetRot: self, quadcopter: Drone/Body}
)");
    // Gives the active lures as "name:tag " in child order, then one "hole " for each head that
    // looks at the hole. A lone "hole " does not tell which head it is.
    const auto watched = [] {
        std::string text;
        for (const Ref<SceneObject> lure : Named("Lures").Children())
            text += lure->IsActive() ? fmt::format("{}:{} ", lure->Name(), lure->Tag()) : "";
        for (const char* head : {"Host", "Guest"})
            text += Named<HeadLookAt>(head).lookAtHole ? "hole " : "";
        return text;
    };
    // Alpha8, 9 and 0 steer the "cloud" lure and Alpha4, 5 and 6 the "fly" one, without disturbing
    // each other: Alpha0 trades AtGuest:cloud for a "hole " while Handset:fly stays.
    const std::pair<KeyCode, const char*> steps[] = {{KeyCode::Alpha8, "Screen:cloud "},
                                                     {KeyCode::Alpha9, "AtGuest:cloud "},
                                                     {KeyCode::Alpha4, "AtGuest:cloud Handset:fly "},
                                                     {KeyCode::Alpha0, "Handset:fly hole "},
                                                     {KeyCode::Alpha5, "AtHost:fly hole "},
                                                     {KeyCode::Alpha6, "hole hole "}};
    for (const auto& [key, wanted] : steps) {
        Press(key);
        EXPECT_EQ(watched(), wanted);
    }

    Press(KeyCode::Return);
    ASSERT_TRUE(RunUntil([] { return RM::levelSettings->GetIsPlaying(); }));
    Input::Send(InputEvent::GamepadConnected(0));
    using enum NewsroomTrailerManager::ButtonAction;
    for (const auto action : {TeleportHole, ResetRotation, BlowUpQuadcopter}) {
        Named<NewsroomTrailerManager>("Newsroom").bAction = action;
        // The 0 releases the button, so that the next action starts with a fresh press.
        for (const float value : {1.0f, 0.0f}) {
            Input::Send(InputEvent::GamepadButton(0, GamepadControl::Action3, value));
            RunFor(0.2f);
        }
    }
    EXPECT_THAT(WithY(RM::holePos, 0), IsAt({2, 0, 2}));
    EXPECT_NEAR(Named("Newsroom").EulerAngles().y, 230, 0.1f);
    EXPECT_FALSE(Named<QuadcopterBehavior>("Drone/Body").isPowered);
}

TEST_F(CaptureRigs, ThePuppetCoughsAndChangesPoseAndShot) {
    Load(R"(
- name: Head
  HeadLookAt: {headJoint: self}
  ShakyCam: {}
  PromoStreamerAnimator:
    raccoonHeadLookAt: self
    raccoonShakyCam: self
    nellAnimations: [Sitting, Waving]
    shots: [{objects: [Desk, Lamp]}, {objects: Desk}]
- {children: [{name: Sitting}, {name: Waving}, {name: Desk}, {name: Lamp}]}
)");
    Press(KeyCode::S);
    EXPECT_NE(PlaceOf("Head"), Vec3::ZERO);
    Press(KeyCode::W);
    EXPECT_EQ(PlaceOf("Head"), Vec3::ZERO);

    Press(KeyCode::Space);
    Press(KeyCode::Z);
    // Desk is in both shots and Lamp only in the first, so the change of shot must hide Lamp and
    // yet leave Desk on.
    for (const auto& [name, shown] : {std::pair{"Sitting", false}, {"Waving", true}, {"Desk", true}, {"Lamp", false}})
        EXPECT_EQ(Named(name).IsActive(), shown) << name;
}

TEST_F(CaptureRigs, TheTurntableShowsEachPropInTurn) {
    Load(R"(
- name: Table
  Camera: {}
  StyledText: {}
  PropPromoManager: {cam: self, holder: self, stm: self, pallet: [{name: BLUE, color: "#00f"}]}
  children:
    - {name: Mug, PropPromo: {title: Mug}}
    - {name: Boot, PropPromo: {title: Boot, colorValue: BLUE}}
)");
    Press(KeyCode::Space);
    RunFor(1.5f);
    EXPECT_FALSE(Named("Boot").IsActive());
    EXPECT_GT(Named("Table").EulerAngles().y, 45);
    RunFor(5);
    EXPECT_FALSE(Named("Mug").IsActive());
    EXPECT_EQ(Named<StyledText>("Table").text, "Boot");
    // Boot's colorValue is looked up by name in the pallet, where BLUE stands for #00f.
    EXPECT_EQ(Named<Camera>("Table").backgroundColor, Color::BLUE);
}

TEST_F(CaptureRigs, TheBakerGathersTheMeshesOfOneShader) {
    Load(R"(
- {name: Baked, children: [{name: Stale}]}
- name: Set
  scale: 2
  MeshBaker: {Parent: Baked, ShaderTarget: Lit, ShaderNew: Unlit, DisableAll: true}
  children:
    - {name: One, MeshRenderer: stage_crate}
    - {name: Two, at: [1, 0, 0], MeshRenderer: stage_crate}
    - {name: Flat, MeshRenderer: {mesh: stage_crate, material: Unlit}}
)");
    MeshBaker& baker = Named<MeshBaker>("Set");
    baker.Group();
    // Stale has been cleared out and Flat passed over for its Unlit shader; with either of them
    // there would be 3.
    ASSERT_EQ(Named("Baked").ChildCount(), 2);
    // The clone keeps its place in the world: 1 along x inside Set, which has a scale of 2, is 2
    // outside it.
    EXPECT_THAT(PlaceOf("Two(Clone)"), IsAt({2, 0, 0}));
    EXPECT_FALSE(Named("Two").IsActive());
    EXPECT_EQ(baker.Pallete.size(), 1);

    // This changes the clones, so Group has to come first.
    baker.ChangeOnlyTargetShader();
    EXPECT_EQ(Named<Renderer>("Two(Clone)").CurrentMaterial().GetShader().Name(), "Unlit");
}
