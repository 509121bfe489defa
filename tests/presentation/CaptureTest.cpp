#include "platform/input/Input.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shader.h"
#include "platform/text/StyledText.h"
#include "presentation/StageTest.h"
#include "presentation/capture/MeshBaker.h"
#include "presentation/capture/NewsroomTrailerManager.h"

class CaptureRigs : public StageTest {
protected:
    void Press(KeyCode key) {
        Input::Send(InputEvent::Key(key, true));
        Input::Send(InputEvent::Key(key, false));
        RunFrames(2);
    }
};

TEST_F(CaptureRigs, TheNewsroomStepsRoundItsShots) {
    OpenStage();
    Named("Director").Add<NewsroomTrailerManager>().cameras = Director().GetCameras();
    const std::pair<KeyCode, const char*> steps[] = {
        {KeyCode::Period, "Side"}, {KeyCode::Period, "Behind"}, {KeyCode::Period, "Front"}, {KeyCode::Comma, "Behind"}};
    for (const auto& [key, shot] : steps) {
        Press(key);
        EXPECT_EQ(Director().GetLastBTC(), Ref(Shot(shot))) << shot;
    }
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
    ASSERT_EQ(Named("Baked").ChildCount(), 2);
    EXPECT_THAT(PlaceOf("Two(Clone)"), IsAt({2, 0, 0}));
    EXPECT_FALSE(Named("Two").IsActive());
    EXPECT_EQ(baker.Pallete.size(), 1);

    baker.ChangeOnlyTargetShader();
    EXPECT_EQ(Named<Renderer>("Two(Clone)").CurrentMaterial().GetShader().Name(), "Unlit");
}
