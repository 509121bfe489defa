#include "presentation/sound/CheckForCueBank.h"

#include "platform/scene/Register.h"
#include "platform/scene/World.h"

REGISTER_COMPONENT(CheckForCueBank, FIELDS(cueBankTemplate));

void CheckForCueBank::OnCreate() {
    constexpr const char* NAME = "CueBank";
    if (!World::Find(NAME))
        World::Instantiate(cueBankTemplate).SetName(NAME);
}
