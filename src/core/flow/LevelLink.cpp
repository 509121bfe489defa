/*
 * Loads the scene named by the registered field on request, and logs at start if that name is
 * empty.
 */
#include "core/flow/LevelLink.h"

#include "platform/scene/Register.h"
#include "platform/scene/Scenes.h"

REGISTER_COMPONENT(LevelLink, FIELDS(linkName), OPERATIONS(LinkToLevel));

void LevelLink::OnStart() {
    if (linkName.empty())
        Log::Info("{} doesn't have a level link", Owner().Name());
}

void LevelLink::LinkToLevel() {
    Scenes::Load(linkName);
}
