#pragma once

#include "platform/physics/Contact.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "support/WorldTest.h"

/// Writes down the physics callbacks that its object gets.
class PhysicsWitness final : public Component {
public:
    struct Impact {
        Vector3 point, normal, impulse, relativeVelocity;
    };

    /// Such as "enter Ball", since the last call. Stays are only counted.
    std::vector<std::string> Take() { return std::exchange(_events, {}); }

    int stays = 0;
    std::vector<Impact> impacts;
    std::function<void(Collider&)> onEnter, onExit;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other, ExitCause cause) override;
    void OnContactEnter(const Contact& contact) override;
    void OnContactExit(const Contact& contact) override;
    void OnJointBreak(float) override { _events.push_back("break"); }

    std::vector<std::string> _events;
};

/// A world in which a frame is one physics step.
class PhysicsTest : public WorldTest {
protected:
    PhysicsTest() { fps = 1 / Time::STEP; }

    /// Loads those objects, and a ground with its top at y = 0.
    void LoadOnGround(const std::string& objects);

    static Rigidbody& BodyOf(std::string_view name) { return Named<Rigidbody>(name); }
    static PhysicsWitness& Witness(std::string_view name) { return Named<PhysicsWitness>(name); }
    static float HeightOf(std::string_view name) { return Named(name).Position().y; }
};

MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << fmt::format("({}, {}, {})", arg.x, arg.y, arg.z);
    return Distance(arg, expected) <= tolerance;
}
