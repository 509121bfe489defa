#include "playtest/robot/Sight.h"

#include "core/Layer.h"
#include "core/RM.h"
#include "core/buttons/Button.h"
#include "core/level/LevelSettings.h"
#include "hole/FallState.h"
#include "hole/HoleContents.h"
#include "hole/HoleMovement.h"
#include "hole/HoleScale.h"
#include "hole/input/HolePositionRaycast.h"
#include "interface/effects/NuvOverlayManager.h"
#include "platform/base/PerRun.h"
#include "platform/content/Codec.h"
#include "platform/geometry/Mesh.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/scene/World.h"
#include "platform/text/StyledText.h"
#include "props/water/WaterVolume.h"

namespace Sight {
namespace {

constexpr float BUTTON_RAY_LENGTH = 1000;
constexpr float SUNK_HEIGHT = -1; ///< A thing whose middle is this low is on its way down.
constexpr float FAINTEST = 0.3f;  ///< Of opacity: anything fainter goes unnoticed.
constexpr float COVERING = 0.5f;  ///< Of opacity: the interface hides what lies behind anything as solid as this.
constexpr float EDGE = 0.025f;    ///< Of the view's width or height: what lies as near the edge as this is missed.
constexpr float NEARER = 0.01f;   ///< Of depth, in world units, for one flat thing to lie in front of another.
/// Where to try pressing a face, as shares of its width and height.
constexpr Vector2 PRESS_SHARES[] = {{0.5f, 0.5f}, {0.3f, 0.3f}, {0.7f, 0.7f}, {0.3f, 0.7f}, {0.7f, 0.3f}};

bool CallsOn(Button& button, std::string_view operation) {
    for (const Field& field : button.ComponentType().fields)
        if (field.codec == &CODEC<EventList>)
            for (const EventList::Call& call :
                 static_cast<EventList*>(field.address(static_cast<Object*>(&button)))->Calls())
                if (call.operation && call.operation->name == operation)
                    return true;
    return false;
}

std::vector<Ref<Camera>> PressingCameras() {
    std::vector<Ref<Camera>> cameras = RM::raycast->GetButtonCameras();
    cameras.push_back(RM::raycast->GetActiveCamera());
    std::erase(cameras, nullptr);
    return cameras;
}

const SceneObject* ButtonAt(Vector2 point) {
    for (const Ref<Camera> camera : PressingCameras())
        if (const auto hit =
                Physics::Raycast(camera->ScreenPointToRay(point), BUTTON_RAY_LENGTH, LayerMask::Of(Layer::Button)))
            return &hit->collider->Owner();
    return nullptr;
}

bool IsNoticeable(const Renderer& renderer) {
    return renderer.IsRunning() && renderer.Opacity() >= FAINTEST;
}

std::vector<Ref<Renderer>> DrawnParts(const SceneObject& object) {
    std::vector<Ref<Renderer>> parts = object.GetAllInChildren<Renderer>();
    std::erase_if(parts, [](const Ref<Renderer> part) { return !IsNoticeable(*part); });
    return parts;
}

bool IsPartOf(const SceneObject& part, const SceneObject& whole) {
    for (const SceneObject* object = &part; object; object = object->Parent().Get())
        if (object == &whole)
            return true;
    return false;
}

/// Where a box lies on the screen, as a camera draws it, and how near its nearest corner is.
struct Footprint {
    Rect rect;
    float depth = INFINITE;
};

std::optional<Footprint> FootprintOf(const Bounds& bounds, const Camera& camera) {
    Vector2 low(INFINITE), high(-INFINITE);
    float depth = INFINITE;
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 point =
            bounds.center + bounds.extents * Vector3(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        const Vector3 seen = camera.WorldToScreenPoint(point);
        if (seen.z <= 0)
            return std::nullopt;
        low = glm::min(low, Vector2(seen)), high = glm::max(high, Vector2(seen));
        depth = std::min(depth, seen.z);
    }
    return Footprint{{low.x, low.y, high.x - low.x, high.y - low.y}, depth};
}

/// With the camera's frustum fetched once, for a walk over every renderer.
bool Films(const Camera& camera, const Frustum& view, const Renderer& renderer) {
    return camera.IsRunning() && camera.cullingMask.Has(renderer.Owner().Layer()) &&
           view.Intersects(renderer.WorldBounds());
}

bool Films(const Camera& camera, const Renderer& renderer) {
    return Films(camera, camera.GetFrustum(), renderer);
}

/// What was gathered in one frame of this run. Nothing moves between two looks in one frame.
template <class Collection>
struct OfFrame {
    int frame = -1;
    Collection all;

    /// True in the first call of each frame, with the collection emptied to be gathered again.
    bool IsStale() {
        if (std::exchange(frame, Time::Frame()) == Time::Frame())
            return false;
        all.clear();
        return true;
    }
};

/// What the interface's camera draws solidly, with the object that draws it. Text is not counted: its glyphs hide
/// little. Gathered once a frame.
struct Cover {
    Footprint footprint;
    const SceneObject* owner;
};

const std::vector<Cover>& InterfaceCovers() {
    auto& gathered = PerRun<OfFrame<std::vector<Cover>>>();
    std::vector<Cover>& covers = gathered.all;
    if (!gathered.IsStale())
        return covers;
    const Ref<Camera> hud = RM::hudCamera;
    if (!hud)
        return covers;
    // The overlays streak or tint the whole picture, and a player sees the world through them.
    const SceneObject* overlays = RM::nuvOverlayManager ? &RM::nuvOverlayManager->Owner() : nullptr;
    const Frustum& view = hud->GetFrustum();
    World::ForEachRunning<Renderer>([&](Renderer& renderer) {
        if (!Films(*hud, view, renderer) || dynamic_cast<StyledText*>(&renderer) || renderer.Opacity() < COVERING ||
            (overlays && IsPartOf(renderer.Owner(), *overlays)))
            return;
        if (const auto footprint = FootprintOf(renderer.WorldBounds(), *hud))
            covers.push_back({*footprint, &renderer.Owner()});
    });
    return covers;
}

/// Whether the interface draws over that point of the screen, nearer than `depth` if the point is on its camera.
bool IsCovered(Vector2 point, const Camera& camera, float depth, const SceneObject& except) {
    const bool onInterface = &camera == RM::hudCamera.Get();
    return std::ranges::any_of(InterfaceCovers(), [&](const Cover& cover) {
        return cover.footprint.rect.Contains(point) && !IsPartOf(*cover.owner, except) &&
               (!onInterface || cover.footprint.depth < depth - NEARER);
    });
}

/// A mesh that the main camera draws solidly in the world, and that could stand in the way of what lies behind it. The
/// ground does not, since the hole opens it, and nor does the hole itself. Gathered once a frame.
struct Occluder {
    Bounds bounds;    ///< In the world.
    Matrix4 toLocal;  ///< From the world into the mesh's space.
    const Mesh* mesh; ///< Its triangles.
    const SceneObject* owner;
};

const std::vector<Occluder>& SceneOccluders() {
    auto& gathered = PerRun<OfFrame<std::vector<Occluder>>>();
    std::vector<Occluder>& occluders = gathered.all;
    if (!gathered.IsStale())
        return occluders;
    const Ref<Camera> camera = RM::mainCamera;
    if (!camera)
        return occluders;
    const Frustum& view = camera->GetFrustum();
    World::ForEachRunning<MeshRenderer>([&](MeshRenderer& renderer) {
        const int layer = renderer.Owner().Layer();
        if (!renderer.mesh || layer == Layer::Ground || layer == Layer::Hole || !Films(*camera, view, renderer) ||
            renderer.CurrentMaterial().cutByOpening || renderer.Opacity() < COVERING ||
            (RM::hole && IsPartOf(renderer.Owner(), *RM::hole)))
            return;
        occluders.push_back({renderer.WorldBounds(), glm::inverse(renderer.Owner().WorldMatrix()), renderer.mesh.Get(),
                             &renderer.Owner()});
    });
    return occluders;
}

/// Whether anything drawn stands between the camera and that point of the object. It goes by the triangles that are
/// drawn, not by colliders, which often fill the gap between a tree's trunk and its crown.
bool IsHidden(Vector3 point, const Camera& camera, const SceneObject& object) {
    if (&camera == RM::hudCamera.Get())
        return false;
    const Vector3 from = camera.Owner().Position();
    return std::ranges::any_of(SceneOccluders(), [&](const Occluder& occluder) {
        return Crosses(from, point, occluder.bounds) && !IsPartOf(*occluder.owner, object) &&
               Crosses(TransformPoint(occluder.toLocal, from), TransformPoint(occluder.toLocal, point), *occluder.mesh);
    });
}

Sighting LookAt(Vector3 point, const SceneObject& object) {
    const Camera& camera = *RM::mainCamera;
    const Vector3 seen = camera.WorldToViewportPoint(point);
    if (seen.z <= 0 || !Rect{0, 0, 1, 1}.Contains(seen))
        return Sighting::OffScreen;
    if (!Rect{EDGE, EDGE, 1 - 2 * EDGE, 1 - 2 * EDGE}.Contains(seen))
        return Sighting::AtEdge;
    if (IsCovered(camera.ViewportToScreenPoint(seen), camera, seen.z, object))
        return Sighting::UnderInterface;
    return IsHidden(point, camera, object) ? Sighting::BehindScenery : Sighting::Seen;
}

std::optional<Bounds> DrawnBounds(const SceneObject& object) {
    std::optional<Bounds> drawn;
    for (const Ref<Renderer> part : DrawnParts(object)) {
        if (!drawn)
            drawn = part->WorldBounds();
        drawn->Encapsulate(part->WorldBounds());
    }
    return drawn;
}

Sighting LookAfresh(const SceneObject& object) {
    const std::optional<Bounds> drawn = DrawnBounds(object);
    if (!drawn || !RM::mainCamera)
        return Sighting::NotDrawn;
    // Its middle, and the top of what is drawn of it, in the middle and towards two corners: a player who sees any of
    // these sees the thing.
    const Vector3 top(drawn->center.x, drawn->Max().y, drawn->center.z), half = drawn->extents * 0.5f;
    Sighting best = Sighting::NotDrawn;
    for (const Vector3 point :
         {MiddleOf(object), top, top + Vector3(half.x, 0, half.z), top - Vector3(half.x, 0, half.z)})
        if ((best = std::min(best, LookAt(point, object))) == Sighting::Seen)
            break;
    return best;
}

} // namespace

std::optional<Vector2> PressPoint(const SceneObject& button) {
    const Ref<Collider> collider = button.Get<Collider>();
    if (!RM::raycast || !collider)
        return std::nullopt;
    const std::vector<Ref<Camera>> cameras = PressingCameras();
    const Rect screen{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};

    // A press area as large as the screen is pressed anywhere, as what lies under it says ("Click to go on").
    for (const Ref<Camera> camera : cameras) {
        const std::optional<Footprint> area = FootprintOf(collider->WorldBounds(), *camera);
        if (!area || !area->rect.Contains(Vector2(screen.x, screen.y)) ||
            !area->rect.Contains(Vector2(screen.width, screen.height) * 0.999f))
            continue;
        for (const Vector2 share : PRESS_SHARES)
            if (const Vector2 point = share * Vector2(screen.width, screen.height); ButtonAt(point) == &button)
                return point;
    }

    for (const Ref<Renderer> face : DrawnParts(button)) {
        for (const Ref<Camera> camera : cameras) {
            const std::optional<Footprint> footprint =
                Films(*camera, *face) ? FootprintOf(face->WorldBounds(), *camera) : std::nullopt;
            if (!footprint)
                continue;
            const Rect& rect = footprint->rect;
            for (const Vector2 share : PRESS_SHARES) {
                const Vector2 point = Vector2(rect.x, rect.y) + share * Vector2(rect.width, rect.height);
                const Vector3 there = camera->ScreenToWorldPoint(Vector3(point, footprint->depth));
                if (screen.Contains(point) && ButtonAt(point) == &button &&
                    !IsCovered(point, *camera, footprint->depth, button) && !IsHidden(there, *camera, button))
                    return point;
            }
        }
    }
    return std::nullopt;
}

namespace {

/// Over its drawn face as that camera films it, with nothing drawn in front.
bool IsOverFace(const SceneObject& button, Vector2 point, const Camera& camera) {
    for (const Ref<Renderer> face : DrawnParts(button)) {
        const std::optional<Footprint> footprint =
            Films(camera, *face) ? FootprintOf(face->WorldBounds(), camera) : std::nullopt;
        if (!footprint || !footprint->rect.Contains(point))
            continue;
        const Vector3 there = camera.ScreenToWorldPoint(Vector3(point, footprint->depth));
        if (!IsCovered(point, camera, footprint->depth, button) && !IsHidden(there, camera, button))
            return true;
    }
    return false;
}

} // namespace

bool IsOver(const SceneObject& button, Vector2 point) {
    const Ref<Collider> collider = button.Get<Collider>();
    const Rect screen{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    if (!RM::raycast || !collider || !screen.Contains(point))
        return false;
    const std::vector<Ref<Camera>> cameras = PressingCameras();
    const SceneObject* under = ButtonAt(point);
    if (under == &button) {
        for (const Ref<Camera> camera : cameras) {
            const std::optional<Footprint> area = FootprintOf(collider->WorldBounds(), *camera);
            if (area && area->rect.Contains(Vector2(screen.x, screen.y)) &&
                area->rect.Contains(Vector2(screen.width, screen.height) * 0.999f))
                return true; // Pressed anywhere.
        }
        if (std::ranges::any_of(cameras, [&](const Ref<Camera> camera) { return IsOverFace(button, point, *camera); }))
            return true;
    }
    // The drawn cursor's disc reaches a button in the level that its centre misses, as a press would.
    const Ref<Camera> gameplay = RM::raycast->GetActiveCamera();
    if (under || !gameplay || RM::raycast->GetScheme() != ControlScheme::Gamepad)
        return false;
    for (const Vector3 around : GamepadCursor::PointsAround(Vector3(point, 0))) {
        const Vector2 at(around);
        if (const auto hit =
                Physics::Raycast(gameplay->ScreenPointToRay(at), BUTTON_RAY_LENGTH, LayerMask::Of(Layer::Button)))
            return &hit->collider->Owner() == &button && IsOverFace(button, at, *gameplay);
    }
    return false;
}

Ref<SceneObject> PressableFor(std::string_view operation) {
    Ref<SceneObject> found;
    World::ForEachRunning<Button>([&](Button& button) {
        if (!found && CallsOn(button, operation) && PressPoint(button.Owner()))
            found = button.Owner();
    });
    return found;
}

std::optional<Vector2> PressPointFor(std::string_view operation) {
    std::optional<Vector2> point;
    World::ForEachRunning<Button>([&](Button& button) {
        if (!point && CallsOn(button, operation))
            point = PressPoint(button.Owner());
    });
    return point;
}

bool Calls(const SceneObject& button, std::string_view operation) {
    const Ref<Button> kind = button.Get<Button>();
    return kind && CallsOn(*kind, operation);
}

std::optional<std::string_view> WhyNotPressable(const SceneObject& button) {
    const Ref<Collider> collider = button.Get<Collider>();
    if (!RM::hudCamera || !collider || !collider->IsRunning() || PressPoint(button))
        return std::nullopt;
    const Rect screen{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    const std::optional<Footprint> area = FootprintOf(collider->WorldBounds(), *RM::hudCamera);
    if (!area)
        return std::nullopt;
    const Rect& rect = area->rect;
    if (rect.x >= screen.width || rect.y >= screen.height || rect.x + rect.width <= 0 || rect.y + rect.height <= 0)
        return "it lies off the screen";
    if (!screen.Contains(area->rect.Center()))
        return std::nullopt;
    return DrawnParts(button).empty() ? "its face is not drawn" : "its face is covered";
}

Sighting Look(const SceneObject& object) {
    auto& looks = PerRun<OfFrame<std::map<ObjectId, Sighting>>>();
    looks.IsStale();
    const auto [look, isNew] = looks.all.try_emplace(object.Id(), Sighting::NotDrawn);
    if (isNew)
        look->second = LookAfresh(object);
    return look->second;
}

std::string_view Describe(Sighting sighting) {
    switch (sighting) {
    case Sighting::Seen: return "in sight";
    case Sighting::BehindScenery: return "behind scenery";
    case Sighting::UnderInterface: return "under the interface";
    case Sighting::AtEdge: return "at the very edge of the screen";
    case Sighting::OffScreen: return "off screen";
    case Sighting::NotDrawn: return "not drawn";
    }
    return "";
}

bool CanSteer() {
    return RM::hole && RM::mainCamera && RM::levelSettings && RM::levelSettings->GetIsPlaying() &&
           !RM::holeScale->GetIsHidden() && !RM::holeMovement->GetDisableMovement();
}

bool HoleHasWater() {
    return RM::holeContents && RM::holeContents->GetWater();
}

Ref<SceneObject> PoolThatFillsTheHole() {
    for (const Ref<WaterVolume> pool : World::FindAll<WaterVolume>())
        if (pool->fillHole)
            return pool->Owner();
    return {};
}

bool IsInPlay(const FallState& thing) {
    const Ref<Rigidbody> body = thing.GetRigidbody();
    if (!thing.IsRunning() || thing.GetInHole() || thing.ignoreCollection || !body || body->isKinematic)
        return false;
    return body->WorldCenterOfMass().y > SUNK_HEIGHT && Look(thing.Owner()) == Sighting::Seen;
}

Vector3 MiddleOf(const SceneObject& object) {
    if (const Ref<Rigidbody> body = object.Get<Rigidbody>())
        return body->WorldCenterOfMass();
    if (const Ref<Collider> collider = object.Get<Collider>())
        return collider->WorldBounds().center;
    const std::optional<Bounds> drawn = DrawnBounds(object);
    return drawn ? drawn->center : object.Position();
}

/// A thing of its own below that object that has already fallen in, like a picked tomato that its vine still holds.
bool IsSwallowedPart(const SceneObject& part, const SceneObject& object) {
    for (const SceneObject* at = &part; at && at != &object; at = at->Parent().Get())
        if (const Ref<FallState> thing = at->Get<FallState>(); thing && thing->GetInHole())
            return true;
    return false;
}

Size SizeOf(const SceneObject& object) {
    const Matrix4 toObject = glm::inverse(PoseMatrix(object.Position(), object.Rotation(), Vec3::ONE));
    std::optional<Bounds> box;
    for (const Ref<MeshRenderer> renderer : object.GetAllInChildren<MeshRenderer>()) {
        if (!renderer->mesh || IsSwallowedPart(renderer->Owner(), object))
            continue;
        const Bounds part = renderer->mesh->LocalBounds().Transformed(toObject * renderer->Owner().WorldMatrix());
        if (!box)
            box = part;
        box->Encapsulate(part);
    }

    const Vector3 extents = box.value_or(Bounds()).extents;
    const int longest = extents.x >= extents.y && extents.x >= extents.z ? 0 : extents.y >= extents.z ? 1 : 2;
    return {.radius = std::hypot(extents[(longest + 1) % 3], extents[(longest + 2) % 3]),
            .length = 2 * extents[longest],
            .longAxis = glm::mat3_cast(object.Rotation())[longest]};
}

} // namespace Sight
