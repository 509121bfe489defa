/*
 * Swings two doors in opposite directions about their local y, 85 degrees each, either eased after
 * a delay or, in SetDoorsForce, by setting the rotation outright.
 */
#include "finale/headquarters/HQLabDoors.h"

#include "core/motion/VrinEasing.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(HQLabDoors, FIELDS(doorLeft, doorRight, collision, sfxName, sfxEndName),
                   OPERATIONS(SetDoors, SetDoorsForce));

namespace {
Quaternion Swung(bool open, float side) {
    return Euler({0, open ? side * HQLabDoors::OPEN_ANGLE : 0, 0});
}
} // namespace

void HQLabDoors::SetDoors(bool open) {
    StartRoutine(DoorsRoutine(open));
}

Routine HQLabDoors::DoorsRoutine(bool open) {
    co_await Seconds(DELAY);
    // The blocker switches as the swing starts, so on closing the doorway is blocked before the
    // doors meet.
    if (collision)
        collision->SetActive(!open);
    VrinEasing::EaseLocalRotationTo(doorLeft, Swung(open, -1), SWING_TIME, EaseType::EaseOutExpo);
    // Only this door carries the callback, so the end sound plays once for the pair.
    VrinEasing::EaseLocalRotationTo(doorRight, Swung(open, 1), SWING_TIME, EaseType::EaseOutExpo, [end = sfxEndName] {
        if (!end.empty())
            Audio::Play(end);
    });
    if (!sfxName.empty())
        Audio::Play(sfxName);
}

void HQLabDoors::SetDoorsForce(bool open) {
    doorLeft->SetLocalRotation(Swung(open, -1));
    doorRight->SetLocalRotation(Swung(open, 1));
}
