/*
 * A press puts a copy of a random toy at the throw position, and a routine launches it after a
 * short wind-up. The clip, the sound and the pause before the next toss begin with the launch, not
 * with the press.
 */
#include "props/toys/TurtleToss.h"

#include "platform/animation/Animation.h"
#include "platform/audio/Audio.h"
#include "platform/math/Random.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"

REGISTER_COMPONENT(TurtleToss, BASE(Button),
                   FIELDS(model, launchSpeed, objectsToToss, throwPosition, resetTime, soundLaunch, canToss),
                   OPERATIONS(ResetToss));

namespace {

constexpr float WIND_UP_SECONDS = 0.1f, RELAX_SECONDS = 2;
// The zero height in AIM is only a gap, which launchSpeed fills at the launch.
constexpr Vector3 AIM{-100, 0, -100}, TUMBLE{-25, 10, -10};
constexpr int AIM_SPREAD = 50, TUMBLE_SPREAD = 10;

/// Whole numbers along x and z.
Vector3 RandomSpread(int reach) {
    const int x = Random::RangeInt(-reach, reach);
    const int z = Random::RangeInt(-reach, reach);
    return Vector3(x, 0, z);
}

} // namespace

void TurtleToss::Do() {
    if (!canToss || objectsToToss.empty())
        return;
    const Ref<SceneObject> original = Random::Pick(objectsToToss);
    SceneObject& toy = World::Instantiate(original, throwPosition->Position(), original->Rotation());
    // The copy is switched on even if the original is kept inactive in the scene.
    toy.SetActive(true);
    StartRoutine(LaunchObject(toy.Get<Rigidbody>()));
}

Routine TurtleToss::LaunchObject(Ref<Rigidbody> toy) {
    co_await Seconds(WIND_UP_SECONDS);
    // The spread of 50 is smaller than the aim of 100, so x and z stay negative whatever is drawn.
    toy->AddForce(WithY(AIM, launchSpeed) + RandomSpread(AIM_SPREAD));
    toy->AddTorque(TUMBLE + RandomSpread(TUMBLE_SPREAD));

    model->Play("throw");
    // Queued, so that it follows the throw and does not cut it short.
    model->CrossFadeQueued("idle", RELAX_SECONDS);
    Audio::PlayAt(soundLaunch, Vec3::ZERO);
    canToss = false;
    CallAfter("ResetToss", resetTime);
}
