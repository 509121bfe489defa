#include "playtest/robot/Sight.h"

#include "core/Layer.h"
#include "core/RM.h"
#include "core/buttons/Button.h"
#include "core/level/LevelSettings.h"
#include "hole/FallState.h"
#include "hole/HoleMovement.h"
#include "hole/HoleScale.h"
#include "hole/input/HolePositionRaycast.h"
#include "platform/content/Codec.h"
#include "platform/geometry/Mesh.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/scene/World.h"

namespace Sight {
namespace {

constexpr float BUTTON_RAY_LENGTH = 1000;
constexpr float SUNK_HEIGHT = -1; ///< A thing whose middle is this low is on its way down.

bool Calls(Button& button, std::string_view operation) {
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

/// The part of the box that the camera sees, in its viewport.
Rect VisiblePart(const Bounds& bounds, const Camera& camera) {
    const Vector2 a = camera.WorldToViewportPoint(bounds.Min()), b = camera.WorldToViewportPoint(bounds.Max());
    const Vector2 low = glm::max(glm::min(a, b), 0.0f), high = glm::min(glm::max(a, b), 1.0f);
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

} // namespace

std::optional<Vector2> PressPoint(const SceneObject& button) {
    const Ref<Collider> collider = button.Get<Collider>();
    if (!RM::raycast || !collider)
        return std::nullopt;
    for (const Ref<Camera> camera : PressingCameras()) {
        const Rect part = VisiblePart(collider->WorldBounds(), *camera);
        if (part.width <= 0 || part.height <= 0)
            continue;
        for (const Vector2 share : {Vector2(0.5f, 0.5f), Vector2(0.2f, 0.2f), Vector2(0.8f, 0.8f)}) {
            const Vector2 point =
                camera->ViewportToScreenPoint(Vector2(part.x, part.y) + share * Vector2(part.width, part.height));
            if (ButtonAt(point) == &button)
                return point;
        }
    }
    return std::nullopt;
}

std::optional<Vector2> PressPointFor(std::string_view operation) {
    std::optional<Vector2> point;
    World::ForEachRunning<Button>([&](Button& button) {
        if (!point && Calls(button, operation))
            point = PressPoint(button.Owner());
    });
    return point;
}

bool CanSteer() {
    return RM::hole && RM::mainCamera && RM::levelSettings && RM::levelSettings->GetIsPlaying() &&
           !RM::holeScale->GetIsHidden() && !RM::holeMovement->GetDisableMovement();
}

bool IsOnScreen(Vector3 point) {
    const Vector3 seen = RM::mainCamera->WorldToViewportPoint(point);
    return seen.z > 0 && Rect{0, 0, 1, 1}.Contains(seen);
}

bool IsInPlay(const FallState& thing) {
    const Ref<Rigidbody> body = thing.GetRigidbody();
    if (!thing.IsRunning() || thing.GetInHole() || thing.ignoreCollection || !body || body->isKinematic)
        return false;
    const Vector3 middle = body->WorldCenterOfMass();
    return middle.y > SUNK_HEIGHT && IsOnScreen(WithY(middle, 0));
}

Vector3 MiddleOf(const SceneObject& object) {
    if (const Ref<Rigidbody> body = object.Get<Rigidbody>())
        return body->WorldCenterOfMass();
    const Ref<Collider> collider = object.Get<Collider>();
    return collider ? collider->WorldBounds().center : object.Position();
}

Size SizeOf(const SceneObject& object) {
    const Matrix4 toObject = glm::inverse(PoseMatrix(object.Position(), object.Rotation(), Vec3::ONE));
    std::optional<Bounds> box;
    for (const Ref<MeshRenderer> renderer : object.GetAllInChildren<MeshRenderer>()) {
        if (!renderer->mesh)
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
