#pragma once

#include "platform/physics/Contact.h"

struct Pair;

/// Turns changes in pairs into trigger and contact callbacks. They are all noted first and made afterwards, so that a
/// callback may do anything to the world.
class Reporter {
public:
    /// Notes an enter, a stay or an exit, by how the pair is after that step.
    void Observe(Pair& pair, int step);
    /// For a pair that is about to end.
    void NoteParting(Pair& pair, ExitCause cause);
    /// Makes the callbacks noted so far. Any that they cause wait for the next time.
    void Deliver();

private:
    enum class Phase { Enter, Stay, Exit };

    struct Side {
        Ref<Collider> collider;
        Ref<SceneObject> bodyObject; ///< Only if it is not the collider's own.
        int lifetime = 0;
    };
    /// Its vectors are as the first side sees them.
    struct Event {
        std::array<Side, 2> sides;
        bool isTrigger = false;
        Phase phase = Phase::Enter;
        ExitCause cause = ExitCause::MovedApart;
        std::array<ContactPoint, 8> points;
        std::size_t pointCount = 0;
        Vector3 impulse{}, relativeVelocity{};

        void ReadContact(const Pair& pair);
        void SwapSides();
        bool StillHolds() const;
        void Tell(Ref<SceneObject> object) const;
        void Tell(Component& listener) const;
    };

    void Note(const Pair& pair, Phase phase, ExitCause cause = ExitCause::MovedApart);

    std::vector<Event> _noted, _delivering;
};
