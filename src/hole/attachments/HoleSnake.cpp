/*
 * Moves a chain of jointed links with the hole by driving a heavy base body after it. Each physics
 * step gives the base the velocity that takes it to the hole plus `_currentHoleOffset`, and pulls
 * stray links back into line. `SnakeMoveRoutine` raises or lowers the snake by easing that offset,
 * and changes the hole's scale, the joints' layer and the rattle around the move.
 */
#include "hole/attachments/HoleSnake.h"

#include "core/Layer.h"
#include "core/RM.h"
#include "core/debug/DebugControls.h"
#include "core/util/Extensions.h"
#include "hole/HoleMovement.h"
#include "hole/HoleScale.h"
#include "hole/attachments/HoleSnakeRattle.h"
#include "levels/ranger/RangerRadio.h"
#include "platform/math/Easing.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/joints/ConfigurableJoint.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"

REGISTER_COMPONENT(HoleSnake,
                   FIELDS(snakeHolder, joints, jointTolerance, snakeBaseJoint, holePositionOffset,
                          hiddenHolePositionOffset, snakeTransitionTime, delayBeforeSnake, startOn,
                          triggerSnakeDangerLevel, triggerSnakeDangerLevelRatio, holeShrinkScale, changeCollisionLayer,
                          snakeCollisionLayer, risenLayer, snakeRattle, vel),
                   OPERATIONS(SetSnakeHole, ForceClamp, SetJointsLayer, SetCollisionLayer));

namespace {

constexpr float TIP_MASS = 0.1f; ///< Each link is heavier than the next by as much.
constexpr float BASE_MASS = 500;
constexpr float LONGEST_STEP = 1.5f; ///< Farther than this, the hole has teleported.

void MoveAbove(SceneObject& link, const SceneObject& below) {
    link.SetPosition(WithY(below.Position(), link.Position().y));
}

} // namespace

void HoleSnake::OnStart() {
    // A kinematic body has no velocity to give the chain, which would trail out of the hole. This one is too heavy to
    // be moved by it instead.
    Rigidbody& base = *snakeBaseJoint->Get<Rigidbody>();
    base.isKinematic = base.useGravity = false;
    base.mass = BASE_MASS;
    base.freezeRotation = Axes::All();
    // Masses fall from the base to the tip: three links weigh 0.3, 0.2 and 0.1.
    for (std::size_t i = 0; i < joints.size(); ++i)
        joints[i]->Get<Rigidbody>()->mass = static_cast<float>(joints.size() - i) * TIP_MASS;
    // Needs at least two joints. The gap between the first two, as placed at the start, serves as
    // the spacing of the whole chain.
    _jointDist = Distance(joints.at(0)->Owner().Position(), joints.at(1)->Owner().Position());
    SetJointsLayer(Layer::NoCollision);
    SetCollisionLayer(snakeCollisionLayer);

    _isOn = startOn;
    _currentHoleOffset = startOn ? holePositionOffset : hiddenHolePositionOffset;
    snakeRattle->Mute(!startOn);
}

void HoleSnake::OnUpdate() {
    if (DebugControls::Key(KeyCode::S))
        SetSnakeHole(!_isOn);
}

void HoleSnake::OnPhysicsStep() {
    const Rigidbody& mover = *RM::holeMovement->GetRigidbody();
    const Vector3 stepTravel = mover.Velocity() * Time::STEP;
    // Aims at where the hole will be after this step, since the base would otherwise trail it by
    // one step.
    const Vector3 goal = mover.Owner().Position() + stepTravel + _currentHoleOffset;
    if (Distance(goal, snakeBaseJoint->Position()) > LONGEST_STEP) {
        snakeBaseJoint->SetPosition(goal);
        // The links are restacked with the base; left behind, they would be dragged across the
        // jump by their joints.
        StandOnBase();
    }
    // The speed that closes the gap in exactly one step: 0.1 units in a step of 0.02 seconds gives
    // 5 units a second.
    snakeBaseJoint->Get<Rigidbody>()->SetVelocity((goal - snakeBaseJoint->Position()) / Time::STEP);

    for (std::size_t i = 1; i < joints.size(); ++i) {
        SceneObject& link = joints[i]->Owner();
        const SceneObject& previous = joints[i - 1]->Owner();
        // Works from the base upwards, so a link is compared with a neighbour that has already
        // been corrected. A stray link keeps its height and is moved only sideways.
        if (Distance(link.Position(), previous.Position()) > _jointDist + jointTolerance)
            MoveAbove(link, previous);
        link.Get<Rigidbody>()->AddForce(stepTravel * vel);
    }
}

void HoleSnake::SetSnakeHole(bool on) {
    // Two transitions at once would both write the offset. The new one starts from wherever the
    // old one left it.
    _transition.Stop();
    _transition = StartRoutine(SnakeMoveRoutine(on));
}

Routine HoleSnake::SnakeMoveRoutine(bool on) {
    // The links collide with nothing while they wait or sink; a rising snake gets `risenLayer`
    // after the delay.
    SetJointsLayer(Layer::NoCollision);
    if (on) {
        co_await Seconds(delayBeforeSnake);
        RM::holeScale->ChangeScale(HoleScale::ScaleAction::shrink, holeShrinkScale);
        SetJointsLayer(risenLayer);
    } else {
        Log::Info("unshrinking");
        RM::holeScale->ChangeScale(HoleScale::ScaleAction::unshrink, holeShrinkScale);
    }
    // Set for lowering too, as the snake still counts as on until it is down.
    _isOn = true;
    // A chain that was switched off may lie where the hole used to be, so it is stacked on the
    // base before it is shown.
    if (!snakeHolder->IsActiveSelf())
        StandOnBase();
    snakeHolder->SetActive(true);

    const Vector3 start = _currentHoleOffset;
    const Vector3 goal = on ? holePositionOffset : hiddenHolePositionOffset;
    for (float time = 0; time <= snakeTransitionTime; time += Time::Delta()) {
        const float progress = time / snakeTransitionTime;
        // This easing overshoots its end and settles back, which a clamped lerp would cut off.
        _currentHoleOffset = LerpUnclamped(start, goal, Easing::Evaluate(EaseType::EaseOutBack, progress));
        co_await NextFrame();
        if (on && progress > triggerSnakeDangerLevelRatio)
            AlarmRangerOnce();
    }

    ForceClamp();
    if (!on) {
        _isOn = false;
        // Switched off only after the move, so that the snake is seen sinking.
        snakeHolder->SetActive(false);
        SetCollisionLayer(Layer::Default);
    }
    snakeRattle->Mute(!on);
}

void HoleSnake::StandOnBase() {
    Vector3 position = snakeBaseJoint->Position();
    for (const Ref<ConfigurableJoint> joint : joints) {
        // Raised before placing, so the first link stands one spacing above the base: with a base
        // at 0 and a spacing of 0.5, the links stand at 0.5, 1 and 1.5.
        position.y += _jointDist;
        joint->Owner().SetPose(position, snakeBaseJoint->Rotation());
    }
}

void HoleSnake::AlarmRangerOnce() {
    // The flag is touched only when the option is on, and then lets a single alarm through for the
    // component's lifetime.
    if (triggerSnakeDangerLevel && !std::exchange(_hasTriggeredSnakeDangerLevel, true))
        World::Find<RangerRadio>()->OnDangerEvent(1);
}

void HoleSnake::ForceClamp() {
    // Starting at the second link, each is set over the one before, so the whole chain ends up
    // above the first.
    for (std::size_t i = 1; i < joints.size(); ++i)
        MoveAbove(joints[i]->Owner(), joints[i - 1]->Owner());
}

void HoleSnake::SetJointsLayer(int layer) {
    for (const Ref<ConfigurableJoint> joint : joints)
        joint->Owner().SetLayer(layer);
}

void HoleSnake::SetCollisionLayer(int layer) {
    // The object is optional; without one, the call does nothing.
    if (changeCollisionLayer)
        Extensions::SetLayer(changeCollisionLayer, layer, true);
}
