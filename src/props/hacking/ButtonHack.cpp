/*
 * Opens the hacking window on a press and fires onHackEvent from its callback, unless the button
 * is gone by then.
 */
#include "props/hacking/ButtonHack.h"

#include "core/RM.h"
#include "interface/windows/NuvHackingWindow.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(ButtonHack, BASE(Button), FIELDS(onHackEvent));

void ButtonHack::Do() {
    RM::nuvHackingWindow->StartHack([self = Ref<ButtonHack>(this)] {
        if (self)
            self->onHackEvent.Invoke();
    });
}
