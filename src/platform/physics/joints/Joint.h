#pragma once

#include "platform/physics/Rigidbody.h"

class JointLink;
struct JointRules;

/// Ties its object's `Rigidbody` to another body, or to the world. The poses at the moment it is made, or connected,
/// are its rest pose. Every field may be changed at any time. It is slack while either body is inactive or gone.
class Joint : public Component {
public:
    ~Joint() override;

    Ref<Rigidbody> connectedBody; ///< Empty for the world. In code, use `Connect`.
    Vector3 anchor{};             ///< In the object's own space.
    Vector3 axis = Vec3::RIGHT;   ///< Likewise.
    Vector3 connectedAnchor{};    ///< In the connected body's space, or the world's.
    /// Puts `connectedAnchor` where `anchor` is in the rest pose.
    bool autoConfigureConnectedAnchor = true;
    bool enableCollision = false; ///< Between the two bodies.
    float breakForce = INFINITE;  ///< A harder pull calls `OnJointBreak` on the object and destroys the joint.

    /// Connects it, and takes the present poses as the rest pose.
    void Connect(Ref<Rigidbody> body);

    Vector3 WorldAnchor() const;
    Vector3 WorldConnectedAnchor() const;

protected:
    Joint();

    /// How the object has turned from the rest pose, in the joint's frame, whose x is `axis`.
    Quaternion TurnFromRest() const;

private:
    friend class JointLink;

    /// What the joint allows, by its fields as they are now.
    virtual JointRules Rules() const = 0;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    JointLink& Link() const;

    mutable std::unique_ptr<JointLink> _link;
};

/// Pulls towards a position and a speed, like a spring with a damper. All zero, it does nothing.
struct JointDrive {
    float spring = 0;          ///< Force per unit of distance, or torque per radian.
    float damper = 0;          ///< Likewise per unit of speed.
    float maxForce = INFINITE; ///< The most that it pushes with, or turns with.

    friend bool operator==(JointDrive, JointDrive) = default;
};
