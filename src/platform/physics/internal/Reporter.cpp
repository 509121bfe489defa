/*
 * Compares how a pair touches now with what was last reported, and notes the difference as events
 * that Deliver later turns into callbacks. An event holds references and copied contact data
 * instead of the pair, so the pair may be gone by then. It is told from the first side, then
 * mirrored and told from the other. Since a callback may remove or switch off a collider, validity
 * is checked again before each listener.
 */
#include "platform/physics/internal/Reporter.h"

#include "platform/physics/internal/Body.h"
#include "platform/physics/internal/Convert.h"
#include "platform/physics/internal/Fixture.h"
#include "platform/physics/internal/Pair.h"
#include "platform/physics/internal/Probes.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

namespace {

// A manifold can hold points that are still apart. A wider gap counts only if the solver pushed
// there.
bool IsTouch(const btManifoldPoint& point) {
    return point.getDistance() <= gContactBreakingThreshold || point.getAppliedImpulse() > 0;
}

bool HasTouch(const Pair& pair) {
    for (const btPersistentManifold* manifold : pair.Manifolds())
        for (int i = 0; i < manifold->getNumContacts(); ++i)
            if (IsTouch(manifold->getContactPoint(i)))
                return true;
    return false;
}

// Null when the body sits on the collider's own object, which would otherwise be told twice.
SceneObject* SeparateBodyObject(const Fixture& fixture) {
    SceneObject* object = fixture.body ? &fixture.body->component.Owner() : nullptr;
    return object != &fixture.collider.Owner() ? object : nullptr;
}

Callback CallbackFor(bool isTrigger) {
    return isTrigger ? Callback::Trigger : Callback::Contact;
}

} // namespace

void Reporter::Observe(Pair& pair, int step) {
    bool touching = pair.touching;
    if (!pair.isTrigger) {
        // Contacts not worked out in this step say nothing new, so the pair keeps its state and
        // not even a stay is noted.
        if (pair.collidedStep != step)
            return;
        touching = HasTouch(pair);
    } else if (pair.collidedStep < 0 || pair.a->changedStep == step || pair.b->changedStep == step) {
        // Reached on the first look and when either side changed in this step. Otherwise the last
        // answer stands, and a touching pair still gets its stay.
        pair.collidedStep = step;
        touching = Probes::Overlap(*pair.a, *pair.b);
    }

    if (const bool wasTouching = std::exchange(pair.touching, touching); wasTouching || touching)
        Note(pair, !touching ? Phase::Exit : wasTouching ? Phase::Stay : Phase::Enter);
}

void Reporter::NoteParting(Pair& pair, ExitCause cause) {
    // The flag stays set, so a second call would note a second exit.
    if (pair.touching)
        Note(pair, Phase::Exit, cause);
}

void Reporter::Note(const Pair& pair, Phase phase, ExitCause cause) {
    const Callback callback = CallbackFor(pair.isTrigger);
    if (!pair.a->IsListenedTo(callback) && !pair.b->IsListenedTo(callback))
        return;
    const auto side = [](const Fixture& fixture) {
        // The lifetime is stamped now, so that StillHolds can tell if the collider was switched
        // off in between.
        return Side{fixture.collider, SeparateBodyObject(fixture), fixture.lifetime};
    };
    _noted.push_back({{side(*pair.a), side(*pair.b)}, pair.isTrigger, phase, cause});
    if (!pair.isTrigger && phase != Phase::Exit)
        _noted.back().ReadContact(pair);
}

void Reporter::Deliver() {
    // Callbacks may note new events. Those go into the other vector, so the one being walked
    // doesn't grow.
    std::swap(_noted, _delivering);
    for (Event& event : _delivering) {
        for (int turn = 0; turn < 2 && event.StillHolds(); ++turn) {
            event.Tell(event.sides[0].collider->Owner());
            event.Tell(event.sides[0].bodyObject);
            event.SwapSides();
        }
    }
    _delivering.clear();
}

void Reporter::Event::ReadContact(const Pair& pair) {
    float deepest = INFINITE;
    for (const btPersistentManifold* manifold : pair.Manifolds()) {
        // Bullet's normal points from its second body to its first. The sign makes it point
        // towards side a, whichever order the manifold has.
        const float sign = manifold->getBody0() == &pair.a->Carrier() ? 1 : -1;
        for (int i = 0; i < manifold->getNumContacts(); ++i) {
            const btManifoldPoint& point = manifold->getContactPoint(i);
            if (!IsTouch(point))
                continue;
            const Vector3 normal = FromBullet(point.m_normalWorldOnB) * sign;
            impulse += normal * point.getAppliedImpulse();
            points[pointCount] = {FromBullet(point.getPositionWorldOnB()), normal};
            // The deepest point moves to the front, where Tell takes the contact's normal from.
            // Distances of -0.01, -0.03 and -0.02 end up as -0.03, -0.01, -0.02.
            if (point.getDistance() < deepest) {
                deepest = point.getDistance();
                std::swap(points[0], points[pointCount]);
            }
            ++pointCount;
        }
    }
    // The solver has already changed the current velocities, so those from before the step are
    // used.
    relativeVelocity = pair.b->VelocityBeforeStep() - pair.a->VelocityBeforeStep();
}

void Reporter::Event::SwapSides() {
    std::swap(sides[0], sides[1]);
    for (ContactPoint& point : std::span(points).first(pointCount))
        point.normal = -point.normal;
    impulse = -impulse;
    relativeVelocity = -relativeVelocity;
}

/// A collider that has been switched off since gets nothing more but its exit.
bool Reporter::Event::StillHolds() const {
    return std::ranges::all_of(sides, [&](const Side& side) {
        return side.collider && (phase == Phase::Exit || side.collider->Simulated().lifetime == side.lifetime);
    });
}

void Reporter::Event::Tell(Ref<SceneObject> object) const {
    if (!object)
        return;
    ForEachComponent(*object, [&](Component& listener) {
        if (listener.ComponentType().Overrides(CallbackFor(isTrigger)) && listener.Owner().IsActive() && StillHolds())
            Guarded(listener, isTrigger ? "a trigger callback" : "a contact callback", [&] { Tell(listener); });
    });
}

// Both colliders must still exist, as StillHolds has just confirmed. The cause reaches trigger
// exits only.
void Reporter::Event::Tell(Component& listener) const {
    Collider& other = *sides[1].collider;
    const Contact contact{*sides[0].collider, other,   std::span(points).first(pointCount),
                          points[0].normal,   impulse, relativeVelocity};
    switch (phase) {
    case Phase::Enter: return isTrigger ? listener.OnTriggerEnter(other) : listener.OnContactEnter(contact);
    case Phase::Stay: return isTrigger ? listener.OnTriggerStay(other) : listener.OnContactStay(contact);
    case Phase::Exit: return isTrigger ? listener.OnTriggerExit(other, cause) : listener.OnContactExit(contact);
    }
}
