/*
 * Hides the object's own renderer and collider at the start, and hands its conversation to the
 * phone when asked, unless the phone is already open.
 */
#include "dialogue/phone/TextingTemplate.h"

#include "dialogue/phone/TextingManager.h"
#include "dialogue/script/NuvDialogActor.h"
#include "dialogue/script/NuvDialogBlock.h"
#include "platform/physics/Collider.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"

REGISTER_COMPONENT(TextingTemplate, FIELDS(block, rightActor, leftActor, endingEvent, quackBackChance),
                   OPERATIONS(StartConversation));

void TextingTemplate::OnStart() {
    if (const Ref<Renderer> renderer = Get<Renderer>())
        renderer->SetEnabled(false);
    if (const Ref<Collider> collider = Get<Collider>())
        collider->SetEnabled(false);
}

void TextingTemplate::StartConversation() {
    TextingManager& phone = *World::Find<TextingManager>();
    if (phone.GetIsOpen())
        return;
    // Set past the open check, so a request that is turned away leaves the chance of the running
    // conversation alone.
    phone.SetQuackBackChance(quackBackChance);
    phone.StartConversation(block, rightActor, leftActor, Owner(), endingEvent);
}
