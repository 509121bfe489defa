/*
 * Switches a portrait's holder on or off when its state changes, and leaves it alone otherwise.
 */
#include "dialogue/box/NuvDialogBoxActor.h"

#include "dialogue/script/NuvDialogActor.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(NuvDialogBoxActor, FIELDS(associatedActor, holder));

void NuvDialogBoxActor::TryShowActor(Ref<NuvDialogActor> actor) {
    Log::Often("Try show actor {}", Owner().Name());
    SetState(actor == associatedActor ? State::Shown : State::Hidden);
}

void NuvDialogBoxActor::SetState(State newState) {
    // The state starts as Shown, so a first Hidden switches the holder off, while a first Shown
    // changes nothing.
    if (std::exchange(_currentState, newState) == newState)
        return;
    const bool shown = newState == State::Shown;
    Log::Info("NuvDialogBoxActor {}: {}", shown ? "showing" : "hiding", Owner().Name());
    holder->SetActive(shown);
}
