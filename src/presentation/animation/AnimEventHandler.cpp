/*
 * Plays the wired particles, or runs the event list of the slot whose operation a clip names.
 */
#include "presentation/animation/AnimEventHandler.h"

#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(AnimEventHandler, FIELDS(events, particles),
                   OPERATIONS(PlayParticles, InvokeEvent0, InvokeEvent1, InvokeEvent2, InvokeEvent3, InvokeEvent4,
                              InvokeEvent5, InvokeEvent6, InvokeEvent7, InvokeEvent8, InvokeEvent9));

void AnimEventHandler::PlayParticles() {
    particles->Play();
}

void AnimEventHandler::InvokeEvent(int slot) {
    // A slot past the end of the list, or one with nothing wired, only logs a warning.
    if (slot < std::ssize(events) && !events[slot].Empty())
        events[slot].Invoke();
    else
        Log::Warning("No event");
}
