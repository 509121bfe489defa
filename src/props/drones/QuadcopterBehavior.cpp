/*
 * Flies a drone towards currentTarget with forces, and takes it through travel, stun and
 * destruction. OnUpdate ramps poweredAmount up or down, which drives the rotors, the blur and the
 * dust; the forces of OnPhysicsStep act only near full power. The player's control, a Fly travel
 * and the stun all work by moving or replacing the target, and the physics follows it, while
 * Animate and Teleport set the drone's pose directly. A stun weakens the lift until the drone
 * sinks far enough to break, and breaking cuts the power and sheds the pieces.
 */
#include "props/drones/QuadcopterBehavior.h"

#include "core/RM.h"
#include "core/motion/VrinEasing.h"
#include "core/services/NuvRumbleManager.h"
#include "core/util/Extensions.h"
#include "core/util/Utils.h"
#include "finale/drone/NuvQuadcopterController.h"
#include "hole/FallState.h"
#include "levels/freeway/QuadcopterBigBoy.h"
#include "levels/freeway/RaccoonCopGrabber.h"
#include "platform/audio/Audio.h"
#include "platform/geometry/Spline.h"
#include "platform/math/Random.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/joints/FixedJoint.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"
#include "presentation/cameraMotion/HandheldCamera.h"
#include "props/PropUnits.h"
#include "props/drones/PropPlugIn.h"
#include "props/flight/Hover.h"
#include "props/flight/HoverStabilizer.h"
#include "props/forces/Steering.h"

REGISTER_COMPONENT(QuadcopterBehavior,
                   FIELDS(isPowered, moveType, currentTarget, heldObject, hoverHeight, hoverSpring, hoverDamp,
                          hoverMaxForce, movementSpeed, movementSpeedMax, movementSpeedGain, movementSpeedMaxForce,
                          directMovementSpeed, directAreaMin, directAreaMax, fanbladeRenderer, fanbladeTransforms,
                          fanbladeRotationCurve, fanbladeRendererCurve, fanbladeRotationSpeed, groundParticleSystem,
                          honkParticles, dustParticleSystem, tail, arm, useAlternativeBrokenPieces, brokenPieces,
                          originalPieces, explodeForce, breakParticles, onBreakEvent, canBeDestroyedByPolaroid,
                          _qHoverMaxForceOnStun, _qStunEaseTime, _stunSpinSpeed, _stunBreakOnYPos),
                   OPERATIONS(OnBreak, Stun, StopAllTravel, Setup), OVERLOAD(Honk));

namespace {

// FULL_POWER is compared both with the raw power, for flight, and with the spin curve's value, for
// hiding the blades.
constexpr float FULL_POWER = 0.99f, DUSTY_POWER = 0.7f;
constexpr float SETUP_DELAY = 0.05f;
constexpr float GROUND_WASH_HEIGHT = 0.1f;
constexpr float STABILITY = 0.5f, RIGHTING_SPEED = 5; ///< At scale 1.
constexpr float MOVE_SECONDS = 0.66f, TURN_SECONDS = 0.3f, PATH_SECONDS = 5.5f;
constexpr float BREAK_TORQUE = 300, BREAK_DRAG = 10, BREAK_DRAG_DECAY = 7;
/// Units by which the remote's target may lead the drone, across and up or down. The cameras ride the target: one that
/// flew on while a wall held the drone back would leave the drone behind them, or below the picture. Across, a drone in
/// free flight trails its target by less; up, the target climbs no faster than the drone.
constexpr float LEAD_ACROSS = 4, LEAD_UP = 2;

/// Where a step of the target from `from` towards `to` may take it: no further from the drone than the lead, or than
/// it already was.
Vector3 Leashed(Vector3 drone, Vector3 from, Vector3 to) {
    const Vector3 across = WithY(to - drone, 0);
    // With the drone at x = 0, a target stepping from 3 to 5 is held at 4. One that is already 6
    // away may stay at 6 or come nearer, but not go to 7, so it is never yanked back to the lead.
    const float reach = std::max(LEAD_ACROSS, Length(WithY(from - drone, 0)));
    const Vector3 kept = Length(across) > reach ? Normalized(across) * reach : across;
    const float reachUp = std::max(LEAD_UP, std::abs(from.y - drone.y));
    // Height has its own leash: with the drone at y = 3 and the target at 4, the target may end up
    // anywhere from 1 to 5.
    return drone + WithY(kept, std::clamp(to.y - drone.y, -reachUp, reachUp));
}

} // namespace

void QuadcopterBehavior::OnCreate() {
    // Remembered before a Fly can put a scene object in its place, so that Travel can return to
    // it.
    _ownTarget = currentTarget;
}

void QuadcopterBehavior::OnStart() {
    _r = Get<Rigidbody>();
    // Random starting angles keep the rotors from turning in line with one another.
    for (const Ref<SceneObject> blade : fanbladeTransforms)
        blade->RotateLocal(Euler(0, Random::Range(0, 360), 0));
    // This must be read before SetRotorAlpha fades the material, or the faded colour would be
    // taken for the original.
    groundParticleStartColor = groundParticleSystem->GetMaterial()->GetColor();
    SetRotorAlpha(0);
    if (dustParticleSystem)
        dustParticleSystem->Stop();
    for (const Ref<SceneObject> piece : brokenPieces)
        piece->SetActive(false);
    CallAfter("Setup", SETUP_DELAY);
}

void QuadcopterBehavior::Setup() const {
    if (moveType != MovementType::Direct)
        return;
    if (const Ref<NuvQuadcopterController> remote = World::Find<NuvQuadcopterController>())
        remote->SetUI(true, true);
    else
        Log::Error("{}: no remote to fly it with", Owner().Path());
}

// Rotors

void QuadcopterBehavior::OnUpdate() {
    // Power moves by 1 a second, so a drone switched on from rest gets its flight forces after
    // about 0.99 seconds.
    poweredAmount = MoveTowards(poweredAmount, isPowered ? 1 : 0, Time::Delta());
    SpinRotors();
    SetRotorAlpha(fanbladeRendererCurve.Evaluate(poweredAmount));
    Extensions::SetPlaying(dustParticleSystem, poweredAmount > DUSTY_POWER);
    // The ground effect stays level just above the ground under the drone, whatever the drone's
    // height or tilt.
    groundParticleSystem->Owner().SetPose(WithY(Owner().Position(), GROUND_WASH_HEIGHT), Quaternion());
}

void QuadcopterBehavior::SpinRotors() const {
    const float spin = fanbladeRotationCurve.Evaluate(poweredAmount);
    // The rotation speed is an angle for each tuned frame. Multiplying by the tuned rate and the
    // frame's time gives the same turning at any frame rate.
    const Quaternion turn = Euler(0, -spin * fanbladeRotationSpeed * TUNED_FRAME_RATE * Time::Delta(), 0);
    // A rotor goes with the piece that it is on, and may have been destroyed.
    for (const Ref<SceneObject> blade : fanbladeTransforms) {
        if (!blade)
            continue;
        blade->RotateLocal(turn);
        // Near full spin the solid blades are hidden, which leaves the blur that SetRotorAlpha
        // fades in.
        blade->SetActive(spin < FULL_POWER);
    }
}

void QuadcopterBehavior::SetRotorAlpha(float alpha) const {
    for (const Ref<Renderer> blur : fanbladeRenderer)
        if (blur)
            blur->GetMaterial()->SetFloat("_Alpha", alpha);
    // The alpha is scaled from the saved colour: 0.5 at a factor of 0.4 gives 0.2. Scaling the
    // current colour would fade it further on each call.
    groundParticleSystem->GetMaterial()->SetColor(
        groundParticleStartColor.WithAlpha(groundParticleStartColor.a * alpha));
}

void QuadcopterBehavior::Honk(const CueName& sfxName) {
    honkParticles->Play();
    Audio::Play(sfxName);
}

// Flight

void QuadcopterBehavior::OnPhysicsStep() {
    // Below this power no lift or steering acts, so a drone that loses its power soon drops under
    // gravity.
    if (poweredAmount <= FULL_POWER)
        return;
    if (currentTarget)
        SteerTowards(*currentTarget);
    // With no target the drone keeps its set height and is not steered.
    const float height = currentTarget ? currentTarget->Position().y : hoverHeight;
    Hover::HoldAtHeight(*_r, height, hoverSpring, hoverDamp, hoverMaxForce);
    const float size = Owner().LocalScale().x;
    HoverStabilizer::KeepUpright(*_r, STABILITY * size, RIGHTING_SPEED * size);
}

void QuadcopterBehavior::SteerTowards(const SceneObject& target) const {
    const Steering steering{movementSpeed, movementSpeedMax, movementSpeedGain, movementSpeedMaxForce};
    // The height difference is flattened out here, because HoldAtHeight deals with height by
    // itself.
    _r->AddForce(steering.Force(WithY(target.Position() - Owner().Position(), 0), _r->Velocity()));

    const Vector3 heading = Owner().Forward(), wanted = target.Forward();
    // The cross product gives the axis to turn about, and the angle makes the pull grow with the
    // error. When the headings match the product is zero, and no turn is asked for.
    _r->AddTorque(steering.Force(Cross(heading, wanted) * Angle(heading, wanted), _r->AngularVelocity()));
}

void QuadcopterBehavior::UpdateDirectControlTarget(Vector3 controlAxis, float axisYRot) const {
    if (moveType != MovementType::Direct || !currentTarget)
        return;
    const Vector3 from = currentTarget->Position();
    // The step is taken along the target's own axes, so a turned target moves forward the way it
    // faces. Nothing is scaled by time: one call is one step.
    currentTarget->TranslateLocal(controlAxis * directMovementSpeed);
    const Vector3 to = Leashed(Owner().Position(), from, currentTarget->Position());
    // The area's limits are applied after the leash, so they win where the two disagree.
    currentTarget->SetPosition(glm::clamp(to, directAreaMin, directAreaMax));
    currentTarget->RotateLocal(Euler(0, axisYRot, 0));
}

Routine QuadcopterBehavior::Travel(TravelType type, Ref<SceneObject> destination, Ref<Spline> path,
                                   bool releaseAfterTravel, bool useRotation) {
    // The component that runs this may outlive the drone: nothing after a wait uses `this`.
    const Ref<FallState> fallState = Get<FallState>();
    // A place handed over by an earlier `Fly` belongs to the scene: copied into, it would move for every later use.
    if (_ownTarget)
        currentTarget = _ownTarget;
    // The target goes to the destination first, so that the drone is not steered back to its old
    // place once it is released.
    Extensions::Copy(currentTarget, destination);
    fallState->Freeze();

    if (type == TravelType::Animate) {
        co_await AnimateRoutine(this, destination, path, useRotation);
    } else if (type == TravelType::Teleport) {
        Owner().SetPose(destination->Position(), useRotation ? destination->Rotation() : Owner().Rotation());
    } else {
        // Only the target changes here; the steering in OnPhysicsStep then flies the drone over.
        currentTarget = destination;
    }

    // Fly relies on physics to get there, so it is released whatever the flag says. The other two
    // stay frozen unless the caller asks otherwise.
    if (releaseAfterTravel || type == TravelType::Fly)
        fallState->Unfreeze();
    // Teleport and Fly do their work at once, so this makes them last a frame as well.
    if (type != TravelType::Animate)
        co_await NextFrame();
}

Routine QuadcopterBehavior::AnimateRoutine(Ref<QuadcopterBehavior> drone, Ref<SceneObject> destination,
                                           Ref<Spline> path, bool useRotation) {
    // A later change in this count ends the animation where it stands, without the final pose.
    const int stops = drone->_travelStops;
    const Vector3 startPosition = drone->Owner().Position();
    const Quaternion startRotation = drone->Owner().Rotation();
    // Along a path it turns as it goes; otherwise it turns on arrival.
    const float turnStart = path ? 0 : MOVE_SECONDS;
    // Without a path, a move with a turn takes 0.66 + 0.3 = 0.96 seconds; along a path it takes
    // 5.5 seconds either way.
    const float end = path ? PATH_SECONDS : MOVE_SECONDS + (useRotation ? TURN_SECONDS : 0);

    for (float timer = 0; timer < end; timer += Time::Delta()) {
        // This easing overshoots 1 before it settles, hence the unclamped blend below: the drone
        // passes its destination and comes back. The clamp holds it there while it turns.
        const float moved = VrinEasing::EaseOutBack(0, 1, Clamp01(timer / MOVE_SECONDS));
        drone->Owner().SetPosition(path ? path->PositionAt(timer / PATH_SECONDS)
                                        : LerpUnclamped(startPosition, destination->Position(), moved));
        if (useRotation) {
            // Without a path this stays 0 during the move; at 0.81 seconds half of the turning
            // time has passed.
            const float turned = VrinEasing::EaseOutExpo(0, 1, InverseLerp(turnStart, end, timer));
            drone->Owner().SetRotation(Slerp(startRotation, destination->Rotation(), turned));
        }
        co_await NextFrame();
        if (drone->_travelStops != stops)
            co_return;
    }
    // The last frame falls short of the end, so the exact pose is set here. Without useRotation
    // the drone gets back the rotation it started with.
    drone->Owner().SetPose(destination->Position(), useRotation ? destination->Rotation() : startRotation);
}

// Damage

void QuadcopterBehavior::OnTriggerEnter(Collider& other) {
    const SceneObject& object = other.Owner();
    // The first tag that matches decides; a grabber is looked for only on an object that has none
    // of the three tags.
    if (object.HasTag("star")) {
        OnBreak();
    } else if (object.HasTag("polaroid")) {
        if (const Ref<QuadcopterBigBoy> miniBoss = World::Find<QuadcopterBigBoy>();
            miniBoss && canBeDestroyedByPolaroid)
            miniBoss->OnDoubleStunned();
    } else if (object.HasTag("mouse")) {
        if (const Ref<PropPlugIn> plug = object.Get<PropPlugIn>())
            plug->OnPlugIn();
    } else if (const Ref<RaccoonCopGrabber> cop = object.Get<RaccoonCopGrabber>()) {
        if (cop->canGrab && !object.HasTag("dog"))
            OnBreak();
    }
}

void QuadcopterBehavior::Stun() {
    // The flag is set and its old value tested together, so two stuns cannot run side by side and
    // weaken the lift twice.
    if (std::exchange(_stunned, true))
        Log::Warning("Already stunned");
    else
        StartRoutine(StunRoutine());
}

Routine QuadcopterBehavior::StunRoutine() {
    Log::Info("Start stun routine");
    if (const Ref<HandheldCamera> sway = currentTarget->Get<HandheldCamera>())
        sway->SetEnabled(false);

    const float startForce = hoverMaxForce;
    // Height alone ends the loop: once the easing is over the weakened lift stays as it is. A
    // drone that is already below the limit breaks at once.
    for (float time = Time::Delta(); Owner().Position().y >= _stunBreakOnYPos; time += Time::Delta()) {
        // An easing time of 0 means the full effect at once, and the test also avoids dividing by
        // zero.
        const float eased = _qStunEaseTime > 0 ? Clamp01(time / _qStunEaseTime) : 1;
        hoverMaxForce = VrinEasing::EaseOutQuad(startForce, _qHoverMaxForceOnStun, eased);
        // Spinning the target is enough to spin the drone, since SteerTowards turns it after the
        // target's heading.
        currentTarget->RotateLocal(Euler(0, _stunSpinSpeed * Time::Delta(), 0));
        co_await NextFrame();
    }
    OnBreak();
}

void QuadcopterBehavior::OnBreak() {
    // A star, a grabber and the end of a stun can all lead here, but only the first call starts
    // the routine.
    if (!std::exchange(isBroken, true))
        StartRoutine(BreakRoutine());
}

Routine QuadcopterBehavior::BreakRoutine() {
    Log::Info("Break");
    onBreakEvent.Invoke();
    isPowered = false;
    const Ref<Rigidbody> body = Get<Rigidbody>();
    body->AddTorque(Vec3::UP * BREAK_TORQUE);
    RM::nuvRumbleManager->Rumble_QuadcopterBreak();
    Audio::Play("Explosion");
    Audio::Play("Helicopter Falling");

    const std::vector<Ref<SceneObject>> pieces = DetachPieces();
    // The refresh has to follow DetachPieces, so that the pieces have already left the drone.
    Get<FallState>()->UpdateColliders();
    Utils::ExplodeRigidbodies(Owner().Position(), pieces, explodeForce, true);
    for (const Ref<ParticleSystem> particles : breakParticles)
        particles->Play();
    if (heldObject)
        for (const Ref<FixedJoint> joint : heldObject->GetAll<FixedJoint>())
            joint->DestroyComponent();

    if (useAlternativeBrokenPieces) {
        // The replacement pieces were unparented in DetachPieces, so hiding the drone does not
        // hide them. The slow drop below is skipped.
        Owner().SetActive(false);
        co_return;
    }
    // It hangs in the air for a moment, then drops.
    for (body->drag = BREAK_DRAG; body->drag > 0;
         body->drag = MoveTowards(body->drag, 0, BREAK_DRAG_DECAY * Time::Delta()))
        co_await NextFrame();
    // Drag falls from 10 by 7 a second, so this point comes about 1.4 seconds after the break.
    Log::Info("Done breaking");
}

std::vector<Ref<SceneObject>> QuadcopterBehavior::DetachPieces() {
    std::vector<Ref<SceneObject>> pieces{tail, arm};
    // The tail and the arm may be unset, and a null piece would fail in the loops below.
    std::erase_if(pieces, [](Ref<SceneObject> piece) { return !piece; });
    if (useAlternativeBrokenPieces) {
        pieces.insert(pieces.end(), originalPieces.begin(), originalPieces.end());
        // The exchange makes the broken pieces the result and yields the old list, the tail, the
        // arm and the originals, to be hidden.
        for (const Ref<SceneObject> replaced : std::exchange(pieces, brokenPieces))
            replaced->SetActive(false);
    }
    for (const Ref<SceneObject> piece : pieces) {
        piece->SetParent(nullptr);
        piece->SetActive(true);
    }
    return pieces;
}
