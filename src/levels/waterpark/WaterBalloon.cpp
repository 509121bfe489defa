#include "levels/waterpark/WaterBalloon.h"

#include "core/RM.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"

REGISTER_COMPONENT(WaterBalloon, OPERATIONS(Burst));

void WaterBalloon::Burst() {
    if (!RM::waterSplashParticles)
        RM::waterSplashParticles = World::Find("Water Splash Particles")->Get<ParticleSystem>();
    RM::waterSplashParticles->Owner().SetPosition(Owner().Position());
    RM::waterSplashParticles->Play();
    Owner().Destroy();
}
