/*
 * Plays a greeting unless it is already sounding, then turns the mesh with the wheel.
 */
#include "props/toys/Frittlet.h"

#include "platform/audio/Audio.h"
#include "platform/physics/colliders/WheelCollider.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(Frittlet, FIELDS(mesh, wheel));

void Frittlet::OnStart() {
    constexpr std::string_view GREETING = "Voice Frittle";
    if (!Audio::IsPlaying(GREETING))
        Audio::Play(GREETING);
}

void Frittlet::OnUpdate() {
    constexpr float DEGREES_PER_SECOND_AT_ONE_RPM = 6;
    // One turn a minute is 360 / 60 = 6 degrees a second. At 10 rpm, half a second adds 30.
    _rot = Repeat(_rot + Time::Delta() * wheel->Rpm() * DEGREES_PER_SECOND_AT_ONE_RPM, 360);
    mesh->SetLocalEulerAngles({0, 90, _rot});
}
