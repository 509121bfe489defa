/*
 * Tells a collider's type by the marker material on its renderer, and switches such renderers
 * singly, by type or all together. One table of material names serves both ways, from type to
 * material and from material to type. Setting up a scene adds the component where a marked
 * renderer lacks it, and reads the type anew on those that have it.
 */
#include "presentation/effects/InvisibleCollider.h"

#include "platform/content/Content.h"
#include "platform/render/materials/Material.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"

REGISTER_COMPONENT(InvisibleCollider, FIELDS(_type), OPERATIONS(Set, UpdateType));

namespace {

/// By `Type`.
constexpr const char* MARKER_MATERIALS[] = {"Collision", "CollisionSky", "CollisionCamera", "CollisionCameraSky",
                                            "DebugTrigger"};

std::optional<InvisibleCollider::Type> MarkedType(const Renderer& renderer) {
    const std::vector<Ref<Material>> markers = InvisibleCollider::GetMats();
    const auto found = std::ranges::find(markers, renderer.SharedMaterial());
    if (found == markers.end())
        return std::nullopt;
    // The index is the type: "CollisionCamera" is found at 2, which is `Type::CollisionCamera`.
    // The table and the enum must therefore keep the same order.
    return static_cast<InvisibleCollider::Type>(found - markers.begin());
}

} // namespace

void InvisibleCollider::Set(bool on) {
    Get<Renderer>()->SetEnabled(on);
}

// Without a marker material the type stays as it was, and the error names the object.
void InvisibleCollider::UpdateType() {
    if (const std::optional<Type> marked = MarkedType(*Get<Renderer>()))
        _type = *marked;
    else
        Log::Error("Are you sure this InvisibleCollider has a proper material? {}", Owner().Name());
}

void InvisibleCollider::SetAll(Type type, bool on) {
    for (Ref<InvisibleCollider> each : World::FindAll<InvisibleCollider>())
        if (each->_type == type)
            each->Set(on);
}

void InvisibleCollider::SetAll(bool on) {
    for (Ref<InvisibleCollider> each : World::FindAll<InvisibleCollider>())
        each->Set(on);
}

void InvisibleCollider::SetupComponentsInScene() {
    for (Ref<Renderer> renderer : World::FindAll<Renderer>()) {
        if (!MarkedType(*renderer))
            continue;
        // A component that is added here hides its renderer at once, without waiting for its
        // `OnStart`.
        if (!renderer->Get<InvisibleCollider>())
            renderer->Owner().Add<InvisibleCollider>().Set(false);
        // A new component says `Collision` until this reads the material.
        renderer->Get<InvisibleCollider>()->UpdateType();
    }
}

Ref<Material> InvisibleCollider::MaterialOf(Type type) {
    return Content::Load<Material>(MARKER_MATERIALS[static_cast<int>(type)]);
}

// `MarkedType` turns a position in this list into a type, so no entry may be skipped or moved.
std::vector<Ref<Material>> InvisibleCollider::GetMats() {
    std::vector<Ref<Material>> materials;
    for (const char* name : MARKER_MATERIALS)
        materials.push_back(Content::Load<Material>(name));
    return materials;
}

void HideTagAtRuntime::HideTag(std::string_view tag) {
    // Tagged objects without a renderer are passed over.
    for (Ref<SceneObject> object : World::FindAllWithTag(tag))
        if (const Ref<Renderer> renderer = object->Get<Renderer>())
            renderer->SetEnabled(false);
}
