#include "levels/soup/DrinkingBird.h"

#include "creatures/head/HeadLookAt.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Register.h"
#include "presentation/cutscenes/GameCutscene.h"

REGISTER_COMPONENT(DrinkingBird, FIELDS(birdMode, body, head, chest, animTime, bodyXRot, headXRot, stopTime,
                                        spitParticles, headLookAt, secretCutscene, chestScaleAmt));
