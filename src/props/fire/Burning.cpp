/*
 * Dresses its owner in a fire effect and counts down to the moment it has burned. At the start, a
 * `FallState` beside it sets how strong the flames are, and a `Collider` how far they spread;
 * without one of them, that part of the effect stays as it was created. Updates only run the timer
 * and send the messages.
 */
#include "props/fire/Burning.h"

#include "core/util/Extensions.h"
#include "core/util/Utils.h"
#include "hole/FallState.h"
#include "platform/math/Random.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(Burning, FIELDS(lifetime));

namespace {
constexpr float MIN_SCALE = 0.25f, MAX_SCALE = 5; ///< The shadow sizes that get the least and the most of the rest.
constexpr float MIN_PARTICLES = 20, MAX_PARTICLES = 50;
constexpr float MIN_LIFETIME = 0.4f, MAX_LIFETIME = 0.8f, LIFETIME_SPREAD = 0.14f;
constexpr float MIN_SIZE = 0.5f, MAX_SIZE = 1.5f, SIZE_SPREAD = 0.175f;
constexpr float MIN_RADIUS = 0.5f, MAX_RADIUS = 1;
constexpr float FLAME_REACH = 0.75f; ///< Of the way to the corners of the object.
} // namespace

void Burning::OnStart() {
    SceneObject& fire = Utils::CreateObjectFromResources("Particles/Fire Particles", "Fire Particles", Owner());
    fire.SetLocalPosition(Vec3::ZERO);
    fireParticles = fire.Get<ParticleSystem>();
    fireParticles->Play();
    if (const Ref<FallState> fallState = Get<FallState>())
        SetIntensity(InverseLerp(MIN_SCALE, MAX_SCALE, fallState->shadowScale));
    // Comes after `SetIntensity`, which sets the scale that `Engulf` divides by.
    if (const Ref<Collider> collider = Get<Collider>())
        Engulf(collider->WorldBounds());
}

void Burning::Engulf(const Bounds& bounds) const {
    SceneObject& fire = fireParticles->Owner();
    fire.SetPosition(bounds.center);
    // Dividing by the scale keeps the reach in world units: extents of (3, 4, 0) are 5 long, 3.75
    // of that is wanted, and a scale of 0.75 makes the radius 5. A scale of 0 leaves the radius
    // alone.
    if (const float scale = fire.WorldScale().x; scale > 0)
        fireParticles->radius = Length(bounds.extents) * FLAME_REACH / scale;
}

// A shadow scale of 2.625 gives an intensity of 0.5: a rate of 35, a lifetime of 0.6 to 0.74, a
// size of 1 to 1.175 and a scale of 0.75.
void Burning::SetIntensity(float intensity) const {
    Extensions::SetEmissionRate(fireParticles, Lerp(MIN_PARTICLES, MAX_PARTICLES, intensity));
    Extensions::SetStartLifetime(fireParticles,
                                 Lerp(MIN_LIFETIME, MAX_LIFETIME, intensity) + Random::Range(0, LIFETIME_SPREAD));
    Extensions::SetStartSize(fireParticles, Lerp(MIN_SIZE, MAX_SIZE, intensity) + Random::Range(0, SIZE_SPREAD));
    fireParticles->Owner().SetLocalScale(Vector3(Lerp(MIN_RADIUS, MAX_RADIUS, intensity)));
}

void Burning::OnUpdate() {
    lifetimer = Clamp(lifetimer + Time::Delta(), 0, lifetime);
    if (lifetimer < lifetime)
        return;
    Owner().Send("SpawnObject");
    Owner().Send("OnBurned");
}
