/*
 * Finds what lies under the pointer and turns its movement, presses and releases into events for
 * that object. `Update` looks for the nearest area first and falls back to a collider only for
 * presses and releases, so hovering concerns areas alone. The hovered and pressed objects are
 * remembered from one update to the next, which lets Exit and Up reach an object that the pointer
 * has already left. Events go out through `Send`, which passes them to the running handlers on the
 * target.
 */
#include "platform/input/pointer/PointerEvents.h"

#include "platform/base/PerRun.h"
#include "platform/input/Input.h"
#include "platform/input/pointer/Canvas.h"
#include "platform/input/pointer/PointerArea.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/World.h"

#include <utility>

namespace {

struct PointerTargets {
    Ref<SceneObject> hovered;
    Ref<SceneObject> pressed;
};

/// Visits each area at that screen position, with its distance.
template <class Visit>
void ForEachAreaAt(Vector2 position, Visit visit) {
    World::ForEachRunning<PointerArea>([&](PointerArea& area) {
        const Ref<Canvas> canvas = area.Owner().GetInParent<Canvas>();
        // An area without a canvas, or whose canvas names no event camera, is tested through the
        // main camera.
        const Ref<Camera> camera = canvas && canvas->eventCamera ? canvas->eventCamera : Camera::Main();
        if (!camera || (canvas && !canvas->IsEnabled()))
            return;
        if (const std::optional<float> distance = area.Raycast(camera->ScreenPointToRay(position)))
            visit(area.Owner(), *distance);
    });
}

Ref<SceneObject> AreaAt(Vector2 position) {
    Ref<SceneObject> nearest;
    float least = INFINITE;
    ForEachAreaAt(position, [&](SceneObject& area, float distance) {
        // Of equally distant areas the first visited wins, which agrees with the stable sort in
        // `Raycast`.
        if (distance < least) {
            nearest = area;
            least = distance;
        }
    });
    return nearest;
}

bool HandlesPointer(const SceneObject& object) {
    return std::ranges::any_of(object.Components(),
                               [](Component* part) { return dynamic_cast<PointerHandler*>(part) != nullptr; });
}

Ref<SceneObject> ColliderAt(Vector2 position) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return nullptr;
    // The first hit that passes is taken, so the order in which the hits arrive decides the
    // target.
    for (const RayHit& hit :
         Physics::RaycastAll(camera->ScreenPointToRay(position), camera->farClip, camera->cullingMask))
        if (!hit.collider->isTrigger || HandlesPointer(hit.collider->Owner()))
            return hit.collider->Owner();
    return nullptr;
}

void SendIfThere(Ref<SceneObject> target, PointerEvent event, Vector2 position) {
    if (target)
        PointerEvents::Send(*target, event, position);
}

} // namespace

std::vector<Ref<SceneObject>> PointerEvents::Raycast(Vector2 position) {
    std::vector<std::pair<float, Ref<SceneObject>>> hits;
    ForEachAreaAt(position, [&](SceneObject& area, float distance) { hits.emplace_back(distance, area); });
    std::ranges::stable_sort(hits, {}, &decltype(hits)::value_type::first);

    std::vector<Ref<SceneObject>> objects;
    for (const auto& [distance, object] : hits)
        objects.push_back(object);
    return objects;
}

void PointerEvents::Send(SceneObject& target, PointerEvent event, Vector2 position) {
    ForEachComponent(target, [&](Component& component) {
        if (auto* handler = dynamic_cast<PointerHandler*>(&component); handler && component.IsRunning())
            Guarded(component, "OnPointer", [&] { handler->OnPointer(event, position); });
    });
}

void PointerEvents::Update() {
    PointerTargets& targets = PerRun<PointerTargets>();
    const ButtonState& pointer = Input::Pointer();
    const Vector2 position(Input::PointerPosition());

    // A finger points only while it touches. The update of its release still counts, because the
    // click test needs the area; on the next one `area` is null and the hovered object gets its
    // Exit.
    const bool isPointing = Input::LastDevice() == InputDevice::Mouse || pointer.IsPressed() || pointer.WasReleased();
    const Ref<SceneObject> area = isPointing ? AreaAt(position) : nullptr;
    if (area != targets.hovered) {
        // The new target is stored before any handler runs, and the old one hears Exit before the
        // new one hears Enter.
        SendIfThere(std::exchange(targets.hovered, area), PointerEvent::Exit, position);
        SendIfThere(area, PointerEvent::Enter, position);
    }

    if (pointer.WasPressed()) {
        targets.pressed = area ? area : ColliderAt(position);
        SendIfThere(targets.pressed, PointerEvent::Down, position);
    } else if (pointer.WasReleased()) {
        const Ref<SceneObject> pressed = std::exchange(targets.pressed, nullptr);
        SendIfThere(pressed, PointerEvent::Up, position);
        // The collider is looked up after the Up handlers have run, so it reflects what they
        // changed. If nothing was pressed and nothing is here, the two nulls match, but
        // `SendIfThere` drops the event.
        if (Input::HasFocus() && pressed == (area ? area : ColliderAt(position)))
            SendIfThere(pressed, PointerEvent::Click, position);
    }
}
