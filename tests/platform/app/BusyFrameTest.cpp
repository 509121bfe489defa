/*
 * Runs a scene full of moving, drawn and sounding parts until it has settled, then checks that
 * further frames call `new` no more. Busybody keeps routines, repeating calls, a tween and an
 * animator callback going, and most of these end in Beat, whose count proves that they ran. Frames
 * without drawing are measured first, by the full count, then drawn ones, by the count that leaves
 * out libraries.
 */
#include "platform/animation/Animator.h"
#include "platform/animation/Tween.h"
#include "platform/app/Allocations.h"
#include "platform/input/Input.h"
#include "platform/render/PictureTest.h"
#include "platform/scene/Register.h"

namespace {

/// Keeps everything going that a game leaves running from frame to frame.
class Busybody final : public Component {
public:
    int beats = 0;

    void Beat() { ++beats; }

private:
    Routine Pulse() {
        for (;;) {
            // Each round waits in three different ways, so a wait of any of these kinds that
            // allocated would show in the test.
            co_await PhysicsStep();
            co_await Seconds(0.1f);
            co_await EndOfFrame();
            Owner().Send("Beat");
        }
    }
    void OnStart() override {
        StartRoutine(Pulse());
        CallRepeating("Beat", 0, 0.1f);
        Tween::MoveBy(Owner(), {3, 0, 0}, 0.5f).Eased(EaseType::Linear).PingPong();
        Get<Animator>()->onGoalPass.Subscribe(*this, [this] { Beat(); });
    }
};
REGISTER_COMPONENT(Busybody, OPERATIONS(Beat));

constexpr const char* SCENE = R"(
- {name: Eye, tag: MainCamera, at: [0, 6, -12], turn: [25, 0, 0], Camera: {}, DepthOfField: {}, Letterbox: {}}
- {QuadRenderer: {size: 30, facing: Up, material: Ground}, GroundOpening: {}, Light: {}, Environment: {fog: true}}
- name: Walker
  Animator: busy
  Busybody: {}
  TrailRenderer: {time: 0.5}
  ParticleSystem: {rate: 100, maxParticles: 20}
  AudioSource: {clip: Fuse, loop: true, playOnEnable: true}
  children: [{name: Head, model: picture_cube, AimSolver: {target: Eye}}]
- {LineRenderer: {positions: [[0, 1, 0], [1, 2, 0], [2, 1, 0]], cornerVertices: 3}}
- {Spline: {points: [[0, 0, 0], [1, 2, 0], [0, 4, 0]]}, SplineTube: {}}
- {CanvasGroup: {alpha: 0.5}, CanvasButton: {size: 100}, StyledText: {text: "<w>Waving</w> and still"}})";

using BusyFrame = PictureTest;

TEST_F(BusyFrame, AllocatesNothingWhetherDrawnOrNot) {
    Content::AddFile("animations/busy.animation",
                     "animation busy\n  clip Idle .5 loop\n    Head turn.x wave 20\n    event 0 Beat\n");
    Load(SCENE);
    Input::Send(InputEvent::MouseMove({50, 50}));
    const auto runDrawing = [&](int frames) {
        for (; frames > 0; --frames) {
            RunFrames();
            Graphics::Draw();
        }
    };
    // These frames come before the first count, so that what is set up once or grows to its
    // working size is not held against the later ones.
    runDrawing(90);

    const std::size_t before = Allocations::Count();
    RunFrames(60);
    EXPECT_EQ(Allocations::Count(), before);

    const std::size_t beforeDrawing = Allocations::CountOutsideLibraries();
    runDrawing(60);
    EXPECT_EQ(Allocations::CountOutsideLibraries(), beforeDrawing);
    // A counter stuck at 0 would pass both comparisons above.
    EXPECT_GT(beforeDrawing, 0u);
    // The test runs 90 + 60 + 60 = 210 frames, or 3.5 seconds at 60 a second. The call every 0.1
    // seconds gives only about 35 beats of these, so passing 200 takes the animator's callback as
    // well.
    EXPECT_GT(Named<Busybody>("Walker").beats, 200);
    EXPECT_GT(Graphics::Stats().drawCalls, 10);
}

} // namespace
