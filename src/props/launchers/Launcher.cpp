/*
 * Throws an object by activating it, moving it to a launch point and adding a velocity. Launch and
 * the sequences send it along the point's forward axis through LaunchFrom, while LaunchToPosition
 * works out the velocity from an airtime; both ways end in Throw. LaunchSequence is a routine for
 * its caller to start, and LaunchSequenceWithDuplicates starts it itself.
 */
#include "props/launchers/Launcher.h"

#include "core/util/Utils.h"
#include "platform/audio/Audio.h"
#include "platform/math/Random.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"
#include "presentation/sound/ReusableSound.h"

REGISTER_COMPONENT(Launcher, FIELDS(launchPoint, additionalLaunchPoints, particles, soundEffect, reusableSound));

namespace {

// Draw(3, 0) gives exactly 3, and Draw(3, 5) something from 3 to 5.
float Draw(float value, float max) {
    return max > 0 ? Random::Range(value, max) : value;
}

} // namespace

void Launcher::Launch(Ref<SceneObject> obj, float force, float forceMax) {
    LaunchFrom(*launchPoint, *obj, Draw(force, forceMax));
}

void Launcher::LaunchToPosition(Ref<SceneObject> obj, Vector3 landingPosition, float airtime, float airtimeMax) {
    const Vector3 from = launchPoint->Position();
    Throw(*obj, from, Utils::CalculateForceToPosition(from, landingPosition, Draw(airtime, airtimeMax)));
    Audio::Play(soundEffect);
}

Routine Launcher::LaunchSequence(std::vector<Ref<SceneObject>> objects, Vector2 timeBetweenShots, float force,
                                 float forceMax, Action onComplete) {
    // Another component may be running this, and outlive the launcher.
    const Ref<Launcher> self = this;
    for (const Ref<SceneObject> obj : objects) {
        const SceneObject& point = self->AnyLaunchPoint();
        self->LaunchFrom(point, *obj, Draw(force, forceMax));
        // The wait follows the last shot too, so onComplete runs one wait after it.
        co_await Seconds(Random::Range(timeBetweenShots));
    }
    if (onComplete)
        onComplete();
}

void Launcher::LaunchSequenceWithDuplicates(Ref<SceneObject> obj, int numDuplicates, Vector2 timeBetweenShots,
                                            float force, float forceMax, Action onComplete) {
    std::vector<Ref<SceneObject>> copies;
    for (int i = 0; i < numDuplicates; ++i) {
        copies.push_back(World::Instantiate(obj, obj->Parent()));
        // Kept inactive until its turn, when Throw activates it.
        copies.back()->SetActive(false);
    }
    // The routine takes the list and the callback by value, so they outlast this call.
    StartRoutine(LaunchSequence(std::move(copies), timeBetweenShots, force, forceMax, std::move(onComplete)));
}

const SceneObject& Launcher::AnyLaunchPoint() const {
    const int count = static_cast<int>(additionalLaunchPoints.size());
    // A pick equal to count stands for launchPoint: with two additional points, 0 and 1 choose
    // those and 2 the main one. With none, launchPoint is the sole choice.
    const int pick = Random::RangeInt(0, count + 1);
    return pick < count ? *additionalLaunchPoints[pick] : *launchPoint;
}

void Launcher::LaunchFrom(const SceneObject& point, SceneObject& obj, float speed) const {
    Throw(obj, point.Position(), point.Forward() * speed);
    if (reusableSound && !soundEffect.empty())
        reusableSound->PlaySound(soundEffect);
    else
        Audio::Play(soundEffect);
}

void Launcher::Throw(SceneObject& obj, Vector3 from, Vector3 velocity) const {
    obj.SetActive(true);
    obj.SetPosition(from);
    if (const Ref<Rigidbody> body = obj.Get<Rigidbody>()) {
        // A kinematic body ignores forces, so it is released before the push. The velocity adds to
        // what the body already has, whatever its mass.
        body->isKinematic = false;
        body->AddForce(velocity, ForceMode::VelocityChange);
    }
    if (particles)
        particles->Play();
}
