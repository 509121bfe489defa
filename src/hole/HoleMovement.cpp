/*
 * Steers the hole over the ground by means of a hidden physics ball. Drag calls set
 * _currentTarget, OnPhysicsStep turns that target or the gamepad stick into a velocity for the
 * ball, and UpdateMoveHole copies the ball's drawn x and z to the hole. Independently of this,
 * OnUpdate keeps the hole at ground height, tints it and records its trail. _lastPosition is
 * shared by both paths, as the place to return to where no ground is found. The ball has to exist
 * before TeleportTo or a physics step can run.
 */
#include "hole/HoleMovement.h"

#include "core/Layer.h"
#include "core/RM.h"
#include "core/level/LevelSettings.h"
#include "core/save/DataManager.h"
#include "core/util/Extensions.h"
#include "core/util/Utils.h"
#include "hole/HoleContents.h"
#include "hole/HoleScale.h"
#include "hole/input/HolePositionRaycast.h"
#include "interface/pause/NuvOptionsMenu.h"
#include "platform/input/Input.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/colliders/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"

// After the hole's input, and before whatever rides on the hole.
REGISTER_COMPONENT(HoleMovement, PRIORITY(-55),
                   FIELDS(layerMaskGround, modTime, _physSpeed, _physDrag, _physStopMovingThreshold, _physPadding,
                          _useRaycastBlocker, _limitVelocity, directMoveSpeed, directSpeedScale, holeRenderer,
                          holeDragParticleRenderer, dustPerUnit, updateColor, colorUpdateType, holeColorSpeed,
                          numLastPositions, maxWaypoints, timeBetweenWaypoints),
                   OPERATIONS(StopMoving, DisableMovement, ResetMod, UpdateStunMovement, SetHoleDarkenAmount));

namespace {

constexpr float FULL_MOD = 1.5f;
constexpr float SENSITIVITY_GAIN = 0.25f; ///< For each step of the option.
constexpr int BLOCKER_RAYS = 24;
constexpr float BLOCKER_MARGIN = 0.2f;

Vector3 GroundDirection(float degrees) {
    return {std::cos(degrees * DEG_TO_RAD), 0, std::sin(degrees * DEG_TO_RAD)};
}

/// With `honorOverride`, a material's "_ColorForHole" stands in for its "_Color".
std::optional<Color> GroundColorAt(Vector3 point, bool honorOverride) {
    // The ray starts 3 above the point and is 5 long, so it finds ground down to 2 below the
    // point.
    const Ray down{point + Vec3::UP * 3.0f, Vec3::DOWN};
    const std::optional<RayHit> hit = Physics::Raycast(down, 5, LayerMask::Of(Layer::Ground), Triggers::Ignore);
    const Ref<Renderer> renderer = hit ? hit->collider->Get<Renderer>() : nullptr;
    if (!renderer)
        return std::nullopt;
    const int slot = Utils::GetHitSubmesh(*hit);
    // No ground or no renderer gives no colour at all, but a hit without a usable submesh counts
    // as white.
    if (slot < 0)
        return Color::WHITE;
    const Material& material = renderer->CurrentMaterial(slot);
    return material.GetColor(honorOverride && material.HasProperty("_ColorForHole") ? "_ColorForHole" : "_Color");
}

} // namespace

void HoleMovement::OnStart() {
    StopMoving();
    _lastPosition = Owner().Position();
    // Keeps at least one entry, because UpdateMoveHole writes to the front unconditionally.
    _lastPositions.assign(static_cast<std::size_t>(std::max(numLastPositions, 1)), Vec3::ZERO);
    CreateMover();
    if (RM::levelSettings)
        TeleportTo({RM::levelSettings->holeOpenPosition.x, 0, RM::levelSettings->holeOpenPosition.y});
}

void HoleMovement::CreateMover() {
    SceneObject& mover = World::Create("Physics Mover");
    mover.SetLayer(Layer::HoleDriver);
    // Zero friction, with the lower value of the two surfaces used at a contact, lets the ball
    // slide along walls instead of sticking.
    mover.Add<SphereCollider>().material = {
        .dynamicFriction = 0, .staticFriction = 0, .frictionCombine = Combine::Minimum};

    Rigidbody& body = mover.Add<Rigidbody>();
    body.useGravity = false;
    body.drag = _physDrag;
    // DisableMovement may have been called before the ball existed, so its flag is applied here.
    body.isKinematic = _disableMovement;
    body.freezePosition = {.y = true};
    body.freezeRotation = {true, true, true};
    body.collisionDetection = CollisionDetection::Continuous;
    _physRigidbody = body;
}

void HoleMovement::OnUpdate() {
    UpdateRamp();
    FixToGround();
    if (updateColor)
        UpdateColor();
    UpdateTrail();
}

void HoleMovement::UpdateRamp() {
    _modTimer = std::max(_modTimer - Time::Delta(), 0.0f);
    // With a modTime of 2.1, a timer of 2.1 gives 0, 1.05 gives 0.75 (the state after
    // UpdateStunMovement) and 0 gives the full 1.5.
    _mod = FULL_MOD * InverseLerp(modTime, 0, _modTimer);
}

void HoleMovement::FixToGround() {
    const Vector3 position = Owner().Position();
    const std::optional<RayHit> hit = Physics::Raycast({position + Vec3::UP * 2.0f, Vec3::DOWN}, 100, layerMaskGround);
    // Ground at height 1 puts the root at 1 - 0.375 = 0.625. Without ground below, the hole goes
    // back to the last position it was moved to.
    Owner().SetPosition(hit ? WithY(position, hit->point.y + HEIGHT_DIF) : _lastPosition);
}

void HoleMovement::UpdateColor() {
    Material& lip = *holeRenderer->GetMaterial();
    Color color = lip.GetColor("_BaseColor");
    Extensions::ClampColorFix(color);
    // At 60 frames per second and a speed of 3, each frame closes 3 / 60 = 5 percent of the gap.
    // Without a sample the colour stays as it is.
    color = Lerp(color, SampleGround().value_or(color), holeColorSpeed * Time::Delta());
    if (colorUpdateType == ColorUpdate::Averaged)
        _easedColor = color;

    lip.SetColor("_BaseColor", color);
    lip.SetFloat("_BurnAmount", RM::holeContents->GetFire() ? 1 : 0);
    holeDragParticleRenderer->GetMaterial()->SetColor(color);
}

std::optional<Color> HoleMovement::SampleGround() const {
    if (colorUpdateType == ColorUpdate::SinglePoint)
        return GroundColorAt(Owner().Position(), false);

    Color sum = Color::CLEAR;
    float count = 0;
    for (const float degrees : {0.0f, 90.0f, 180.0f, 270.0f}) {
        const Vector3 onRim = Owner().Position() + GroundDirection(degrees) * RM::holeScale->GetTransformScale();
        if (const std::optional<Color> sample = GroundColorAt(onRim, true)) {
            sum = sum + *sample;
            ++count;
        }
    }
    // Divides by the points that gave a colour, not by 4, so with three hits each counts for a
    // third.
    return count > 0 ? std::optional(sum * (1 / count)) : std::nullopt;
}

void HoleMovement::UpdateTrail() {
    const bool raisesDust = !RM::holeScale->GetIsHidden() && RM::holeScale->GetScale() > 0;
    holeDragParticleRenderer->SetRate(raisesDust ? Length(_physRigidbody->Velocity()) * dustPerUnit : 0);

    // The timer starts at infinity, so the first update already takes a sample. By default the
    // trail then covers roughly the last second, 10 points at 0.1 seconds, even while the hole
    // stands still.
    if (_waypointTimer <= timeBetweenWaypoints) {
        _waypointTimer += Time::Delta();
        return;
    }
    _waypointTimer = 0;
    _holeWaypoints.insert(_holeWaypoints.begin(), RM::holePos);
    if (std::ssize(_holeWaypoints) > maxWaypoints)
        _holeWaypoints.pop_back();
}

void HoleMovement::OnPhysicsStep() {
    Rigidbody& body = *_physRigidbody;
    // At size 1 the radius is 0.8, which makes the ball 0.8 * 2.15 = 1.72 wide against 1.6 for the
    // hole.
    const Vector3 size = Vec3::ONE * (RM::holeScale->GetTransformScale() * (2 + _physPadding));
    if (body.Owner().LocalScale() != size)
        body.Owner().SetLocalScale(size);

    const MovementType type =
        RM::raycast->GetScheme() == ControlScheme::Gamepad ? MovementType::Direct : MovementType::Follow;
    const Vector3 acceleration = type == MovementType::Direct ? StickAcceleration() : FollowAcceleration();
    Vector3 velocity = body.Velocity() + acceleration * Time::STEP;
    // With a drag of 16 and a step of 0.02 seconds, 0.68 of the speed is left, so the cap here is
    // 17.5 / 0.68, about 25.7. The drag times the step must stay below 1.
    if (_limitVelocity) // The limit is on what is left after this step's drag.
        velocity = ClampLength(velocity, MAX_VELOCITY / Clamp01(1 - body.drag * Time::STEP));
    body.SetVelocity(velocity);
}

Vector3 HoleMovement::FollowAcceleration() const {
    const Vector3 offset = WithY(_currentTarget - _physRigidbody->Owner().Position(), 0);
    // The pull works like a spring: at the full _mod of 1.5 it is 120 * 1.5 = 180 for each unit of
    // distance. Inside the threshold it is zero and drag brings the ball to rest.
    return Length(offset) < _physStopMovingThreshold ? Vec3::ZERO : offset * (_physSpeed * _mod);
}

Vector3 HoleMovement::StickAcceleration() const {
    if (!RM::mainCameraHolder)
        return Vec3::ZERO;
    const SceneObject& camera = *RM::mainCameraHolder;

    // A low camera foreshortens the ground, so the stick pushes harder away from it and towards it.
    const float overhead = Dot(Normalized(camera.Position() - Owner().Position()), Vec3::UP);
    // A camera straight above has an overhead of 1 and leaves the stick as it is; one 30 degrees
    // above the ground has 0.5, for a factor of 1.5.
    const Vector2 stick{Input::Axis("Horizontal"), -Input::Axis("Vertical") * (2 - overhead)};

    const Vector3 right = Normalized(WithY(camera.Right(), 0));
    const Vector3 forward = Cross(right, Vec3::UP);
    const float levelFactor = RM::levelSettings ? RM::levelSettings->GetHoleSpeedModifier() : 1;
    // At size 1 this is 1 + 0.45 * 0.8 = 1.36.
    const float sizeFactor = 1 + directSpeedScale * RM::holeScale->GetTransformScale();
    const float sensitivity = 1 + SENSITIVITY_GAIN * static_cast<float>(DataManager::GetGamepadSensitivity());
    return (right * stick.x + forward * stick.y) *
           (DiagonalFactor(stick) * directMoveSpeed * levelFactor * sizeFactor * sensitivity);
}

void HoleMovement::UpdateMoveHole() {
    if (_disableMovement)
        return;
    if (_useRaycastBlocker)
        KeepTargetOffBlockers();

    // The ball's drawn position lies between physics steps, which keeps the hole smooth at any frame rate.
    _lastPosition = WithY(_physRigidbody->Owner().DrawPosition(), Owner().Position().y);
    Owner().SetPosition(_lastPosition);
    std::shift_right(_lastPositions.begin(), _lastPositions.end(), 1);
    _lastPositions.front() = _lastPosition;
}

void HoleMovement::KeepTargetOffBlockers() {
    const float clearance = RM::holeScale->GetTransformScale() + BLOCKER_MARGIN;
    float nearest = clearance;
    Vector3 towardsNearest{};
    for (int i = 0; i < BLOCKER_RAYS; ++i) {
        const Ray ray{_currentTarget, GroundDirection(360.0f * static_cast<float>(i) / BLOCKER_RAYS)};
        const auto hit = Physics::Raycast(ray, clearance, LayerMask::Of(Layer::HoleBlocker), Triggers::Ignore);
        if (hit && hit->distance < nearest) {
            nearest = hit->distance;
            towardsNearest = ray.direction;
        }
    }
    // Backs away from the nearest blocker by the missing distance: with a clearance of 1 and a hit
    // at 0.7, the target moves 0.3 the other way. Without a hit the direction is zero and the
    // target stays.
    _currentTarget += towardsNearest * (nearest - clearance);
}

void HoleMovement::StartMoveTarget(Vector3 point) {
    _inputTarget = point;
    _moveStartPos = _currentTarget = Owner().Position();
}

void HoleMovement::StickToMouse(Vector3 point) {
    _moveStartPos = _inputTarget = point;
}

void HoleMovement::UpdateCurrentTarget(Vector3 point) {
    if (RM::pauseMenu && RM::pauseMenu->GetIsPaused())
        return;
    // Only the movement of the dragged point counts, so grabbing beside the hole doesn't make it
    // jump: with the hole at 1, a drag from 4 to 6 gives 1 + (6 - 4) = 3. StickToMouse makes both
    // start values equal, which leaves the point itself.
    _currentTarget = _disableMovement ? _lastPosition : _moveStartPos + (point - _inputTarget);
    KeepTargetOnScreen();
}

void HoleMovement::KeepTargetOnScreen() {
    const Camera& camera = *RM::mainCamera;
    Vector3 onScreen = camera.WorldToScreenPoint(_currentTarget);
    onScreen.x = Clamp(onScreen.x, 0, static_cast<float>(Screen::Width()));
    onScreen.y = Clamp(onScreen.y, 0, static_cast<float>(Screen::Height()));

    const Ray bottomCenter = camera.ScreenPointToRay({Screen::Width() / 2, 0});
    // Here z is the depth from the camera. The target may not come nearer than the ground seen at
    // the bottom centre of the screen; if that ray misses, the depth is left alone.
    if (const std::optional<RayHit> nearestGround = Physics::Raycast(bottomCenter, 1000, layerMaskGround))
        onScreen.z = std::max(onScreen.z, camera.WorldToScreenPoint(nearestGround->point).z);
    _currentTarget = camera.ScreenToWorldPoint(onScreen);
}

// Ends the pull by making the hole its own target. The ball's velocity is not cleared, so drag has
// to use it up.
void HoleMovement::StopMoving() {
    _currentTarget = Owner().Position();
}

void HoleMovement::TeleportTo(Vector3 point) {
    holeDragParticleRenderer->Stop();
    holeDragParticleRenderer->Play();
    // Ball, target and last position move together with the hole; otherwise the next
    // UpdateMoveHole or the pull would bring it back. FixToGround then corrects the height.
    _physRigidbody->Owner().SetPosition(point);
    _currentTarget = _lastPosition = point;
    Owner().SetPosition(point);
    FixToGround();
}

void HoleMovement::DisableMovement(bool disabled) {
    _disableMovement = disabled;
    if (_physRigidbody)
        _physRigidbody->isKinematic = disabled;
}

Vector3 HoleMovement::GetHoleWaypoint(int index) const {
    return index >= 0 && index < std::ssize(_holeWaypoints) ? _holeWaypoints[index] : RM::holePos;
}

Vector3 HoleMovement::GetHoleMovementDirection() const {
    Vector3 travelled{};
    // Recent steps weigh more: right after a move, with five positions stored, the newest step is
    // part of four of these differences and the oldest of one.
    for (const Vector3 earlier : _lastPositions)
        travelled += Owner().Position() - earlier;
    return Normalized(travelled);
}

void HoleMovement::SetHoleDarkenAmount(float amount) {
    Log::Info("Set hole darken");
    holeRenderer->GetMaterial()->SetFloat("_TrimDarkenAmount", amount);
}
