/*
 * Steers a head towards one point, late in each frame. `FindInterest` proposes a point, `CanSee`
 * may reject it in favour of the bored one, and `_currentTarget` closes in on the choice and
 * drives either the `AimSolver` or the joint itself. The bored point is rebuilt each frame from
 * the joint's place and a random offset that changes on a timer. `OnStart` records the joint's
 * rotation before the first turn, and `Reset` does nothing without it.
 */
#include "creatures/head/HeadLookAt.h"

#include "core/RM.h"
#include "core/util/Utils.h"
#include "dialogue/cast/NuvCharacterLookTarget.h"
#include "hole/HoleMovement.h"
#include "hole/HoleScale.h"
#include "platform/animation/AimSolver.h"
#include "platform/math/Random.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(HeadLook);
REGISTER_COMPONENT(HeadLookAt,
                   FIELDS(headJoint, lookAtHole, lookAtTags, maxTagLookDist, tolerance, offsetRotation, lookFrequency,
                          lookSpeed, aimIK),
                   OPERATIONS(SetTargetOverride, SetCharacterLookTarget, OnLaunch, Reset, SetNewBoredTarget));

namespace {

constexpr float RANDOM_RANGE = 1.25f; ///< How far a bored look strays from straight ahead.
constexpr float BORED_DISTANCE = 4;
constexpr float BORED_LOOK_MODIFIER = 0.4f; ///< Share of `lookSpeed`.
constexpr float LOWEST_INTEREST = -2;
constexpr Vector3 ABOVE_HOLE{0, 2, 0};

bool IsHoleInPlay() {
    return RM::hole && !RM::holeScale->GetIsHidden() && RM::holeScale->GetScale() > 0 &&
           !RM::holeMovement->GetDisableMovement();
}

/// The same in every run, and small enough for the noise to stay smooth.
float SeedFor(std::string_view name) {
    // The remainder keeps the seed between 0 and 996. For "ab" the hash is 97, then 97 * 31 + 98 =
    // 3105, which leaves 114.
    unsigned hash = 0;
    for (const unsigned char letter : name)
        hash = (hash * 31 + letter) % 997;
    return static_cast<float>(hash);
}

} // namespace

void HeadLookAt::OnStart() {
    _noiseSeed = SeedFor(Owner().Name());
    _origHeadRot = headJoint->LocalRotation();
    // This picks just the offset. `UpdateBoredLook` makes a point of it, which has to exist before
    // the head can snap there.
    SetNewBoredTarget();
    UpdateBoredLook();
    ForceLook(_boredTarget);
    // A random head start keeps heads that start together from changing their look in step.
    _timer = Random::Range(0, lookFrequency * 0.5f);
}

void HeadLookAt::OnLateUpdate() {
    const std::optional<Vector3> interest = FindInterest();
    const bool bored = !interest || !CanSee(*interest);
    const Vector3 lookPosition = bored ? _boredTarget : Wobbled(*interest);
    // The share is taken of the way that remains, so the turn slows as it closes in. At a speed of
    // 8 and a frame of 0.02 seconds it is 0.16 for an interest and 0.064 when bored.
    _currentTarget = Lerp(_currentTarget, lookPosition, lookSpeed * (bored ? BORED_LOOK_MODIFIER : 1) * Time::Delta());
    if (aimIK)
        aimIK->SetTargetPosition(_currentTarget);
    else
        TurnHead();
    UpdateBoredLook();
}

std::optional<Vector3> HeadLookAt::FindInterest() const {
    // The two imposed targets skip `maxTagLookDist`, but `CanSee` can still turn them down.
    if (_targetOverride)
        return _targetOverride->Position();
    if (_characterLookTarget)
        return _characterLookTarget->GetPosition();
    // The first tag with an object in range wins, even if a later tag has one closer.
    for (const std::string& tag : lookAtTags) {
        const Ref<SceneObject> closest = Utils::FindClosestTransformWithTag(Owner(), tag, true);
        if (closest && Distance(closest->Position(), Owner().Position()) < maxTagLookDist)
            return closest->Position();
    }
    if (lookAtHole && IsHoleInPlay())
        return RM::holePos + ABOVE_HOLE;
    return std::nullopt;
}

bool HeadLookAt::CanSee(Vector3 point) const {
    // The dot product is the distance ahead of the joint, negative behind it. With a tolerance of
    // 1, a point 0.5 behind passes and one 2 behind fails.
    return Dot(point - headJoint->Position(), Owner().Forward()) >= -tolerance && point.y >= LOWEST_INTEREST;
}

Vector3 HeadLookAt::Wobbled(Vector3 point) const {
    constexpr float PER_DISTANCE = 0.2f, FREQUENCY = 0.5f;
    return Utils::GetShakeOffsetPosition(point, Distance(headJoint->Position(), point) * PER_DISTANCE, FREQUENCY, 1,
                                         _noiseSeed);
}

void HeadLookAt::TurnHead() {
    // `LookAt` sets the rotation afresh, so the offset below does not add up from frame to frame.
    headJoint->LookAt(_currentTarget, Owner().Up());
    headJoint->RotateLocal(Euler(offsetRotation));
}

void HeadLookAt::ForceLook(Vector3 point) {
    _currentTarget = point;
    TurnHead();
}

void HeadLookAt::OnLaunch() {
    constexpr float SKY = 30, AHEAD = 5;
    // The height is absolute. From a creature at height 0, the point lies about 80 degrees up.
    ForceLook(WithY(Owner().Position(), SKY) + Owner().Forward() * AHEAD);
    UpdateBoredLook();
}

void HeadLookAt::Reset() {
    if (!headJoint || !_origHeadRot)
        return;
    headJoint->SetLocalRotation(*_origHeadRot);
    SetNewBoredTarget();
    ForceLook(_boredTarget);
}

void HeadLookAt::SetNewBoredTarget() {
    _currentBoredOffset = Random::OnUnitSphere() * RANDOM_RANGE;
}

void HeadLookAt::UpdateBoredLook() {
    // Built before the timer can change the offset, so a new offset enters the point at the next
    // call.
    _boredTarget = headJoint->Position() + Owner().Forward() * BORED_DISTANCE + _currentBoredOffset;
    if (_timer >= _lookTimerMax) {
        SetNewBoredTarget();
        _timer = 0;
        _lookTimerMax = Random::Range(lookFrequency * 0.5f, lookFrequency);
    }
    _timer += Time::Delta();
}
