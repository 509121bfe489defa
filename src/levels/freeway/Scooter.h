#pragma once

#include "platform/audio/Sound.h"
#include "platform/math/Curve.h"
#include "platform/scene/Component.h"

#include <vector>

class Animator;
class HingeJoint;
class HoverStabilizer;
class ParticleSystem;
class Rigidbody;
class WheelCollider;

/// A motor scooter on two wheels, with a crate strapped on the back. A driver component steers it through `gas` and
/// `turnDir`; it keeps itself upright and on the road, hums and honks, and spills its crate near the hole.
class Scooter final : public Component {
public:
    static constexpr float FIRST_HONK = 12; ///< Seconds after it starts.

    float speed = 5; ///< The drive force at full acceleration.
    Ref<SceneObject> frontWheel, backWheel;
    Ref<WheelCollider> frontWheelCollider, backWheelCollider; ///< Taken from the wheels.
    Ref<SceneObject> centerOfMass;
    Ref<SceneObject> steeringCase, wheelCase; ///< Turned with the front wheel.
    Ref<HoverStabilizer> stabilizer;
    Ref<ParticleSystem> smokePuffs; ///< Optional.
    float smokePuffsRate = 0;       ///< The puffs' own rate, at full acceleration.
    float turningAngle = 45;        ///< Degrees of steering; also scales the lean into a turn.
    float turnTorque = 30;          ///< The lean at a steering of 45 degrees.
    float keepDownForce = 8;        ///< On the back wheel while it is on the road.
    Curve accCurve;                 ///< Acceleration's share over `GetAcc`.
    float motorSoundMod = 1;        ///< Fades the motor out as it sinks.
    bool honks = true;
    float honkTimer = FIRST_HONK; ///< Seconds.
    Vector2 honkTimeRange{};      ///< Seconds between honks.
    bool noIdleSound = false;
    Ref<HingeJoint> scooterBoxHinge; ///< The crate's lid; optional.
    Ref<Animator> characterAnimator; ///< The rider, with the state "Honk"; optional.
    Ref<Rigidbody> _rigidbody;       ///< By default, this object's.
    int gas = 0;                     ///< -1 back, 0 none, 1 forward.
    int turnDir = 0;                 ///< -1 left, 0 straight, 1 right.
    std::vector<Ref<SceneObject>> payload;
    bool payloadDropped = false;

    /// Its squared speed, over 0..8.
    float GetAcc() const;
    void Honk();
    /// Opens the crate and lets its contents out, once.
    void DropPayload();

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;

    void UpdateSound();
    float Drive(float acceleration);
    float Turn();
    void HoldToRoad(float stability);

    Sound _motorSound, _motorIdleSound;
};
