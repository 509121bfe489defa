#pragma once

#include "platform/physics/Rigidbody.h"
#include "platform/physics/internal/Pooled.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

class Fixture;
class JointLink;

/// The simulation's side of a `Rigidbody`. Bullet's body has no shape: it is the mass that its fixtures' contacts act
/// on, placed at the centre of mass and along the object's axes. Kinematic, it is simply immovable.
class Body : public Pooled {
public:
    explicit Body(Rigidbody& component);

    bool IsSimulated() const { return slot >= 0; }
    bool IsDynamic() const { return _dynamic; }
    bool IsMoving() const { return _dynamic && _awake; }
    bool IsJoinedWithoutCollision(const Body& other) const;

    /// Whether the component's fields have been changed since `Weigh`.
    bool IsOutOfDate() const { return WantedSettings() != _settings; }
    /// Takes the object's pose and the kinematic flag. Returns whether the body became, or ceased to be, dynamic.
    bool ReadObject();
    /// Works out the mass, its centre and the inertia from the component and the fixtures.
    void Weigh();
    void WriteObject() const;

    const btTransform& Pivot() const { return _pivot; }
    Vector3 Center() const;
    float Mass() const;

    void Push(Vector3 force, ForceMode mode);
    void Twist(Vector3 torque, ForceMode mode);
    /// At a point in the world.
    void Push(Vector3 force, Vector3 point, ForceMode mode);
    void Stop();
    /// No step uses up the forces on a body that is not simulated. This drops those that were meant for an earlier one.
    void DropLapsedForces();

    bool IsAwake() const { return _awake; }
    void Wake();
    void Sleep();
    /// Unlike `Wake`, this lets it fall asleep again with the rest of its island.
    void Rouse() { _awake = true; }
    bool IsDrowsy() const;

    /// Applies gravity, the pushes made for this step, drag and the frozen axes.
    void Accelerate();
    /// How far the solver has shifted it out of overlaps in this step, which gives it no velocity.
    btVector3 Nudge() const { return rigid.getWorldTransform().getOrigin() - _pivot * _localCenter; }
    /// Moves it by that share of its nudge, and at its velocity for that share of a step.
    void Advance(float shareOfNudge, float shareOfStep);

    Rigidbody& component;
    btRigidBody rigid;
    std::pmr::vector<Fixture*> fixtures{PhysicsPool()};
    std::vector<JointLink*> joints;
    Vector3 velocityBeforeStep{};

    int solvedStep = -1;
    int obstacleStep = -1; ///< The last step in which another body's sweep met one of its fixtures.
    int slot = -1, staleSlot = -1, weighSlot = -1, displacedSlot = -1;

private:
    struct Settings {
        float mass = 0;
        bool useGravity = true, isKinematic = false;
        Axes freezePosition, freezeRotation;
        std::optional<Vector3> centerOfMass;

        friend bool operator==(const Settings&, const Settings&) = default;
    };

    Settings WantedSettings() const;
    btVector3 CenterOfFixtures() const;
    btVector3 UnitInertiaOfFixtures() const;
    SceneObject::Pose CurrentPose() const;
    void PlaceMass();
    void LimitVelocity();

    Settings _settings;
    btTransform _pivot = btTransform::getIdentity();
    Quaternion _rotation{}; ///< The pivot's, with its sign kept continuous.
    SceneObject::Pose _poseBeforeStep;
    btVector3 _localCenter{0, 0, 0};
    btVector3 _unitInertia{1, 1, 1};
    btVector3 _acceleration{0, 0, 0}, _angularAcceleration{0, 0, 0};
    int _forcesStep = -1; ///< The step that those two were meant for, while it is not simulated.
    float _restTime = 0;
    bool _dynamic = false;
    bool _awake = true;
};
