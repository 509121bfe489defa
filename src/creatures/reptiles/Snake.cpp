/*
 * Picks, once per physics step, how the joints are driven: a coil with a rattling tail, a
 * travelling wave, or no bend while the snake is limp. The alert ends the coil by throwing the
 * head up, and a limp snake slithers as soon as its head is grounded and no roll is under way. A
 * head that turns upside down starts a routine that rolls the limp body upright. A change of mode
 * within a step takes effect in the next one.
 */
#include "creatures/reptiles/Snake.h"

#include "core/RM.h"
#include "creatures/Behaviors.h"
#include "creatures/ai/AIBehavior.h"
#include "levels/ranger/Searchlight.h"
#include "platform/audio/Audio.h"
#include "platform/math/Random.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/joints/ConfigurableJoint.h"
#include "platform/scene/Register.h"
#include "presentation/sound/MusicManager.h"
#include "props/PropUnits.h"

REGISTER_COMPONENT(Snake,
                   FIELDS(snakeJoints, ai, mode, useDebugMode, debugMode, fallLevel, waveSpeed, waveMaxAngle,
                          torqueApplicationCurve, coilAmount, coiledRattleZ, coiledRattleSpeed, coiledRattleAngle,
                          alertDistance, alertTimeThreshold, alertJumpForce, alertJumpTorque, startMusicOnAlert,
                          alertSearchlightsOnWake, selfRightDotThreshold, selfRightTorqueAmount),
                   OPERATIONS(OnAlert));

namespace {

constexpr std::size_t WATCHFUL_SEGMENT = 4;
constexpr float GROUNDED_HEIGHT = 0.4f;
constexpr float WAVE_TURNS_AT = 0.5f; ///< The sine of the goal's angle off the head's line.

} // namespace

void Snake::OnStart() {
    _time += Random::Range(0, 10);
}

SceneObject& Snake::Head() const {
    return snakeJoints.at(0)->Owner();
}

bool Snake::IsGrounded() const {
    return Head().Position().y < GROUNDED_HEIGHT || Behaviors::IsGroundedSphereCast(Head());
}

void Snake::OnPhysicsStep() {
    if (_snakeFall)
        return;
    if (Head().Position().y < fallLevel) {
        _snakeFall = true;
        Owner().SetActive(false);
        return;
    }

    const SnakeMode behavior = useDebugMode ? debugMode : mode;
    TestSelfRight();
    switch (behavior) {
    case SnakeMode::Slither:
        if (!IsGrounded())
            mode = SnakeMode::Normal;
        return UpdateSlither();
    case SnakeMode::Coiled: TestAlert(); return UpdateCoil();
    case SnakeMode::Normal:
        // While it rolls, SelfRight alone decides what comes next. A snake that gets here without
        // an alert also counts as alerted, so a later roll ends in slithering and not in a coil.
        if (!_selfRighting && IsGrounded()) {
            mode = SnakeMode::Slither;
            _wasAlerted = true;
        }
        return UpdateNormal();
    }
}

void Snake::UpdateSlither() {
    ai->SetEnabled(true);
    // Without a goal it keeps heading for the last place it was given, at first the origin.
    if (const Ref<SceneObject> goal = ai->GetChaseGoal())
        _lookPosition = goal->Position();
    // At 0.5 the goal is 30 degrees off the line. Nearer to it, ahead or behind, the wave keeps
    // its direction and so doesn't flip back and forth.
    const float side = Dot(Normalized(_lookPosition - Head().Position()), Head().Right());
    if (std::abs(side) > WAVE_TURNS_AT)
        _waveFactor = Sign(side);
    _time += _waveFactor * Time::STEP;

    const auto count = static_cast<float>(snakeJoints.size());
    // Neighbouring segments are one radian apart, so a full wave spans about six of them. With ten
    // joints the curve is read from 0 at the head to 0.9 at the tail.
    for (float index = 0; const Ref<ConfigurableJoint> joint : snakeJoints) {
        joint->targetAngularVelocity.y =
            torqueApplicationCurve.Evaluate(index / count) * std::sin(index + _time * waveSpeed) * waveMaxAngle;
        ++index;
    }
}

void Snake::UpdateCoil() {
    // Bend comes first because it writes y on the tail too, which the rattle then replaces.
    Bend(coilAmount);
    _time += _waveFactor * Time::STEP;
    ConfigurableJoint& tail = *snakeJoints.back();
    tail.Get<Rigidbody>()->WakeUp();
    tail.targetAngularVelocity.y = std::sin(_time * coiledRattleSpeed) * coiledRattleAngle;
    tail.targetAngularVelocity.z = coiledRattleZ;
}

void Snake::UpdateNormal() {
    Bend(0);
}

void Snake::Bend(float drive) {
    ai->SetEnabled(false);
    for (const Ref<ConfigurableJoint> joint : snakeJoints)
        joint->targetAngularVelocity.y = drive;
}

void Snake::TestAlert() {
    constexpr float TIMER_MARGIN = 0.01f;
    const bool near = Distance(snakeJoints.at(WATCHFUL_SEGMENT)->Owner().Position(), RM::holePos) < alertDistance;
    // The timer runs back while the hole is away instead of starting over: 0.3 s near and 0.1 s
    // away leave 0.2. The cap, 0.41 by default, lies above the threshold so that clamping can't
    // hold the timer short of it.
    _alertTimer = Clamp(_alertTimer + (near ? Time::STEP : -Time::STEP), 0, alertTimeThreshold + TIMER_MARGIN);
    if (near && _alertTimer >= alertTimeThreshold)
        OnAlert();
}

void Snake::OnAlert() {
    AlertSearchlights();
    Rigidbody& head = *Head().Get<Rigidbody>();
    head.AddForce(Vec3::UP * alertJumpForce, ForceMode::Impulse);
    head.AddTorque(Random::OnUnitSphere() * alertJumpTorque, ForceMode::Impulse);
    mode = SnakeMode::Normal;
    _wasAlerted = true;
    Audio::Play("Snake Alert");
    if (startMusicOnAlert)
        RM::musicManager->StartMusic();
}

void Snake::AlertSearchlights() {
    for (const Ref<Searchlight> light : alertSearchlightsOnWake)
        if (light)
            light->OnAlert(ai->Owner().Position(), ai->Owner());
}

void Snake::TestSelfRight() {
    // A roll starts below 0 but ends only at the threshold: with 0.5, a head tilted by 75 degrees
    // starts none, yet one under way goes on until the tilt is down to 60.
    if (!_selfRighting && Head().Up().y < 0)
        _selfRighting = StartRoutine(SelfRight());
}

Routine Snake::SelfRight() {
    mode = SnakeMode::Normal;
    while (Head().Up().y < selfRightDotThreshold) {
        for (const Ref<ConfigurableJoint> joint : snakeJoints)
            joint->Get<Rigidbody>()->AddRelativeTorque(Vec3::FORWARD * (selfRightTorqueAmount * TUNED_FRAMES_PER_STEP));
        co_await PhysicsStep();
    }
    mode = _wasAlerted ? SnakeMode::Slither : SnakeMode::Coiled;
}
