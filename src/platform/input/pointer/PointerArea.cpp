#include "platform/input/pointer/PointerArea.h"

#include "platform/scene/Register.h"

REGISTER_COMPONENT(PointerArea, FIELDS(size));

std::optional<float> PointerArea::Raycast(const Ray& ray) const {
    const SceneObject& area = Owner();
    const std::optional<float> distance = Plane::Through(area.Position(), area.Forward()).Raycast(ray);
    if (!distance)
        return std::nullopt;
    // Compared in world units, so that an area scaled to nothing is simply missed.
    const Vector2 offset(area.InverseTransformDirection(ray.At(*distance) - area.Position()));
    const Vector2 halfSize = glm::abs(size * Vector2(area.WorldScale())) * 0.5f;
    return std::abs(offset.x) < halfSize.x && std::abs(offset.y) < halfSize.y ? distance : std::nullopt;
}
