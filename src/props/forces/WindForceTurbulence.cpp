/*
 * Pushes the body along dir at each physics step, scaled by a strength that is drawn anew whenever
 * the current gust's time is up.
 */
#include "props/forces/WindForceTurbulence.h"

#include "platform/math/Random.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"
#include "props/PropUnits.h"

REGISTER_COMPONENT(WindForceTurbulence, FIELDS(dir), OPERATIONS(UpdateForce, SetNextTime));

namespace {
constexpr Vector2 GUST_STRENGTH{0.1f, 2};
constexpr Vector2 GUST_SECONDS{0.5f, 0.75f};
} // namespace

void WindForceTurbulence::UpdateForce() {
    mod = Random::Range(GUST_STRENGTH);
}

void WindForceTurbulence::SetNextTime() {
    nextTime = Random::Range(GUST_SECONDS);
    timer = 0;
}

void WindForceTurbulence::OnPhysicsStep() {
    // Both start at 0, so the first step already draws a strength and a length of 0.5 to 0.75
    // seconds.
    if (timer >= nextTime) {
        UpdateForce();
        SetNextTime();
    } else {
        timer += Time::Delta();
    }
    Get<Rigidbody>()->AddForce(dir * (mod * TUNED_FRAMES_PER_STEP));
}
