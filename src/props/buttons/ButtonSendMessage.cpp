/*
 * Sends one named operation and ignores whether it was received.
 */
#include "props/buttons/ButtonSendMessage.h"

#include "platform/scene/Register.h"

REGISTER_COMPONENT(ButtonSendMessage, BASE(Button), FIELDS(function, receiver));

void ButtonSendMessage::Do() {
    // Once filled in, the default stays for later presses.
    if (!receiver)
        receiver = Owner();
    receiver->Send(function);
}
