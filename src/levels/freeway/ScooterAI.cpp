/*
 * Chooses a throttle and a turn by mode and hands both to the scooter each frame. Keys and
 * following are worked out per frame, whereas wandering decides once every `timeStep` and keeps
 * its choice in between. Wandering feels ahead with raycasts: it drives on when the way is clear,
 * turns at a distant obstacle and backs away from a close one.
 */
#include "levels/freeway/ScooterAI.h"

#include "core/RM.h"
#include "core/debug/DebugControls.h"
#include "core/level/LevelSettings.h"
#include "levels/freeway/Scooter.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(ScooterAI, FIELDS(mode, scooter, checkDist, desiredDir, centerPoint, gas, turnDir, timeStep, timer));

namespace {
constexpr float MOST_STEER = 45;        ///< Degrees.
constexpr float BEHIND = -2;            ///< How far behind it the hole may be before it backs up to follow.
constexpr float LEAST_REACH = 0.7f;     ///< Of `checkDist`, however slowly it goes.
constexpr float CLOSE_SHARE = 1 / 3.0f; ///< Of `checkDist`: an obstacle nearer than this is backed away from.
// Each feeler points about 37 degrees to its side of straight ahead.
constexpr Vector3 LEFT_FEELER{-0.75f, 0, 1}, RIGHT_FEELER{0.75f, 0, 1};
} // namespace

void ScooterAI::OnStart() {
    if (!scooter)
        scooter = Get<Scooter>();
}

void ScooterAI::OnUpdate() {
    switch (mode) {
    case AIMode::PlayerControlled: DriveByKeys(false); break;
    case AIMode::PlayerControlled2: DriveByKeys(true); break;
    case AIMode::Follow: Follow(); break;
    case AIMode::AI: Wander(); break;
    }
    scooter->gas = gas;
    scooter->turnDir = turnDir;
}

void ScooterAI::DriveByKeys(bool secondSet) {
    gas = turnDir = 0;
    // Later tests win: with both throttle keys held it reverses, and with both turn keys held it
    // goes right.
    const auto held = [&](KeyCode first, KeyCode second) { return DebugControls::KeyHeld(secondSet ? second : first); };
    if (held(KeyCode::W, KeyCode::L))
        gas = 1;
    if (held(KeyCode::S, KeyCode::Period))
        gas = -1;
    if (held(KeyCode::A, KeyCode::Comma))
        turnDir = -1;
    if (held(KeyCode::D, KeyCode::Slash))
        turnDir = 1;
}

void ScooterAI::Follow() {
    if (!RM::levelSettings || !RM::levelSettings->GetIsPlaying())
        return;
    gas = turnDir = 0;
    const Vector3 position = Owner().Position();
    // Raised to the scooter's own height, so distance and angle are measured on the flat.
    const Vector3 hole = WithY(RM::holePos, position.y);
    if (Distance(position, hole) >= checkDist)
        return;
    // Steers only as hard as needed: a hole 20 degrees off gives 20, one at 90 gives 45.
    scooter->turningAngle = std::min(Angle(Owner().Forward(), hole - position), MOST_STEER);
    const Vector3 local = Owner().InverseTransformPoint(hole);
    // A hole up to 2 units behind is still met by turning forwards; farther back, it reverses
    // straight.
    if (local.z > BEHIND) {
        gas = 1;
        turnDir = local.x > 0 ? 1 : -1;
    } else {
        gas = -1;
    }
}

void ScooterAI::Wander() {
    timer -= Time::Delta();
    if (timer > 0)
        return;
    timer = timeStep;
    Decide();
}

bool ScooterAI::Blocked(Vector3 localDirection, float distance) const {
    // Normalized because the slanted feelers have length 1.25; `distance` then means the same in
    // each direction.
    return Physics::Raycast({Owner().Position(), Normalized(Owner().Rotation() * localDirection)}, distance)
        .has_value();
}

void ScooterAI::Decide() {
    turnDir = 0;
    // With `checkDist` at 5 it looks 3.5 ahead at rest, and 5 once `GetAcc` gives 1.
    const float reach = checkDist * std::max(scooter->GetAcc(), LEAST_REACH);
    if (!Blocked(Vec3::FORWARD, reach)) {
        gas = 1;
        // Chosen while the way is clear, and kept for the next obstacle.
        desiredDir = Dot(Owner().Forward(), centerPoint - Owner().Position()) > 0 ? -1 : 1;
        return;
    }
    // With `checkDist` at 5 this is about 1.67. `turnDir` is still 0, so it backs off straight.
    if (Blocked(Vec3::FORWARD, checkDist * CLOSE_SHARE)) {
        gas = -1; // Too close to turn: back away.
        return;
    }
    gas = 1;
    turnDir = desiredDir;
    // The wanted side is tested first and given up if blocked, even when the other is blocked too:
    // wanting left with both hit, it turns right.
    const bool leftHit = Blocked(LEFT_FEELER, reach), rightHit = Blocked(RIGHT_FEELER, reach);
    if (turnDir < 0) {
        if (leftHit)
            turnDir = 1;
        else if (rightHit)
            turnDir = -1;
    } else {
        if (rightHit)
            turnDir = -1;
        else if (leftHit)
            turnDir = 1;
    }
}
