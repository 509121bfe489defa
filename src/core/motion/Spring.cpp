/*
 * Moves a value or a body towards a rest position as a damped spring would. Both
 * CalcDampedSimpleHarmonicMotion overloads go through Advance, which picks one of three
 * closed-form solutions by the damping ratio, so a long frame does not make the motion blow up.
 * UpdateSpring feeds them the current state and keeps the resulting velocity in currentVelocity.
 * The CalcSpring overloads stand apart: they take one simple step per call, and the caller carries
 * the state between calls.
 */
#include "core/motion/Spring.h"

#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"

REGISTER_RECORD(Spring, FIELDS(AngularFrequency, DampingRatio, springPos, body));

namespace {

constexpr float EPSILON = 0.0001f;

/// The distance from rest, and its rate of change.
template <class T>
struct Motion {
    T offset, velocity;
};

template <class T>
Motion<T> Overdamped(Motion<T> from, float dt, float omega, float zeta) {
    const float spread = omega * std::sqrt(zeta * zeta - 1);
    const float fastRate = -omega * zeta - spread;
    const float slowRate = -omega * zeta + spread;
    const T fastShare = (from.velocity - from.offset * slowRate) / (-2 * spread);
    const T fast = fastShare * std::exp(fastRate * dt);
    const T slow = (from.offset - fastShare) * std::exp(slowRate * dt);
    return {fast + slow, fast * fastRate + slow * slowRate};
}

template <class T>
Motion<T> CriticallyDamped(Motion<T> from, float dt, float omega) {
    const float decay = std::exp(-omega * dt);
    // From offset 1 at rest, with omega 10 and dt 0.1, slope is 10 and decay 0.368, so the offset
    // becomes 0.736 and the velocity -3.68.
    const T slope = from.velocity + from.offset * omega;
    const T offset = (slope * dt + from.offset) * decay;
    return {offset, slope * decay - offset * omega};
}

template <class T>
Motion<T> Underdamped(Motion<T> from, float dt, float omega, float zeta) {
    const float decayRate = omega * zeta;
    const float swingRate = omega * std::sqrt(1 - zeta * zeta);
    const float decay = std::exp(-decayRate * dt);
    const float cosine = std::cos(swingRate * dt), sine = std::sin(swingRate * dt);
    const T sineShare = (from.velocity + from.offset * decayRate) / swingRate;
    return {(from.offset * cosine + sineShare * sine) * decay,
            (from.velocity * cosine - (from.offset * swingRate + sineShare * decayRate) * sine) * decay};
}

template <class T>
void Advance(T& position, T& velocity, T rest, float dt, float omega, float zeta) {
    // Without a usable frequency the value keeps its position and velocity; it does not even
    // coast.
    if (omega < EPSILON || dt == 0)
        return;
    const Motion<T> from{position - rest, velocity};
    // Ratios within 0.0001 of 1 go to the critical form, because the other two divide by a rate
    // that nears zero there. A negative ratio counts as 0, which swings without dying down.
    const Motion<T> to = zeta > 1 + EPSILON   ? Overdamped(from, dt, omega, zeta)
                         : zeta > 1 - EPSILON ? CriticallyDamped(from, dt, omega)
                                              : Underdamped(from, dt, omega, std::max(zeta, 0.0f));
    position = rest + to.offset;
    velocity = to.velocity;
}

} // namespace

void Spring::CalcDampedSimpleHarmonicMotion(float currentPos, float currentVel, float equilibriumPos, float deltaTime,
                                            float angularFrequency, float dampingRatio, float& pPos, float& pVel) {
    pPos = currentPos;
    pVel = currentVel;
    Advance(pPos, pVel, equilibriumPos, deltaTime, angularFrequency, dampingRatio);
}

void Spring::CalcDampedSimpleHarmonicMotion(Vector3 currentPos, Vector3 currentVel, Vector3 equilibriumPos,
                                            float deltaTime, float angularFrequency, float dampingRatio, Vector3& pPos,
                                            Vector3& pVel) {
    pPos = currentPos;
    pVel = currentVel;
    Advance(pPos, pVel, equilibriumPos, deltaTime, angularFrequency, dampingRatio);
}

void Spring::UpdateSpring(bool applyVelocity) {
    Vector3 position{}, velocity{};
    // The new position is dropped: the body is steered by velocity alone, and with applyVelocity
    // false only currentVelocity changes.
    UpdateSpring(body->Owner().Position(), body->Velocity(), position, velocity);
    if (applyVelocity)
        body->SetVelocity(currentVelocity);
}

void Spring::UpdateSpring(Vector3 pos, Vector3 velocity, Vector3& newPos, Vector3& newVelocity) {
    CalcDampedSimpleHarmonicMotion(pos, velocity, springPos, Time::Delta(), AngularFrequency, DampingRatio, newPos,
                                   newVelocity);
    currentVelocity = newVelocity;
}

void Spring::CalcSpring(float currentPos, float targetPos, float currentVel, float timeToReach90Percent, float dt,
                        float& newPos, float& newVel) {
    constexpr float TIME_CONSTANTS_TO_90_PERCENT = 3.75f;
    // Velocity here is distance per time constant, not per second. With 0.5 seconds to 90 percent
    // and dt 0.02 the step is 0.15, so from 0 at rest towards 10 the first call gives position 0
    // and velocity 1.5. A step of 1 or more lands on the target at rest instead of overshooting.
    const float step = dt * TIME_CONSTANTS_TO_90_PERCENT / timeToReach90Percent;
    const bool arrives = step >= 1;
    newPos = arrives ? targetPos : currentPos + step * currentVel;
    newVel = arrives ? 0 : currentVel + step * (targetPos - currentPos - 2 * currentVel);
}

float Spring::CalcSpring(float offsetFromTarget, float currentVelocity, float dt, float springFrequency,
                         float damping) {
    // The damping argument is added to the acceleration as it stands, not multiplied by the
    // velocity. From offset 1 at rest, with frequency 9, dt 0.01 and damping 0, the acceleration
    // is -81 and the returned velocity -0.81.
    const float acceleration = -springFrequency * (2 * currentVelocity + springFrequency * offsetFromTarget);
    return currentVelocity + dt * (acceleration + damping);
}

float Spring::CalcSpring(float offsetFromTarget, float currentVelocity, float dt) {
    constexpr float LOWEST_FREQUENCY = 9;
    // The spring stiffens once the offset passes 27 either way: at 60 the frequency is 20, while
    // nearer in it stays 9.
    return CalcSpring(offsetFromTarget, currentVelocity, dt, std::max(std::abs(offsetFromTarget / 3), LOWEST_FREQUENCY),
                      0);
}
