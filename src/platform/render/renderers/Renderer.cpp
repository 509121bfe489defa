/*
 * Works out which material each slot is drawn with. `material` holds the shared assets, and
 * `_instances` holds this renderer's own copies, each tied to a slot and the asset it was copied
 * from. Copies are made when `GetMaterial` asks for one, or when authored values have to be
 * applied, and the asset itself is left unedited.
 */
#include "platform/render/renderers/Renderer.h"

#include "platform/render/Camera.h"
#include "platform/render/materials/Shader.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"

REGISTER_COMPONENT(Renderer, FIELDS(material, color, properties, order, castShadows), OPERATIONS(SetMaterial));

bool Renderer::IsVisible() const {
    if (!IsRunning())
        return false;
    const Bounds bounds = WorldBounds();
    bool seen = false;
    // Each running camera is visited, but once one has seen it the remaining tests are skipped.
    World::ForEachRunning<Camera>(
        [&](const Camera& camera) { seen = seen || (camera.cullingMask.Has(Owner().Layer()) && camera.Sees(bounds)); });
    return seen;
}

int Renderer::SlotCount() const {
    return std::max(static_cast<int>(material.size()), 1);
}

Ref<Material> Renderer::SharedMaterial(int slot) const {
    if (slot >= 0 && slot < std::ssize(material) && material[slot])
        return material[slot];
    if (!_default)
        _default = DefaultMaterial();
    return _default;
}

Material* Renderer::FindInstance(int slot) const {
    // The source must match as well as the slot: when the slot's asset changes, the old copy stays
    // in the list but no longer counts.
    for (const Instance& instance : _instances)
        if (instance.slot == slot && instance.source == SharedMaterial(slot))
            return instance.copy.get();
    return nullptr;
}

Material& Renderer::InstanceOf(int slot) const {
    if (Material* instance = FindInstance(slot))
        return *instance;
    const Ref<Material> source = SharedMaterial(slot);
    // The copy lives on the heap, so references to it survive when the list grows.
    Material& copy = *_instances.emplace_back(Instance{slot, source, std::make_unique<Material>(*source)}).copy;
    ApplyAuthoredValues(copy);
    return copy;
}

void Renderer::ApplyAuthoredValues(Material& instance) const {
    instance.Apply(properties);
    if (color)
        instance.SetColor(*color);
}

Ref<Material> Renderer::GetMaterial(int slot) {
    return InstanceOf(slot);
}

std::vector<Ref<Material>> Renderer::GetMaterials() {
    std::vector<Ref<Material>> all;
    for (int slot = 0; slot < SlotCount(); ++slot)
        all.push_back(GetMaterial(slot));
    return all;
}

const Material& Renderer::CurrentMaterial(int slot) const {
    // Authored values are only ever applied to a copy, so with any present even reading needs one.
    if (color || !properties.Entries().empty())
        return InstanceOf(slot);
    const Material* instance = FindInstance(slot);
    return instance ? *instance : *SharedMaterial(slot);
}

// Instances stay for as long as the renderer, one for each material that a slot has had: code may hold one and hand it
// back later, whereas handing over the asset again starts afresh.
void Renderer::SetSlotMaterial(int slot, Ref<Material> newMaterial) {
    if (slot < 0)
        return;
    // Slots skipped by the growth stay empty and use the default material.
    if (slot >= std::ssize(material))
        material.resize(slot + 1);
    for (const Instance& instance : _instances) {
        if (instance.slot == slot && instance.copy.get() == newMaterial.Get()) {
            // One of the slot's own copies was handed back. Restoring its source makes
            // `FindInstance` find that copy again, with its edits.
            material[slot] = instance.source;
            return;
        }
    }
    material[slot] = newMaterial;
    // A copy of this asset from earlier is overwritten in place, not replaced, so that code
    // holding it sees the fresh values.
    if (Material* stale = FindInstance(slot)) {
        *stale = *SharedMaterial(slot);
        ApplyAuthoredValues(*stale);
    }
}

float Renderer::Opacity() const {
    static const PropertyId COLOR = "_Color", ALPHA = "_Alpha";
    const Material& material = CurrentMaterial();
    const auto value = [&](PropertyId id) {
        const MaterialProperties::Entry* entry = PropertyBlock().Find(id);
        entry = entry ? entry : material.Find(id);
        entry = entry ? entry : material.GetShader().Defaults().Find(id);
        return entry ? std::optional(entry->value) : std::nullopt;
    };
    // A value found nowhere counts as 1. A colour alpha of 0.5 with an `_Alpha` of 0.5 gives 0.25.
    return value(COLOR).value_or(Vector4(1)).a * value(ALPHA).value_or(Vector4(1)).x;
}
