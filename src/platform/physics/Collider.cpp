/*
 * Ties a collider component to its fixture in the simulation. The fixture is made on first use;
 * enabling the component adds it, disabling removes it, and changes to the object are passed on in
 * between. Reading content can also set the centre, from the shape that the derived class
 * measures.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/internal/Convert.h"
#include "platform/physics/internal/ShapeSize.h"
#include "platform/physics/internal/Simulation.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(Collider, PRIORITY(PHYSICS_PRIORITY), FIELDS(center, isTrigger, material, excludeLayers));

Collider::Collider() = default;
Collider::~Collider() = default;

Fixture& Collider::Simulated() const {
    if (!_fixture)
        _fixture = std::make_unique<Fixture>(const_cast<Collider&>(*this));
    return *_fixture;
}

namespace {

/// How far the shape reaches below its centre, at scale 1.
float Depth(const ShapeSize& shape) {
    // An upright capsule of radius 0.5 and height 2 has a halfHeight of 0.5 and reaches 1 down;
    // lying along x or z it reaches 0.5.
    const bool upright = shape.axis == 1;
    switch (shape.kind) {
    case ShapeKind::Box: return shape.half.y;
    case ShapeKind::Sphere: return shape.radius;
    case ShapeKind::Capsule: return upright ? shape.halfHeight + shape.radius : shape.radius;
    case ShapeKind::Cylinder: return upright ? shape.halfHeight : shape.radius;
    default: return 0;
    }
}

} // namespace

void Collider::Read(const Node& node, Reader& reader) {
    reader.ReadFields(node, *this);
    // Once one pass has given a centre, a later pass without one must not replace it by the
    // default.
    _centerGiven = _centerGiven || (node.IsMap() && node.Find("center"));
    // Read once for the template and again for each override, so the last size decides.
    if (!_centerGiven && Owner().Get<MeshRenderer>())
        center = Vec3::UP * Depth(Measure(Vec3::ONE));
}

Ref<Rigidbody> Collider::AttachedBody() const {
    return Owner().GetInParent<Rigidbody>();
}

Bounds Collider::WorldBounds() const {
    Fixture& fixture = Simulated();
    // The stored bounds may lag behind a moved object or a changed field.
    Simulation::Get().CatchUp(fixture);
    return {FromBullet(fixture.bounds.Center()), FromBullet(fixture.bounds.Extents())};
}

void Collider::OnEnable() {
    Simulation::Get().Add(Simulated());
}

void Collider::OnDisable() {
    Simulation::Get().Remove(Simulated());
}

void Collider::OnObjectChanged(ObjectChange change) {
    if (Simulated().IsSimulated())
        Simulation::Get().OnChanged(Simulated(), change);
}
