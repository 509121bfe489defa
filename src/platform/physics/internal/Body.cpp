/*
 * Keeps a Rigidbody's component, its scene object and Bullet's rigid body in agreement. ReadObject
 * takes in the object's pose, Weigh derives mass, centre and inertia, Accelerate turns gathered
 * pushes into velocity, Advance moves the pose after the solver has run, and WriteObject hands it
 * back. The pivot is the object's pose and Bullet's transform sits at the centre of mass, so
 * whatever changes the pivot or the local centre must end in PlaceMass. Rest time gathered in
 * Advance decides when the body is drowsy.
 */
#include "platform/physics/internal/Body.h"

#include "platform/physics/Physics.h"
#include "platform/physics/internal/Convert.h"
#include "platform/physics/internal/Fixture.h"
#include "platform/physics/internal/JointLink.h"
#include "platform/physics/internal/Simulation.h"

namespace {

constexpr float LIGHTEST = 1e-4f;
constexpr float FASTEST = 500;
constexpr float REST_SPEED = 0.05f, REST_SPIN = 0.08f, REST_SECONDS = 0.6f;
// Serves both as the pose tolerance in ReadObject and as the spin below which Advance skips
// turning.
constexpr float UNMOVED = 1e-5f;
/// Needles and specks would spin wildly with their true inertia.
constexpr float LEAST_INERTIA_RATIO = 0.03f, LEAST_UNIT_INERTIA = 4e-4f;

const btVector3 ZERO(0, 0, 0);

btVector3 FreeAxes(Axes frozen) {
    return btVector3(!frozen.x, !frozen.y, !frozen.z);
}

bool DependsOnMass(ForceMode mode) {
    return mode == ForceMode::Force || mode == ForceMode::Impulse;
}

bool IsInstant(ForceMode mode) {
    return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
}

// While time stands still, lasting forces are dropped instead of piling up; impulses and velocity
// changes still count.
bool HasEffect(Vector3 push, ForceMode mode) {
    return push != Vec3::ZERO && IsFinite(push) && (IsInstant(mode) || Time::Scale() > 0);
}

// Shortens a vector without turning it. One whose squared length is infinite or NaN becomes zero,
// so that a broken velocity does not spread.
btVector3 Limited(const btVector3& v, float limit) {
    const float squared = v.length2();
    if (squared <= limit * limit)
        return v;
    return std::isfinite(squared) ? v * (limit / std::sqrt(squared)) : ZERO;
}

// Mass is shared out by volume, as if all fixtures had the same density. Triggers add none.
float WeightOf(const Fixture& fixture) {
    return fixture.collider.isTrigger ? 0 : fixture.shape.Volume();
}

} // namespace

Body::Body(Rigidbody& component) : component(component), rigid(0, nullptr, nullptr) {
    rigid.setFlags(BT_DISABLE_WORLD_GRAVITY); // This also clears the gyroscopic force.
}

bool Body::IsJoinedWithoutCollision(const Body& other) const {
    return std::ranges::any_of(
        joints, [&](const JointLink* link) { return link->Other(*this) == &other && !link->BodiesCollide(); });
}

Body::Settings Body::WantedSettings() const {
    return {Mass(),
            component.useGravity,
            component.isKinematic,
            component.freezePosition,
            component.freezeRotation,
            component.centerOfMass};
}

bool Body::ReadObject() {
    const SceneObject& object = component.Owner();
    const bool inWorld = IsInWorld(object.Position());
    _rotation = Normalized(object.Rotation());
    // An object outside the world is parked at the limit and made not dynamic, so Bullet gets no
    // infinite or NaN position.
    const btTransform pivot = ToBullet(inWorld ? object.Position() : Vector3(WORLD_LIMIT), _rotation);
    // Without this test, reading back an unchanged pose would wake the body in each step and it
    // could never sleep.
    if (!IsSamePose(pivot, _pivot, UNMOVED)) {
        _pivot = pivot;
        PlaceMass();
        Wake();
        for (JointLink* link : joints)
            link->WakeBodies();
    }
    const bool dynamic = inWorld && !component.isKinematic;
    // Weigh reads this flag, so after a change the old mass stands until Weigh runs again.
    return std::exchange(_dynamic, dynamic) != dynamic;
}

btVector3 Body::CenterOfFixtures() const {
    btVector3 sum = ZERO;
    float weight = 0;
    for (const Fixture* fixture : fixtures) {
        // A mean weighted by volume: volumes 1 at x = 0 and 3 at x = 4 give a centre at x = 3.
        sum += fixture->poseInBody * fixture->shape.Middle() * WeightOf(*fixture);
        weight += WeightOf(*fixture);
    }
    return weight > 0 ? sum / weight : ZERO;
}

btVector3 Body::UnitInertiaOfFixtures() const {
    btVector3 sum = ZERO;
    float weight = 0;
    for (const Fixture* fixture : fixtures) {
        const btMatrix3x3& turn = fixture->poseInBody.getBasis();
        const btVector3 own = fixture->shape.UnitInertia();
        const btVector3 arm = fixture->poseInBody * fixture->shape.Middle() - _localCenter;
        // The first term turns the shape's own inertia into the body's axes, and the arm moves it
        // to the centre of mass. An arm of (3, 0, 0) adds nothing about x and 9 about y and z.
        // Just the diagonal is kept.
        for (int i = 0; i < 3; ++i)
            sum[i] += WeightOf(*fixture) * ((turn[i] * turn[i]).dot(own) + arm.length2() - arm[i] * arm[i]);
        weight += WeightOf(*fixture);
    }
    if (weight == 0)
        return {1, 1, 1};
    btVector3 inertia = sum / weight;
    const float least = std::max(LEAST_UNIT_INERTIA, LEAST_INERTIA_RATIO * inertia[inertia.maxAxis()]);
    inertia.setMax({least, least, least});
    return inertia;
}

void Body::Weigh() {
    // This must come before the settings are stored, since it compares the component with the old
    // ones.
    if (IsOutOfDate())
        Wake();
    _settings = WantedSettings();
    _localCenter = _settings.centerOfMass ? ToBullet(*_settings.centerOfMass) : CenterOfFixtures();
    // The arms are measured from _localCenter, so the centre has to be known first.
    _unitInertia = UnitInertiaOfFixtures();

    // Bullet takes a mass or an inertia of zero to be infinite.
    const float mass = _dynamic ? _settings.mass : 0;
    rigid.setMassProps(mass, _unitInertia * FreeAxes(_settings.freezeRotation) * mass);
    rigid.setLinearFactor(FreeAxes(_settings.freezePosition));
    PlaceMass();
}

void Body::PlaceMass() {
    rigid.setWorldTransform(btTransform(_pivot.getBasis(), _pivot * _localCenter));
    rigid.updateInertiaTensor();
}

void Body::WriteObject() const {
    // One that slept through the step is only being put back after its parent carried it along.
    const bool advanced = solvedStep == Simulation::Get().StepNumber();
    component.Owner().SetSimulatedPose(advanced ? _poseBeforeStep : CurrentPose(), CurrentPose());
}

SceneObject::Pose Body::CurrentPose() const {
    return {FromBullet(_pivot.getOrigin()), _rotation};
}

Vector3 Body::Center() const {
    return FromBullet(rigid.getCenterOfMassPosition());
}

float Body::Mass() const {
    // Written so that a NaN mass fails the comparison and also becomes the least mass.
    return component.mass > LIGHTEST ? std::min(component.mass, WORLD_LIMIT) : LIGHTEST;
}

void Body::Push(Vector3 force, ForceMode mode) {
    if (!HasEffect(force, mode))
        return;
    DropLapsedForces();
    const btVector3 change = ToBullet(DependsOnMass(mode) ? force / Mass() : force);
    if (IsInstant(mode))
        rigid.setLinearVelocity(rigid.getLinearVelocity() + change);
    else
        _acceleration += change;
    Wake();
}

void Body::Twist(Vector3 torque, ForceMode mode) {
    if (!HasEffect(torque, mode))
        return;
    DropLapsedForces();
    btVector3 change = ToBullet(torque);
    // The inertia is diagonal only in the body's axes, so the torque is turned into them, divided,
    // and turned back.
    if (DependsOnMass(mode))
        change = _pivot.getBasis() * (change * _pivot.getBasis() / (_unitInertia * Mass()));
    if (IsInstant(mode))
        rigid.setAngularVelocity(rigid.getAngularVelocity() + change);
    else
        _angularAcceleration += change;
    Wake();
}

void Body::Push(Vector3 force, Vector3 point, ForceMode mode) {
    Push(force, mode);
    // The turning part depends on the inertia in any mode. A mode that ignores mass is therefore
    // first multiplied up to a true force or impulse.
    Twist(Cross(point - Center(), DependsOnMass(mode) ? force : force * Mass()),
          IsInstant(mode) ? ForceMode::Impulse : ForceMode::Force);
}

void Body::Stop() {
    rigid.setLinearVelocity(ZERO);
    rigid.setAngularVelocity(ZERO);
    _acceleration = _angularAcceleration = ZERO;
    velocityBeforeStep = {};
}

void Body::DropLapsedForces() {
    if (IsSimulated())
        return;
    // The first push in a new step clears what an earlier step left; later pushes in the same step
    // add up.
    if (const int step = Simulation::Get().StepNumber(); std::exchange(_forcesStep, step) != step)
        _acceleration = _angularAcceleration = ZERO;
}

void Body::Wake() {
    _awake = true;
    _restTime = 0;
}

void Body::Sleep() {
    _awake = false;
    _restTime = 0;
    // Stopping also clears pending pushes, so none of them acts on waking.
    Stop();
}

bool Body::IsDrowsy() const {
    return _restTime > REST_SECONDS;
}

void Body::LimitVelocity() {
    const btMatrix3x3& axes = _pivot.getBasis();
    btVector3 spin = rigid.getAngularVelocity();
    // Rotation is frozen about the body's own axes, so the spin is masked in those and turned
    // back. Position is frozen along the world's axes, through the linear factor.
    if (_settings.freezeRotation != Axes{})
        spin = axes * (spin * axes * FreeAxes(_settings.freezeRotation));
    rigid.setAngularVelocity(Limited(spin, component.maxAngularVelocity));
    rigid.setLinearVelocity(Limited(rigid.getLinearVelocity() * rigid.getLinearFactor(), FASTEST));
}

void Body::Accelerate() {
    // With a step of 0.02, a drag of 2 keeps 0.96 of the velocity. The clamp stops a huge drag
    // from reversing it.
    const auto kept = [](float drag) { return Clamp01(1 - drag * Time::STEP); };

    // Taken before gravity and pushes are added; fixtures report it through VelocityBeforeStep.
    velocityBeforeStep = FromBullet(rigid.getLinearVelocity());
    if (_settings.useGravity)
        _acceleration += ToBullet(Physics::GRAVITY);
    rigid.setLinearVelocity((rigid.getLinearVelocity() + _acceleration * Time::STEP) * kept(component.drag));
    rigid.setAngularVelocity((rigid.getAngularVelocity() + _angularAcceleration * Time::STEP) *
                             kept(component.angularDrag));
    // Pushes last for one step, so a lasting force must be given again in each.
    _acceleration = _angularAcceleration = ZERO;
    LimitVelocity();
}

void Body::Advance(float shareOfNudge, float shareOfStep) {
    _poseBeforeStep = CurrentPose();
    LimitVelocity();
    const btVector3& velocity = rigid.getLinearVelocity();
    const btVector3& spin = rigid.getAngularVelocity();
    const float seconds = shareOfStep * Time::STEP;

    // The solver may have nudged the mass out of an overlap, so go on from there.
    const btTransform& nudged = rigid.getWorldTransform();
    const btVector3 nudge = Nudge();
    // A share of 1 starts from the nudged place, and a share of 0 takes the whole nudge back.
    const btVector3 start = nudged.getOrigin() - nudge * (1 - shareOfNudge);
    btQuaternion turn = nudged.getRotation();
    if (const float rate = spin.length(); rate > UNMOVED)
        turn = btQuaternion(spin / rate, rate * seconds) * turn;
    turn.normalize();

    const Quaternion rotation = FromBullet(turn);
    // A body with all axes frozen keeps its exact rotation, free of rounding drift.
    if (_settings.freezeRotation != Axes::All()) {
        // A quaternion and its negative are the same rotation; keeping the sign steady lets poses
        // be blended the short way.
        _rotation = glm::dot(rotation, _rotation) < 0 ? -rotation : rotation;
        _pivot.setRotation(turn);
    }
    // The pivot is found back from the moved centre of mass, so its new rotation must already be
    // set.
    _pivot.setOrigin(start + velocity * seconds - _pivot.getBasis() * _localCenter);
    PlaceMass();

    // A nudge counts as speed, so a body still being pushed out of an overlap does not come to
    // rest. With a step of 0.02, a nudge of 0.002 counts as 0.1, above the limit of 0.05.
    const bool resting = velocity.length() + nudge.length() / Time::STEP < REST_SPEED && spin.length() < REST_SPIN;
    _restTime = resting ? _restTime + Time::STEP : 0;
}
