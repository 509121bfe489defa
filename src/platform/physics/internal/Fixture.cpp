/*
 * Ties a Collider to its shape, pose and filter in the simulation. Reshape reads the scale and
 * centre and rebuilds the shape if its size changed, ObjectPose uses that centre, and Place stores
 * a pose with its bounds. MayMeet decides which fixtures can be paired. One without a body is
 * carried by its own scenery object.
 */
#include "platform/physics/internal/Fixture.h"

#include "platform/physics/Physics.h"
#include "platform/physics/internal/Body.h"
#include "platform/physics/internal/Convert.h"
#include "platform/scene/World.h"

Fixture::Fixture(Collider& collider) : collider(collider) {
    Place(pose);
}

Body* Fixture::DynamicBody() const {
    return body && body->IsDynamic() ? body : nullptr;
}

Vector3 Fixture::VelocityBeforeStep() const {
    return body ? body->velocityBeforeStep : Vec3::ZERO;
}

btCollisionObject& Fixture::Carrier() {
    return body ? body->rigid : _scenery;
}

bool Fixture::IsListenedTo(Callback callback) {
    // The callbacks are gathered again just when some component list or the body has changed, as
    // this may be asked often.
    if (const int revision = World::ComponentsRevision(); _listeners.revision != revision || _listeners.body != body) {
        _listeners = {revision, body, 0};
        const auto add = [&](const SceneObject& object) {
            for (const Component* component : object.Components())
                _listeners.callbacks |= component->ComponentType().callbacks;
        };
        add(collider.Owner());
        // A collider on the body's own object has already been counted.
        if (body && &body->component.Owner() != &collider.Owner())
            add(body->component.Owner());
    }
    return _listeners.callbacks >> static_cast<int>(callback) & 1u;
}

Fixture::Filter Fixture::WantedFilter() const {
    const int layer = collider.Owner().Layer();
    return {layer, Physics::LayersMetBy(layer) & ~collider.excludeLayers, collider.isTrigger};
}

bool Fixture::MayMeet(const Fixture& other) const {
    // Both sides must agree, so excluding a layer on one collider is enough to keep them apart.
    if (!filter.meets.Has(other.filter.layer) || !other.filter.meets.Has(filter.layer))
        return false;
    if ((body && body == other.body) || std::ranges::count(ignored, &other))
        return false;
    if (IsRim() || other.IsRim()) {
        const Fixture& thing = IsRim() ? other : *this;
        // A rim meets solid convex shapes on dynamic bodies and nothing else.
        return thing.DynamicBody() && thing.shape.IsConvex() && !thing.filter.isTrigger;
    }
    if (!shape.Bullet() || !other.shape.Bullet())
        return false;
    // Triggers are settled before the joint and motion tests, so a trigger also meets things that
    // do not move.
    if (filter.isTrigger || other.filter.isTrigger)
        return true;
    if (body && other.body && body->IsJoinedWithoutCollision(*other.body))
        return false;
    return DynamicBody() || other.DynamicBody();
}

ShapeSize Fixture::WantedSize() const {
    ShapeSize size = collider.Measure(_scale);
    // Triangles have no inside, so triggers and dynamic bodies get the hull instead.
    if (size.kind == ShapeKind::Triangles && (collider.isTrigger || DynamicBody()))
        size.kind = ShapeKind::Hull;
    return size;
}

bool Fixture::Reshape() {
    const Vector3 scale = collider.Owner().WorldScale();
    // Must be set before WantedSize, which measures the collider with it.
    _scale = IsInWorld(scale) ? scale : Vec3::ZERO;
    _center = collider.center;
    const ShapeSize size = WantedSize();
    if (size == _size)
        return false;
    _size = size;
    shape.Resize(size);
    return true;
}

btTransform Fixture::ObjectPose() const {
    const SceneObject& object = collider.Owner();
    const Vector3 position = object.TransformPoint(_center);
    return ToBullet(IsInWorld(position) ? position : Vector3(WORLD_LIMIT), Normalized(object.Rotation()));
}

void Fixture::Place(const btTransform& newPose) {
    pose = newPose;
    bounds = shape.BoundsAt(pose);
    if (!body)
        _scenery.setWorldTransform(pose);
}

Vector3 Fixture::FrontOf(int triangle) const {
    // Normals scale by the inverse: at scale (2, 1, 1), a normal along (1, 1, 0) turns to (0.5, 1,
    // 0). The result is not of unit length.
    return FromBullet(pose.getBasis() * (shape.Source().Normal(triangle) / ToBullet(shape.Size().scale)));
}
