/*
 * Passes a rigidbody's state and pushes on to its simulated body, which is made on first use and
 * is in the simulation while the component is enabled. The various forces and torques end in the
 * body's `Push` and `Twist`. Calls that depend on pose or mass distribution go through `Current`,
 * which first brings the body up to date; the others use the body directly.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/physics/internal/Convert.h"
#include "platform/physics/internal/Simulation.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(Rigidbody, PRIORITY(PHYSICS_PRIORITY),
                   FIELDS(mass, drag, angularDrag, useGravity, isKinematic, freezePosition, freezeRotation,
                          maxAngularVelocity, centerOfMass, collisionDetection),
                   OPERATIONS(SetKinematic, ClearConstraints, Sleep, WakeUp));

namespace {

/// For whatever depends on the body's pose or on how its mass is spread.
Body& Current(const Rigidbody& component) {
    Simulation::Get().CatchUp(component.Simulated());
    return component.Simulated();
}

Vector3 NearestSolidPoint(const Body& body, Vector3 point) {
    // Starting from the centre of mass gives an answer even without solid colliders. A box
    // replaces it only when strictly nearer, and boxes stand in for the exact shapes.
    Vector3 nearest = body.Center();
    for (const Fixture* fixture : body.fixtures) {
        const Bounds bounds{FromBullet(fixture->bounds.Center()), FromBullet(fixture->bounds.Extents())};
        if (!fixture->collider.isTrigger && Distance(bounds.ClosestPoint(point), point) < Distance(nearest, point))
            nearest = bounds.ClosestPoint(point);
    }
    return nearest;
}

} // namespace

void Axes::Read(const Node& node, Reader&) {
    const std::string& letters = node.AsString();
    if (letters != "none" && letters.find_first_not_of("xyz") != std::string::npos)
        node.Fail(fmt::format("\"{}\" is not some of the letters xyz, or none", letters));
    // The word "none" holds none of the three letters, so it needs no case of its own and leaves
    // all axes false.
    const auto has = [&](char letter) { return letters.find(letter) != std::string::npos; };
    *this = {has('x'), has('y'), has('z')};
}

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

Body& Rigidbody::Simulated() const {
    if (!_body)
        _body = std::make_unique<Body>(const_cast<Rigidbody&>(*this));
    return *_body;
}

void Rigidbody::OnEnable() {
    Simulation::Get().Add(Simulated());
}

void Rigidbody::OnDisable() {
    Simulation::Get().Remove(Simulated());
}

void Rigidbody::OnObjectChanged(ObjectChange change) {
    // Changes matter only while the body is in the simulation.
    if (Simulated().IsSimulated())
        Simulation::Get().OnChanged(Simulated(), change);
}

void Rigidbody::SetKinematic(bool kinematic) {
    isKinematic = kinematic;
}

Vector3 Rigidbody::Velocity() const {
    return isKinematic ? Vec3::ZERO : FromBullet(Simulated().rigid.getLinearVelocity());
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    if (!IsFinite(velocity))
        return;
    // Clearing the old velocity first makes the push set the new one, not add to it. With 3 along
    // x before and 5 asked for, the result is 5, not 8.
    Simulated().rigid.setLinearVelocity({0, 0, 0});
    Simulated().Push(velocity, ForceMode::VelocityChange);
}

Vector3 Rigidbody::AngularVelocity() const {
    return isKinematic ? Vec3::ZERO : FromBullet(Simulated().rigid.getAngularVelocity());
}

void Rigidbody::SetAngularVelocity(Vector3 velocity) {
    if (!IsFinite(velocity))
        return;
    Simulated().rigid.setAngularVelocity({0, 0, 0});
    Simulated().Twist(velocity, ForceMode::VelocityChange);
}

Vector3 Rigidbody::PointVelocity(Vector3 worldPoint) const {
    // The spin adds to the centre's motion: at 2 radians a second about y, a point 3 along x from
    // the centre gains 6 along -z.
    return Velocity() + Cross(AngularVelocity(), worldPoint - WorldCenterOfMass());
}

Vector3 Rigidbody::WorldCenterOfMass() const {
    return Current(*this).Center();
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    // A push through the centre of mass turns nothing, so unlike a torque it needs no up-to-date
    // pose.
    Simulated().Push(force, mode);
}

void Rigidbody::AddRelativeForce(Vector3 force, ForceMode mode) {
    AddForce(Owner().TransformDirection(force), mode);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    Current(*this).Twist(torque, mode);
}

void Rigidbody::AddRelativeTorque(Vector3 torque, ForceMode mode) {
    AddTorque(Owner().TransformDirection(torque), mode);
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode) {
    Current(*this).Push(force, worldPoint, mode);
}

void Rigidbody::AddExplosionForce(float force, Vector3 center, float radius, float upward, ForceMode mode) {
    Body& body = Current(*this);
    // Fades linearly with the distance to the nearest point: at radius 10, a body 4 away gets 0.6
    // of the force, and one 10 or more away gets none.
    const float strength = radius > 0 ? 1 - Distance(NearestSolidPoint(body, center), center) / radius : 1;
    if (strength <= 0)
        return;
    // Only the aim uses the lowered source; the strength above was measured from the real centre.
    // With `upward` at 2, a blast level with the body pushes it as if from 2 below.
    const Vector3 source = center + Vec3::DOWN * upward;
    Vector3 point = NearestSolidPoint(body, source);
    if (point == source) // From inside, it pushes the body's middle; from the very middle, up.
        point = body.Center();
    body.Push((point == source ? Vec3::UP : Normalized(point - source)) * force * strength, point, mode);
}

bool Rigidbody::IsSleeping() const {
    return !Simulated().IsAwake();
}

void Rigidbody::Sleep() {
    // Catching up first takes in a move made just before, so it is not still waiting when the body
    // falls asleep.
    Current(*this).Sleep();
}

void Rigidbody::WakeUp() {
    Simulated().Wake();
}
