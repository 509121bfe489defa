/*
 * Offers ten numbered operations that all lead to one private method, which looks up the event
 * list.
 */
#pragma once

#include "platform/scene/Component.h"

#include <vector>

class ParticleSystem;

/// Turns the events of an animation clip into event lists that a scene wires.
class AnimEventHandler final : public Component {
public:
    // The index is the slot number, so an entry put in the middle shifts the slots after it.
    // Entries from index 10 on have no operation here.
    std::vector<EventList> events;
    Ref<ParticleSystem> particles;

    void PlayParticles();

    void InvokeEvent0() { InvokeEvent(0); }
    void InvokeEvent1() { InvokeEvent(1); }
    void InvokeEvent2() { InvokeEvent(2); }
    void InvokeEvent3() { InvokeEvent(3); }
    void InvokeEvent4() { InvokeEvent(4); }
    void InvokeEvent5() { InvokeEvent(5); }
    void InvokeEvent6() { InvokeEvent(6); }
    void InvokeEvent7() { InvokeEvent(7); }
    void InvokeEvent8() { InvokeEvent(8); }
    void InvokeEvent9() { InvokeEvent(9); }

private:
    void InvokeEvent(int slot);
};
