/*
 * Keeps stacks of invisible walls at the left, right and near edges of the main camera's picture.
 * The walls hang under a holder that copies the pose of the main camera's holder, so they travel
 * along with it. `TrackCamera` switches collision off when movement starts; once the camera rests,
 * it places the walls anew from the frustum and switches collision back on. `_freezeUpdate` halts
 * this whole cycle, while `_disabled` overrules its outcome at the end of an update.
 */
#include "presentation/camera/CameraLevelBoundaries.h"

#include "core/Layer.h"
#include "core/RM.h"
#include "platform/content/Content.h"
#include "platform/geometry/Mesh.h"
#include "platform/physics/Physics.h"
#include "platform/physics/colliders/MeshCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"
#include "presentation/effects/InvisibleCollider.h"

// After the camera has moved in each frame, and before the level, which may disable it.
REGISTER_COMPONENT(CameraLevelBoundaries, PRIORITY(-20),
                   FIELDS(boundaryMesh, scale, numberOfRedundantColliders, redundantColliderDistance),
                   OPERATIONS(SetCollision, Disable, SetisActive, SetFreezeUpdate));

namespace {

constexpr const char* WALL_TAG = "collision";
// Indexed by `Side`, so both must keep the same order.
constexpr const char* WALL_NAMES[] = {"CameraBoundLeft", "CameraBoundRight", "CameraBoundNear"};
constexpr float GROUND_RAY_LENGTH = 200;
constexpr float RESTING_DISTANCE = 1e-5f; ///< A holder that moves less than this in a frame is at rest.

// `Minimum` brings the friction to 0 whatever the other body has, and `Maximum` keeps the bounce
// at 0.75 or more.
constexpr PhysicsMaterial SLIPPERY_AND_BOUNCY{.dynamicFriction = 0,
                                              .staticFriction = 0,
                                              .bounciness = 0.75f,
                                              .frictionCombine = Combine::Minimum,
                                              .bounceCombine = Combine::Maximum};

const char* TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

// Solves dot(normal, p) + offset = 0 for a unit normal: normal (1, 0, 0) with offset 5 gives (-5,
// 0, 0).
Vector3 NearestToOrigin(const Plane& plane) {
    return -plane.normal * plane.offset;
}

/// Turns a wall's face, which is on its -z side, into the picture.
Quaternion FacingInwards(const Plane& plane) {
    return LookRotation(-plane.normal);
}

} // namespace

void CameraLevelBoundaries::OnCreate() {
    if (!RM::cameraBounds)
        RM::cameraBounds = this;
}

void CameraLevelBoundaries::OnStart() {
    _boundsHolder = World::Create("CameraBoundsHolder", RM::mainCameraHolder->Parent());
    FollowHolder();
    for (const Side side : {LEFT, RIGHT, NEAR})
        for (int i = 0; i < numberOfRedundantColliders; ++i)
            _walls[side].push_back(BuildWall(side));
    // Comes after the walls are built, since it replaces the layer that `BuildWall` gave them.
    SetCollision(false);
    UpdateBounds();
    HideTagAtRuntime::HideTag(WALL_TAG);
}

void CameraLevelBoundaries::OnUpdate() {
    if (_freezeUpdate || !_boundsHolder)
        return;
    // Following comes first: `UpdateBounds` sets world poses, which a later move of the parent
    // would shift.
    FollowHolder();
    if (_isActive)
        TrackCamera();
    if (_disabled)
        SetCollision(false);
}

SceneObject& CameraLevelBoundaries::BuildWall(Side side) {
    SceneObject& wall = World::Create(WALL_NAMES[side], _boundsHolder);
    wall.SetTag(WALL_TAG);
    wall.SetLayer(Layer::HoleBlocker);
    wall.SetLocalScale(Vector3(scale));

    MeshRenderer& renderer = wall.Add<MeshRenderer>();
    renderer.mesh = boundaryMesh;
    renderer.SetMaterial(InvisibleCollider::MaterialOf(InvisibleCollider::Type::Collision));

    MeshCollider& collider = wall.Add<MeshCollider>();
    collider.mesh = boundaryMesh;
    collider.material = SLIPPERY_AND_BOUNCY;
    // The player points through the near one, and what a move has left outside the picture can still come in.
    collider.oneWay = true;
    return wall;
}

void CameraLevelBoundaries::FollowHolder() {
    const SceneObject& holder = *RM::mainCameraHolder;
    if (holder.Position() != _boundsHolder->Position() || holder.Rotation() != _followedRotation) {
        _followedRotation = holder.Rotation();
        _boundsHolder->SetPose(holder.Position(), _followedRotation);
    }
}

// Acts only on the frame where movement turns into rest or the reverse, so a `SetCollision` from
// outside lasts until the next such change. It compares the holder's position, not the camera's,
// so the shake inside the holder does not count as movement.
void CameraLevelBoundaries::TrackCamera() {
    const Vector2 lens{RM::mainCamera->fieldOfView, RM::mainCamera->Aspect()};
    const Vector3 position = RM::mainCameraHolder->Position();
    const bool changed = lens != _lastLens || Distance(position, _lastPos) >= RESTING_DISTANCE;
    _lastLens = lens;
    _lastPos = position;

    if (changed == _dirty)
        return;
    _dirty = changed;
    if (!changed)
        UpdateBounds();
    SetCollision(!changed);
}

void CameraLevelBoundaries::UpdateBounds() {
    // Matters for the call from `OnStart`; a frozen `OnUpdate` never gets this far.
    if (_freezeUpdate)
        return;
    const Camera& camera = *RM::mainCamera;
    const auto planes = camera.GetFrustum().planes;
    PlaceSide(LEFT, NearestToOrigin(planes[Frustum::Left]), FacingInwards(planes[Frustum::Left]));
    PlaceSide(RIGHT, NearestToOrigin(planes[Frustum::Right]), FacingInwards(planes[Frustum::Right]));

    // The near wall stands upright, where the bottom of the picture meets the ground.
    const Plane& near = planes[Frustum::Near];
    const auto ground =
        Physics::Raycast(camera.ViewportPointToRay({0.5f, 0}), GROUND_RAY_LENGTH, LayerMask::Of(Layer::Ground));
    // Adding the holder's pitch cancels the tilt of the near plane. With the camera pitched 30
    // degrees down, the wall's rotation, which looks backwards, has a pitch of -30, and -30 + 30
    // leaves it vertical.
    const Vector3 upright = EulerAngles(FacingInwards(near)) + Vec3::RIGHT * RM::mainCameraHolder->EulerAngles().x;
    PlaceSide(NEAR, ground ? ground->point : NearestToOrigin(near), Euler(upright));
}

void CameraLevelBoundaries::PlaceSide(Side side, Vector3 position, Quaternion rotation) {
    // Later walls stand slightly further into the picture: at a spacing of 0.01, three walls lie
    // at 0, 0.01 and 0.02 from the given position.
    for (Ref<SceneObject> wall : _walls[side]) {
        wall->SetPose(position, rotation);
        position += rotation * Vec3::BACK * redundantColliderDistance;
    }
}

// Before `OnStart` has made the holder, only the flag is stored and no layer changes.
void CameraLevelBoundaries::SetCollision(bool state) {
    _collision = state;
    if (!_boundsHolder) {
        Log::Info("HAHA");
        return;
    }
    for (const auto& side : _walls)
        for (Ref<SceneObject> wall : side)
            wall->SetLayer(state ? Layer::Sky : Layer::SkyOff);
}

void CameraLevelBoundaries::SetisActive(bool state) {
    Log::Info("Setting isActive on camera bounds: {}", TrueOrFalse(state));
    _isActive = state;
    for (const auto& side : _walls)
        for (Ref<SceneObject> wall : side)
            wall->SetActive(state);
}

void CameraLevelBoundaries::SetFreezeUpdate(bool freeze) {
    Log::Info("freezeupdate: {}", TrueOrFalse(freeze));
    _freezeUpdate = freeze;
}
