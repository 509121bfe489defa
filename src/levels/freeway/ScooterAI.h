#pragma once

#include "platform/scene/Component.h"

class Scooter;

/// Drives a `Scooter`: wandering about a centre and round obstacles, or following the hole. The two player modes take
/// developer keys, and stand still in a shipping build.
class ScooterAI final : public Component {
public:
    enum class AIMode { AI, PlayerControlled, PlayerControlled2, Follow };

    AIMode mode = AIMode::AI;
    Ref<Scooter> scooter;  ///< By default, this object's.
    float checkDist = 5;   ///< How far ahead it looks, and how near the hole must be to be followed.
    int desiredDir = 1;    ///< The way to turn at the next obstacle: -1 left, 1 right.
    Vector3 centerPoint{}; ///< What a wanderer turns back towards.
    int gas = 0;           ///< Given to the scooter: -1 back, 0 none, 1 forward.
    int turnDir = 0;       ///< Given to the scooter: -1 left, 0 straight, 1 right.
    float timeStep = 1;    ///< Seconds between a wanderer's decisions.
    float timer = 0;       ///< Seconds until it next decides, while it wanders.

private:
    void OnStart() override;
    void OnUpdate() override;

    void DriveByKeys(bool secondSet);
    void Follow();
    void Wander();
    void Decide();
    bool Blocked(Vector3 localDirection, float distance) const;
};
