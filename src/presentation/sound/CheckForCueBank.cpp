/*
 * Looks for an object by the bank's name on creation, and gives that name to any it makes, so that
 * a later check finds it.
 */
#include "presentation/sound/CheckForCueBank.h"

#include "platform/audio/CueBank.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"

REGISTER_COMPONENT(CheckForCueBank, FIELDS(cueBankTemplate));

void CheckForCueBank::OnCreate() {
    if (!World::Find(CueBank::OBJECT_NAME))
        World::Instantiate(cueBankTemplate).SetName(CueBank::OBJECT_NAME);
}
