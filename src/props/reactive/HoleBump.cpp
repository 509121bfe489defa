/*
 * Attaches its object to the hole once there is one, then moves a detached flag above it, with a
 * bob driven by how fast the hole moves.
 */
#include "props/reactive/HoleBump.h"

#include "core/RM.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(HoleBump, FIELDS(flag, baseY, amplitudeY, speed, omegaY));

namespace {
constexpr float HEIGHT_OVER_HOLE = 0.38f;
}

void HoleBump::BoardHole() {
    constexpr float SCALE = 0.8f;
    _aboard = true;
    // Detached first, so that the flag doesn't take on the scale and position set below.
    flag->SetParent(nullptr);
    Owner().SetParent(RM::hole);
    Owner().SetLocalScale(Vec3::ONE * SCALE);
    Owner().SetLocalPosition(Vec3::UP * HEIGHT_OVER_HOLE);
}

void HoleBump::OnUpdate() {
    // The level makes its hole after the scene's own objects have started.
    if (!RM::hole)
        return;
    if (!_aboard)
        BoardHole();

    const Vector3 position = Owner().Position();
    const Vector3 moved = position - std::exchange(_lastPos, RM::holePos);
    // The vector includes the height offset: 0.38 up alone gives 0, and with 0.5 sideways its
    // length of 0.63 gives 0.4.
    _index += speed * InverseLerp(HEIGHT_OVER_HOLE, 1, Length(moved)) * Time::Delta();
    flag->SetPose(WithY(position, baseY + std::abs(amplitudeY * std::sin(_index * omegaY))),
                  AngleAxis(Angle(flag->Forward(), moved) - 90, Vec3::UP));
}
