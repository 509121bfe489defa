/*
 * Lets scenery shake, open and break while the active tornado is near. OnUpdate compares the
 * hole's ground distance with the trigger radius and runs a timer up or slowly down; when it
 * passes the piece's ramp time, OnDestructed launches the parts and reports to RM::tornado.
 * Containers differ in that UpdateContainer throws their parts out along the ramp.
 * TryForceDestruct reaches the same ending without the timer. Whether a part's body is kinematic
 * doubles as the record that it is still held, so freezing and launching have to go through
 * SetFreeze.
 */
#include "finale/tornado/TornadoDestructable.h"

#include "core/RM.h"
#include "core/util/Utils.h"
#include "finale/tornado/Tornado.h"
#include "hole/FallState.h"
#include "platform/audio/Audio.h"
#include "platform/base/Log.h"
#include "platform/math/Random.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/joints/HingeJoint.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"

REGISTER_COMPONENT(TornadoDestructable,
                   FIELDS(type, reactTime, triggerRadius, countTowardTotalDestructables, triggeredParticles,
                          destructedParticles, destructedFallStates, disableColliderOnDestructed, destructCompleteSound,
                          destructPieceSound, containerLid, reverseLidRotation, mustBeDestructedFirst, onDestructEvent),
                   OPERATIONS(TryForceDestruct));

namespace {

constexpr const char* EARTHQUAKE = "sfx_earthquake_loop";
constexpr float LID_OPEN = 90;
constexpr float LID_RATTLE = 0.025f;
constexpr float LID_RATTLE_OMEGA = 45;
constexpr float PHASE_APART = 50; ///< Seconds of phase between neighbouring parts' judder.

} // namespace

// A time of 0 breaks the piece in its first triggered frame, as soon as the timer rises above
// zero. Values outside the enum are treated the same way.
float TornadoDestructable::GetTime(RampTime time) {
    switch (time) {
    case RampTime::Instant: return 0;
    case RampTime::Short: return TIME_SHORT;
    case RampTime::Long: return TIME_LONG;
    case RampTime::Finale: return TIME_FINALE;
    case RampTime::Infinite: return INFINITE;
    }
    return 0;
}

// An empty list and null entries count as met. This holds back only the normal update; a forced
// destruction doesn't ask.
bool TornadoDestructable::GetConditionsMet() const {
    return std::ranges::all_of(mustBeDestructedFirst,
                               [](const Ref<TornadoDestructable>& piece) { return !piece || piece->GetDestructed(); });
}

Vector3 TornadoDestructable::GetPosition2d() const {
    return WithY(Owner().Position(), 0);
}

void TornadoDestructable::OnStart() {
    // Null entries must go first, because the sort reads each part's position.
    std::erase_if(destructedFallStates, [](const Ref<FallState>& part) { return !part; });
    // Highest first, so a container throws out its top parts before those beneath them.
    std::ranges::stable_sort(destructedFallStates, std::greater{},
                             [](const Ref<FallState>& part) { return part->Owner().Position().y; });
    _destructedFallStateStartPositions.clear();
    for (const Ref<FallState>& part : destructedFallStates) {
        SetFreeze(*part, true);
        // Positions are matched to parts by index, so the list must not be reordered or shortened
        // after this.
        _destructedFallStateStartPositions.push_back(part->Owner().Position());
    }
    if (IsContainer() && containerLid) {
        // The holder sits at the hinge's anchor and becomes the lid's parent, so that turning the
        // holder swings the lid about its hinge. Without a hinge joint, the lid's own origin
        // serves.
        SceneObject& holder = World::Create(containerLid->Name() + " Container Holder", containerLid->Parent());
        const Ref<HingeJoint> hinge = containerLid->Get<HingeJoint>();
        holder.SetPosition(containerLid->TransformPoint(hinge ? hinge->anchor : Vector3{}));
        containerLid->SetParent(&holder);
        _containerHolder = &holder;
    }
}

void TornadoDestructable::OnUpdate() {
    if (_destructed || !GetConditionsMet())
        return;
    _triggered =
        Length(WithY(RM::holePos, 0) - GetPosition2d()) < triggerRadius && RM::tornado && RM::tornado->GetActivated();
    if (IsContainer())
        UpdateContainer(_triggered);
    // Called when not triggered as well, since that is what puts the held parts back in place.
    UpdatePieceFallStates(_triggered);
    if (!_triggered) {
        // Progress is lost ten times slower than it is gained: 3 s of work followed by 5 s away
        // leaves 2.5 s.
        _currentReactTime = std::max(0.0f, _currentReactTime - Time::Delta() * TIME_DECAY_SPEED);
        if (triggeredParticles && triggeredParticles->IsPlaying())
            triggeredParticles->Stop();
        return;
    }
    // RM::tornado needs no check here, because _triggered can be true only if it was found above.
    if (RM::tornado->camController)
        RM::tornado->camController->UpdateDestructableTriggered();
    // All pieces share this one loop. When one breaks and stops it, another that is still
    // triggered starts it again in its own update.
    if (!Audio::IsPlaying(EARTHQUAKE))
        Audio::Play(EARTHQUAKE);
    if (triggeredParticles && !triggeredParticles->IsPlaying())
        triggeredParticles->Play();
    _currentReactTime += Time::Delta();
    if (_currentReactTime > GetMyTime()) {
        OnDestructed(false);
        Audio::Stop(EARTHQUAKE);
    }
}

// Moves only parts that are still kinematic; launched ones belong to the physics and must not be
// pulled back to their start.
void TornadoDestructable::UpdatePieceFallStates(bool triggered) {
    for (std::size_t i = 0; i < destructedFallStates.size(); ++i) {
        FallState* part = destructedFallStates[i].Get();
        if (!part || !part->GetRigidbody() || !part->GetRigidbody()->isKinematic)
            continue;
        const Vector3 start = _destructedFallStateStartPositions[i];
        if (!triggered) {
            part->Owner().SetPosition(start);
            continue;
        }
        // The hole is taken at the part's own height, so the judder is purely horizontal.
        const Vector3 towardsHole = Normalized(WithY(RM::holePos, start.y) - start);
        part->Owner().SetPosition(Utils::GetSineOffsetPosition(start, towardsHole, SHAKE_DIST, SHAKE_OMEGA, 1,
                                                               static_cast<float>(i) * PHASE_APART));
    }
}

void TornadoDestructable::UpdateContainer(bool triggered) {
    if (_containerHolder) {
        _containerLidSpring.TargetValue = triggered ? 1.0f : 0.0f;
        _containerLidSpring.Update();
        // The rattle takes between 0 and 0.025 off the opening, at most 2.25 of the 90 degrees,
        // and the clamp stops the spring from overshooting either end.
        if (triggered)
            _containerLidSpring.CurrentValue = Clamp01(_containerLidSpring.CurrentValue -
                                                       LID_RATTLE * (std::sin(Time::Now() * LID_RATTLE_OMEGA) + 1) / 2);
        const float open = reverseLidRotation ? LID_OPEN : -LID_OPEN;
        _containerHolder->SetLocalRotation(Euler(_containerLidSpring.CurrentValue * open, 0, 0));
    }
    if (!triggered)
        return;
    // The timer before this frame's step, so an instant container, with no ramp to make progress along, never gets a
    // turn and keeps its parts.
    const float ramp = GetMyTime();
    const float progress = ramp > 0 ? Clamp01(_currentReactTime / ramp) : 0.0f;
    // With six parts and a 4.5 s ramp, 1.5 s gives a progress of 1/3 and a value of 2, so parts 0
    // and 1 are out and part 2 waits until the value exceeds 2. Launching clears the kinematic
    // flag, which keeps a part from being thrown again on the next frame.
    const float thrownSoFar = Lerp(0.0f, static_cast<float>(destructedFallStates.size()), progress);
    for (std::size_t i = 0; i < destructedFallStates.size(); ++i) {
        FallState* part = destructedFallStates[i].Get();
        if (!part || !part->GetRigidbody() || !part->GetRigidbody()->isKinematic ||
            !(thrownSoFar > static_cast<float>(i)))
            continue;
        Log::Info("Launch {}", part->Owner().Name());
        LaunchFallState(*part, _containerFallStateLiftForce);
        if (!destructPieceSound.empty())
            Audio::Play(destructPieceSound);
    }
}

void TornadoDestructable::SetFreeze(FallState& part, bool freeze) {
    part.freezeUntilCamera = freeze ? 999 : 0;
    if (const Ref<Rigidbody> body = part.GetRigidbody())
        body->SetKinematic(freeze);
}

void TornadoDestructable::SetFallStateFreeze(bool freeze) {
    for (const Ref<FallState>& part : destructedFallStates)
        if (part)
            SetFreeze(*part, freeze);
}

// Unfreezing comes first because forces don't move a kinematic body, and the hinge is removed so
// that it can't hold the part back.
void TornadoDestructable::LaunchFallState(FallState& part, float additionalLift) {
    SetFreeze(part, false);
    if (const Ref<HingeJoint> hinge = part.Owner().Get<HingeJoint>())
        hinge->DestroyComponentImmediately();
    const Ref<Rigidbody> body = part.GetRigidbody();
    if (!body)
        return;
    const Vector3 from = part.Owner().Position();
    // The aim is above the hole, 8 higher than the part. From 6 away on the ground the direction
    // is (0.6, 0.8), giving a speed of 8.4 sideways and 11.2 up, before any extra lift. Velocity
    // changes ignore mass, so heavy and light parts fly alike.
    const Vector3 aim{RM::holePos.x, from.y + DESTRUCT_LIFT, RM::holePos.z};
    body->AddForce(Normalized(aim - from) * DESTRUCT_FORCE, ForceMode::VelocityChange);
    body->AddForce(Vec3::UP * additionalLift, ForceMode::VelocityChange);
    body->AddTorque(Random::OnUnitSphere() * Random::Range(-DESTRUCT_RANDOM_TORQUE, DESTRUCT_RANDOM_TORQUE),
                    ForceMode::VelocityChange);
}

void TornadoDestructable::LaunchFallStates() {
    for (const Ref<FallState>& part : destructedFallStates)
        if (part)
            LaunchFallState(*part, 0);
}

// The guard against a second destruction is here and in OnUpdate, not in OnDestructed, which would
// count the piece again if called directly.
void TornadoDestructable::TryForceDestruct() {
    if (!_destructed)
        OnDestructed(true);
}

void TornadoDestructable::OnDestructed(bool force) {
    _currentReactTime = 0;
    _triggered = false;
    // Set before the event fires, so listeners and pieces waiting on this one already see it as
    // destroyed.
    _destructed = true;
    if (!destructCompleteSound.empty())
        Audio::Play(destructCompleteSound);
    Log::Info("{} Destructed!", Owner().Name());
    if (disableColliderOnDestructed)
        if (const Ref<Collider> collider = Get<Collider>())
            collider->DestroyComponentImmediately();
    // A container launches only its lid here, since its parts leave during the ramp. The lid needs
    // its own FallState to fly off.
    if (IsContainer()) {
        if (containerLid)
            if (const Ref<FallState> lid = containerLid->Get<FallState>())
                LaunchFallState(*lid, 0);
    } else {
        LaunchFallStates();
    }
    if (destructedParticles)
        destructedParticles->Play();
    if (triggeredParticles && triggeredParticles->IsPlaying())
        triggeredParticles->Stop();
    onDestructEvent.Invoke();
    if (!force) {
        // A normal break is counted half a second late, which also delays the tornado's next stage
        // or ending by that long. A forced one is counted immediately, below.
        if (countTowardTotalDestructables)
            StartRoutine([](TornadoDestructable&) -> Routine {
                co_await Seconds(DESTRUCT_REPORT_DELAY_TIME);
                if (RM::tornado)
                    RM::tornado->OnTornadoDestructableDestroyed();
            }(*this));
        return;
    }
    if (countTowardTotalDestructables && RM::tornado)
        RM::tornado->OnTornadoDestructableDestroyed();
    for (const Ref<FallState>& part : destructedFallStates)
        if (part)
            LaunchFallState(*part, _containerFallStateLiftForce);
}
