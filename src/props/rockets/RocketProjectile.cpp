#include "props/rockets/RocketProjectile.h"

#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(RocketProjectile, FIELDS(goalTransform, explosionParticles, trailParticles, speed, lifetime));
