#pragma once

#include "platform/scene/Component.h"

class Body;
class Node;
class Reader;

enum class ForceMode {
    Force,          ///< Acts for the next step, and depends on mass. Dropped at time scale 0.
    Acceleration,   ///< Likewise, whatever the mass.
    Impulse,        ///< Acts at once, and depends on mass.
    VelocityChange, ///< Likewise, whatever the mass.
};

enum class CollisionDetection {
    Discrete,   ///< However fast, it does not pass through what stands still.
    Continuous, ///< Nor through other moving bodies.
};

/// A choice among x, y and z. In content, the letters: `xz`, or `none`.
struct Axes {
    bool x = false, y = false, z = false;

    static constexpr Axes All() { return {true, true, true}; }

    void Read(const Node& node, Reader& reader);
    friend bool operator==(Axes, Axes) = default;
};

/// Makes its object move by physics. The colliders on the object and below it are its shape; with none, it just falls.
/// Writing the object's transform teleports the body and keeps its velocity. Every field may be changed at any time.
class Rigidbody final : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass = 1;            ///< In no named unit: it weighs against other masses, forces and impulses.
    float drag = 0;            ///< Share of its speed lost per second; may exceed 1.
    float angularDrag = 0.05f; ///< Share of its spin lost per second, as `drag`.
    bool useGravity = true;
    bool isKinematic = false;            ///< Moved by its transform alone. It has no velocity and ignores forces.
    Axes freezePosition;                 ///< Along the world's axes.
    Axes freezeRotation;                 ///< About its own axes.
    float maxAngularVelocity = 20;       ///< Radians per second.
    std::optional<Vector3> centerOfMass; ///< From the pivot, along its own axes, unscaled. Else from the colliders.
    CollisionDetection collisionDetection = CollisionDetection::Discrete;

    /// For event lists; code may write the field.
    void SetKinematic(bool kinematic);
    void ClearConstraints() { freezePosition = freezeRotation = {}; }

    Vector3 Velocity() const;
    void SetVelocity(Vector3 velocity);
    /// Radians per second, about the world's axes.
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(Vector3 velocity);
    Vector3 PointVelocity(Vector3 worldPoint) const;
    Vector3 WorldCenterOfMass() const;

    // Any push but zero wakes the body. "Relative" means along its own axes.

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode = ForceMode::Force);
    /// Pushes the body's nearest point away from `center`, fading to nothing at `radius`; a radius of 0 reaches
    /// everything in full. The push is aimed as if it came from `upward` units lower.
    void AddExplosionForce(float force, Vector3 center, float radius, float upward = 0,
                           ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    /// It lies still until it is pushed, moved or touched.
    void Sleep();
    void WakeUp();

    /// The simulation's side of this component, for the engine alone.
    Body& Simulated() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnObjectChanged(ObjectChange change) override;

    mutable std::unique_ptr<Body> _body;
};
