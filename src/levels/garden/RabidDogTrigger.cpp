/*
 * Plays out a dog's raid on a house, once. The trigger checks that the body entering is the chosen
 * dog and that its rabies particles are playing, then hides the dog and schedules calls to
 * BumpHouse and BustOut. BustOut ends the bumps, brings dog and star out at the window, and
 * destroys the trigger's own object. Hide and Reveal are a pair: whatever one switches off, the
 * other restores.
 */
#include "levels/garden/RabidDogTrigger.h"

#include "creatures/movers/Chase.h"
#include "hole/FallState.h"
#include "platform/math/Random.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(RabidDogTrigger, FIELDS(dog, house, window, star, glassParticles, houseHasBeenRavaged),
                   OPERATIONS(StartRavagingHouse, BumpHouse, BustOut, LaunchStar, Destroy));

namespace {

constexpr Vector3 OUT_OF_SIGHT{-100, -1000, 0};
// Bumps come at 0.2 and 2.2 seconds; the next, due at 4.2, is cancelled by the bursting out at 4.
constexpr float FIRST_BUMP = 0.2f, BUMP_INTERVAL = 2, BUST_OUT_AFTER = 4; ///< Seconds.
constexpr Vector3 BUMP_FORCE{0, 800, 0};
constexpr int BUMP_TORQUE = 90; ///< Whole numbers from -this to this, less one.

/// Held out of sight. Its fall state looks away meanwhile, or the floor of the world would count it as swallowed.
void Hide(SceneObject& creature) {
    creature.Get<Rigidbody>()->isKinematic = true;
    if (const Ref<FallState> fallState = creature.Get<FallState>())
        fallState->SetEnabled(false);
    creature.SetPosition(OUT_OF_SIGHT);
}

void Reveal(SceneObject& creature, Vector3 position) {
    Rigidbody& body = *creature.Get<Rigidbody>();
    body.isKinematic = false;
    body.SetVelocity(Vec3::ZERO);
    // The move comes before the fall state wakes, which would otherwise find the creature still
    // far below the world.
    creature.SetPosition(position);
    if (const Ref<FallState> fallState = creature.Get<FallState>())
        fallState->SetEnabled(true);
}

} // namespace

void RabidDogTrigger::OnStart() {
    if (!star)
        Log::Warning("WARNING: house needs to have a star associated with it!");
}

void RabidDogTrigger::OnTriggerEnter(Collider& other) {
    const Ref<Rigidbody> body = other.AttachedBody();
    // An unset dog matches no body, so it is never dereferenced here.
    if (body && &body->Owner() == dog.Get() && !houseHasBeenRavaged && IsRabid(*dog))
        StartRavagingHouse();
}

bool RabidDogTrigger::IsRabid(const SceneObject& creature) const {
    const Ref<SceneObject> rabies = creature.FindChild("Particle Rabies");
    const Ref<ParticleSystem> particles = rabies ? rabies->Get<ParticleSystem>() : nullptr;
    // A dog without the child, or whose child has no particle system, counts as healthy.
    return particles && particles->IsPlaying();
}

void RabidDogTrigger::StartRavagingHouse() {
    Hide(*dog);
    // Both calls go by name, so renaming either method means changing these strings and the one in
    // CancelCalls.
    CallRepeating("BumpHouse", FIRST_BUMP, BUMP_INTERVAL);
    CallAfter("BustOut", BUST_OUT_AFTER);
    houseHasBeenRavaged = true;
}

void RabidDogTrigger::BumpHouse() {
    Rigidbody& body = *house->Get<Rigidbody>();
    body.AddForce(BUMP_FORCE);
    const auto spin = [] { return static_cast<float>(Random::RangeInt(-BUMP_TORQUE, BUMP_TORQUE)); };
    body.AddTorque({spin(), spin(), spin()});
}

void RabidDogTrigger::BustOut() {
    CancelCalls("BumpHouse");
    Reveal(*dog, window->Position());
    LaunchStar();
    glassParticles->Play();
    dog->Get<Chase>()->ResumeNormalActivity();
    // Comes last, as it takes away the object that this component belongs to.
    Destroy();
}

void RabidDogTrigger::LaunchStar() {
    if (!star) {
        Log::Error("{}: the house has no star to throw out", Owner().Path());
        return;
    }
    Reveal(*star, window->Position());
    Log::Info("spawning star");
}

void RabidDogTrigger::Destroy() {
    Owner().Destroy();
}
