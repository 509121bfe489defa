#include "platform/physics/Collider.h"

#include "platform/physics/internal/Convert.h"
#include "platform/physics/internal/Simulation.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(Collider, PRIORITY(PHYSICS_PRIORITY), FIELDS(center, isTrigger, material, excludeLayers));

Collider::Collider() = default;
Collider::~Collider() = default;

Fixture& Collider::Simulated() const {
    if (!_fixture)
        _fixture = std::make_unique<Fixture>(const_cast<Collider&>(*this));
    return *_fixture;
}

Ref<Rigidbody> Collider::AttachedBody() const {
    return Owner().GetInParent<Rigidbody>();
}

Bounds Collider::WorldBounds() const {
    Fixture& fixture = Simulated();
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
