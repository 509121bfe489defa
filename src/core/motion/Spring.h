#pragma once

#include "platform/base/Ref.h"
#include "platform/math/Math.h"

class Rigidbody;

/// The mathematics of damped springs, and a spring that pulls a physics body by setting its velocity.
struct Spring {
    float AngularFrequency = 10; ///< Radians a second: higher is a stiffer spring.
    float DampingRatio = 1;      ///< 1 settles without overshoot; below 1 it wobbles.
    Vector3 springPos{};         ///< Where the body comes to rest.
    Ref<Rigidbody> body;
    Vector3 currentVelocity{};

    void UpdateSpring(bool applyVelocity = true);
    void UpdateSpring(Vector3 pos, Vector3 velocity, Vector3& newPos, Vector3& newVelocity);
    void SetVelocity(Vector3 velocity) { currentVelocity = velocity; }
    Vector3 GetVelocity() const { return currentVelocity; }

    /// The exact motion over `deltaTime`, so it is stable at any frame rate. The outputs may be the inputs' variables.
    static void CalcDampedSimpleHarmonicMotion(float currentPos, float currentVel, float equilibriumPos,
                                               float deltaTime, float angularFrequency, float dampingRatio, float& pPos,
                                               float& pVel);
    static void CalcDampedSimpleHarmonicMotion(Vector3 currentPos, Vector3 currentVel, Vector3 equilibriumPos,
                                               float deltaTime, float angularFrequency, float dampingRatio,
                                               Vector3& pPos, Vector3& pVel);

    // Cheap approximations, for short steps only. The last two give the new velocity.

    static void CalcSpring(float currentPos, float targetPos, float currentVel, float timeToReach90Percent, float dt,
                           float& newPos, float& newVel);
    static float CalcSpring(float offsetFromTarget, float currentVelocity, float dt, float springFrequency,
                            float damping);
    static float CalcSpring(float offsetFromTarget, float currentVelocity, float dt);
};
