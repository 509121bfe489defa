#pragma once

#include "platform/math/Shapes.h"
#include "platform/physics/PhysicsMaterial.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layers.h"

class Fixture;
class Node;
class Reader;
class Rigidbody;
struct ShapeSize;

/// A solid or a trigger, on its object's layer. It is part of the nearest `Rigidbody` at or above its object; with none
/// it is scenery, which may be moved but carries no velocity. Switch it with `SetEnabled`. Every field may be changed
/// at any time. The kinds are in colliders/.
class Collider : public Component {
public:
    ~Collider() override;

    /// In the object's own space. Content that leaves it out on an object with a model stands the shape on the pivot,
    /// as the model stands; elsewhere it is centred there.
    Vector3 center{};
    bool isTrigger = false;
    PhysicsMaterial material;
    LayerMask excludeLayers; ///< Never met by this collider, whatever the collision matrix says.

    /// Empty for scenery.
    Ref<Rigidbody> AttachedBody() const;
    /// The box around it, also while it is switched off.
    Bounds WorldBounds() const;

    /// The simulation's side of this component, for the engine alone.
    Fixture& Simulated() const;

    void Read(const Node& node, Reader& reader);

protected:
    Collider();

private:
    friend class Fixture;

    /// The shape at that scale of the object.
    virtual ShapeSize Measure(Vector3 scale) const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnObjectChanged(ObjectChange change) override;

    mutable std::unique_ptr<Fixture> _fixture;
    bool _centerGiven = false;
};

/// One of an object's own axes.
enum class Axis { X, Y, Z };
