#include "hole/respawn/StrayReturner.h"

#include "core/Layer.h"
#include "core/RM.h"
#include "core/level/Game.h"
#include "hole/FallState.h"
#include "hole/HoleScale.h"
#include "platform/geometry/Mesh.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"
#include "presentation/camera/ButtonToCam.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/camera/HoleInPlay.h"

REGISTER_COMPONENT(StrayReturner, FIELDS(lostSeconds));

namespace {

constexpr float CHECK_INTERVAL = 0.25f;
constexpr float EDGE = 0.02f;           ///< Of the picture, where a thing is too cut off to aim at.
constexpr float SINKING_HEIGHT = -0.5f; ///< Below this it is on its way down the hole.
constexpr float BURIED_HEIGHT = -0.1f;
constexpr float DROP_HEIGHT = 0.3f; ///< Above the spot it comes back to.
constexpr float RESTING_SPEED = 0.5f;
constexpr float WAKING_SECONDS = 1.5f; ///< After it comes back: longer than it takes to grow to its size.
constexpr float COVERING = 0.9f;       ///< The least opacity of what hides what is behind it.
constexpr float SIGHT_RAY_LENGTH = 300;
constexpr int HOLE_RINGS = 6;          ///< Around the hole, where a lost thing may come back.
constexpr float HOLE_RING_STEP = 1.5f; ///< Between those rings, beyond the opening.
constexpr int HOLE_RING_SPOTS = 16;
constexpr int SPOT_RINGS = 4;           ///< Around the middle of the picture, where a lost thing may come back.
constexpr float SPOT_RING_STEP = 0.08f; ///< Of the picture, between those rings.

std::optional<Bounds> DrawnBounds(const SceneObject& object) {
    std::optional<Bounds> drawn;
    for (const Ref<Renderer> part : object.GetAllInChildren<Renderer>()) {
        if (!part->IsEnabled())
            continue;
        if (!drawn)
            drawn = part->WorldBounds();
        drawn->Encapsulate(part->WorldBounds());
    }
    return drawn;
}

} // namespace

void StrayReturner::GatherScenery() {
    _scenery.clear();
    // Whatever is drawn solid hides what is behind it, as a player sees it. The ground does not, since the hole opens
    // it.
    World::ForEachRunning<MeshRenderer>([&](MeshRenderer& renderer) {
        SceneObject& owner = renderer.Owner();
        const int layer = owner.Layer();
        if (!renderer.mesh || layer == Layer::Ground || layer == Layer::Hole || layer == Layer::HoleUI ||
            renderer.CurrentMaterial().cutByOpening || renderer.Opacity() < COVERING ||
            (RM::hole && owner.IsWithin(*RM::hole)))
            return;
        _scenery.push_back({renderer.WorldBounds(), glm::inverse(owner.WorldMatrix()), renderer.mesh, owner});
    });
}

bool StrayReturner::Sees(const Camera& camera, Vector3 point, const SceneObject& object) const {
    const Vector3 seen = camera.WorldToViewportPoint(point);
    if (seen.z <= 0 || !Rect{EDGE, EDGE, 1 - 2 * EDGE, 1 - 2 * EDGE}.Contains(seen))
        return false;
    const Vector3 from = camera.Owner().Position();
    return std::ranges::none_of(_scenery, [&](const Scenery& scenery) {
        return scenery.mesh && scenery.owner && Crosses(from, point, scenery.bounds) &&
               !scenery.owner->IsWithin(object) &&
               Crosses(TransformPoint(scenery.toLocal, from), TransformPoint(scenery.toLocal, point), *scenery.mesh);
    });
}

bool StrayReturner::IsInSight(const SceneObject& object, const Camera& camera) const {
    const std::optional<Bounds> drawn = DrawnBounds(object);
    if (!drawn)
        return false;
    // Its middle, and the top of what is drawn of it, in the middle and towards two corners.
    const Vector3 top(drawn->center.x, drawn->Max().y, drawn->center.z), half = drawn->extents * 0.5f;
    for (const Vector3 point : {drawn->center, top, top + Vector3(half.x, 0, half.z), top - Vector3(half.x, 0, half.z)})
        if (Sees(camera, point, object))
            return true;
    return false;
}

bool StrayReturner::IsInPicture(const SceneObject& object, const Camera& camera) {
    const std::optional<Bounds> drawn = DrawnBounds(object);
    if (!drawn)
        return false;
    const Vector3 seen = camera.WorldToViewportPoint(drawn->center);
    return seen.z > 0 && Rect{0, 0, 1, 1}.Contains(seen);
}

bool StrayReturner::IsInAnyShot(const SceneObject& object) const {
    return std::ranges::any_of(RM::cameraManager->GetCameras(), [&](const Ref<ButtonToCam> shot) {
        return shot && shot->cam && IsInSight(object, *shot->cam);
    });
}

void StrayReturner::OnUpdate() {
    // It may have slept where it was lost, and would hang in the air where it comes back, while it grows.
    std::erase_if(_waking, [](auto& entry) {
        if (entry.first && (entry.second -= Time::Delta()) > 0) {
            entry.first->WakeUp();
            return false;
        }
        return true;
    });
    _sinceCheck += Time::Delta();
    if (_sinceCheck < CHECK_INTERVAL)
        return;
    const float elapsed = std::exchange(_sinceCheck, 0.0f);
    // While the camera moves, or the hole is shut, nothing can be reached anyway; the clock stands still.
    if (!RM::game || RM::game->win || !RM::mainCamera || !RM::cameraManager || RM::cameraManager->GetMoving() ||
        !IsHoleInPlay())
        return;
    std::erase_if(_watches, [](const auto& entry) { return !entry.first; });
    GatherScenery();
    for (const Ref<FallState> fallState : RM::game->collectibles)
        if (fallState)
            Check(*fallState, elapsed);
}

void StrayReturner::Check(FallState& fallState, float elapsed) {
    const SceneObject& object = fallState.Owner();
    const Ref<Rigidbody> body = fallState.GetRigidbody();
    if (!object.IsActive() || fallState.GetInHole() || !body || object.Position().y < SINKING_HEIGHT) {
        _watches.erase(fallState);
        return;
    }
    Watch& watch = _watches[fallState];
    if (IsInSight(object, *RM::mainCamera)) {
        watch.lostFor = 0;
        watch.seen = true;
        // Where it was seen in flight would only drop it where it landed.
        if (Length(body->Velocity()) <= RESTING_SPEED)
            watch.lastSeen = object.Position();
        return;
    }
    // Something kinematic is held by its gag, which answers for where it is. What has never been in sight is kept
    // out of it by its place or its gag, and what is still moving may come back by itself.
    if (body->isKinematic || !watch.seen || Length(body->Velocity()) > RESTING_SPEED) {
        watch.lostFor = 0;
        return;
    }
    watch.lostFor += elapsed;
    // Behind scenery in the picture, it is lost. Out of the picture, it may only be where another shot looks, before or
    // after this one: a level may look elsewhere for a while, and bring what it left there into a later, wider shot.
    if (watch.lostFor >= lostSeconds && (IsInPicture(object, *RM::mainCamera) || !IsInAnyShot(object))) {
        Return(fallState, watch);
        _watches.erase(fallState);
    }
}

std::optional<Vector3> StrayReturner::SeenGroundNearTheHole(const Camera& camera, const SceneObject& object) const {
    // Where the player is, it can be reached: beside the opening, seen, with no blocker between the hole and it.
    if (!RM::holeScale)
        return std::nullopt;
    const Vector3 hole = WithY(RM::holePos, 0);
    const float opening = RM::holeScale->GetTransformScale();
    for (int ring = 1; ring <= HOLE_RINGS; ++ring) {
        const float distance = opening + HOLE_RING_STEP * static_cast<float>(ring);
        for (int step = 0; step < HOLE_RING_SPOTS; ++step) {
            const float angle = 2 * PI * static_cast<float>(step) / HOLE_RING_SPOTS;
            const Vector3 towards(std::cos(angle), 0, std::sin(angle));
            const Vector3 spot = hole + towards * distance;
            const auto ground = Physics::Raycast({spot + Vec3::UP * SIGHT_RAY_LENGTH * 0.1f, -Vec3::UP},
                                                 SIGHT_RAY_LENGTH, LayerMask::Of(Layer::Ground));
            if (!ground ||
                Physics::Raycast({hole + Vec3::UP * DROP_HEIGHT, towards}, distance, LayerMask::Of(Layer::HoleBlocker)))
                continue;
            if (Sees(camera, ground->point + Vec3::UP * DROP_HEIGHT, object))
                return ground->point;
        }
    }
    return std::nullopt;
}

std::optional<Vector3> StrayReturner::SeenGroundNearTheMiddle(const Camera& camera, const SceneObject& object) const {
    // The middle of the picture may be behind what the shot is about (a tree, a house): the nearest ground around it
    // that the camera sees, in rings outwards, each from its lowest point up, since play lies nearer the camera than
    // the scenery behind it.
    for (int ring = 0; ring <= SPOT_RINGS; ++ring) {
        const int steps = ring == 0 ? 1 : 8 * ring;
        std::vector<Vector2> points;
        for (int step = 0; step < steps; ++step) {
            const float angle = 2 * PI * static_cast<float>(step) / static_cast<float>(steps);
            points.push_back(Vector2(0.5f) +
                             SPOT_RING_STEP * static_cast<float>(ring) * Vector2(std::cos(angle), std::sin(angle)));
        }
        std::ranges::stable_sort(points, {}, &Vector2::y);
        for (const Vector2 point : points) {
            const auto ground =
                Physics::Raycast(camera.ViewportPointToRay(point), SIGHT_RAY_LENGTH, LayerMask::Of(Layer::Ground));
            if (ground && Sees(camera, ground->point + Vec3::UP * DROP_HEIGHT, object))
                return ground->point;
        }
    }
    return std::nullopt;
}

void StrayReturner::Return(FallState& fallState, const Watch& watch) {
    const Camera& camera = *RM::mainCamera;
    const SceneObject& object = fallState.Owner();
    // A spot under the ground is one that it was dug out of.
    const auto seesSpot = [&](Vector3 spot) {
        return spot.y > BURIED_HEIGHT && Sees(camera, spot + Vec3::UP * DROP_HEIGHT, object);
    };
    std::optional<Vector3> spot;
    if (seesSpot(fallState.GetOriginalPosition()))
        spot = fallState.GetOriginalPosition();
    else if (watch.lastSeen && seesSpot(*watch.lastSeen))
        spot = watch.lastSeen;
    else if (const auto nearTheHole = SeenGroundNearTheHole(camera, object))
        spot = nearTheHole;
    else
        spot = SeenGroundNearTheMiddle(camera, object);
    if (!spot)
        return;
    const Vector3 from = object.Position();
    Log::Info("{} was out of sight at ({:.1f}, {:.1f}, {:.1f}); it comes back at ({:.1f}, {:.1f}, {:.1f})",
              object.Path(), from.x, from.y, from.z, spot->x, spot->y, spot->z);
    fallState.StartRoutine(fallState.RespawnAt(*spot + Vec3::UP * DROP_HEIGHT));
    _waking.emplace_back(fallState.GetRigidbody(), WAKING_SECONDS);
}
