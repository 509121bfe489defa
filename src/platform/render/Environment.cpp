/*
 * Finds the atmosphere in force, from a running component or else from one kept for the scene.
 */
#include "platform/render/Environment.h"

#include "platform/render/PerScene.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"

REGISTER_COMPONENT(Environment, FIELDS(ambientLight, sunColor, shadeColor, sunAngles, sunShadows, skyColor, fogColor,
                                       fog, fogStart, fogEnd));

Atmosphere& Environment::Current() {
    Atmosphere* newest = nullptr;
    // Each one visited replaces the last, so the result rests on the visiting order.
    World::ForEachRunning<Environment>([&](Environment& environment) { newest = &environment; });
    return newest ? *newest : PerScene<Atmosphere>();
}
