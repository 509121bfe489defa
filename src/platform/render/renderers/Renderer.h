#pragma once

#include "platform/math/Shapes.h"
#include "platform/render/materials/Material.h"
#include "platform/scene/Component.h"

class DrawList;

/// Anything that is drawn; `SetEnabled(false)` hides it. All that it reports is worked out on the CPU.
class Renderer : public Component {
public:
    /// The shared material of each slot; a slot without one has the default. In code, use the functions below.
    std::vector<Ref<Material>> material;
    /// Authored values for this renderer's own materials: "_Color", and any others.
    std::optional<Color> color;
    MaterialProperties properties;
    int order = 0; ///< Within a queue, a higher order is drawn later whatever its distance.
    bool castShadows = true;

    /// In world space; a point at the object's position when there is nothing to draw.
    virtual Bounds WorldBounds() const = 0;
    /// Running, and within the view and the layers of a running camera.
    bool IsVisible() const;

    virtual int SlotCount() const;
    /// This renderer's own instance of the slot's material, made on first use. It lives as long as the renderer, and
    /// costs little: instances are still drawn together.
    Ref<Material> GetMaterial(int slot = 0);
    std::vector<Ref<Material>> GetMaterials();
    /// The asset that the slot's material came from.
    Ref<Material> SharedMaterial(int slot = 0) const;
    /// What the slot is drawn with, for reading: the instance if there is one.
    const Material& CurrentMaterial(int slot = 0) const;
    void SetMaterial(Ref<Material> newMaterial) { SetSlotMaterial(0, newMaterial); }
    void SetSlotMaterial(int slot, Ref<Material> newMaterial);

    /// Values that win over those of every slot's material.
    MaterialProperties& PropertyBlock() { return _block; }
    const MaterialProperties& PropertyBlock() const { return _block; }
    /// How solid it is drawn, 0 to 1: the alpha of its "_Color" times its "_Alpha", each from the block, else the
    /// first slot's material, else its shader's defaults.
    float Opacity() const;

    /// Adds what it draws for one camera, which is known to see its layer.
    virtual void Submit(DrawList& list) = 0;

protected:
    /// What a slot without a material is drawn with.
    virtual Material& DefaultMaterial() const { return Material::Default(); }

private:
    struct Instance {
        int slot;
        Ref<Material> source;
        std::unique_ptr<Material> copy;
    };

    Material* FindInstance(int slot) const;
    Material& InstanceOf(int slot) const;
    void ApplyAuthoredValues(Material& instance) const;

    mutable std::vector<Instance> _instances;
    mutable Ref<Material> _default;
    MaterialProperties _block;
};
