/*
 * Drifts a letter about its starting place on noise until `OnHit` hands it over to physics. The
 * hit sets `_wasHit`, which ends the drift for good, so that `OnUpdate` no longer writes over the
 * body's motion.
 */
#include "props/buttons/ButtonTitleLetter.h"

#include "core/RM.h"
#include "core/input/CursorHotspot.h"
#include "platform/audio/Audio.h"
#include "platform/math/Noise.h"
#include "platform/math/Random.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(ButtonTitleLetter, FIELDS(hitForce, sounds, noiseAmt, noiseSpeed), OPERATIONS(OnHit));

void ButtonTitleLetter::OnStart() {
    _startPosition = Owner().LocalPosition();
    // A seed of its own keeps each letter from drifting in step with the others.
    _seed = Random::Range(-9999, 99999);
}

void ButtonTitleLetter::OnUpdate() {
    if (_wasHit)
        return;
    const float t = Time::Now() * noiseSpeed;
    // The offsets give each axis its own stretch of noise; with one seed the letter would slide
    // along a diagonal.
    const Vector3 drift{PerlinNoise(t, _seed), PerlinNoise(t, _seed + 100), PerlinNoise(t, _seed + 200)};
    Owner().SetLocalPosition(_startPosition + drift * noiseAmt);
}

void ButtonTitleLetter::OnHit() {
    Rigidbody& body = *Get<Rigidbody>();
    // The first hit frees the body, so later hits stop here.
    if (!body.isKinematic)
        return;
    _wasHit = true;
    if (!sounds.empty())
        Audio::Play(Random::Pick(sounds));

    // Must come before the push, as a kinematic body does not respond to forces.
    body.isKinematic = false;
    const Vector3 away = Normalized(Owner().Position() - RM::mainCameraHolder->Position());
    body.AddForce(away * (hitForce + Random::Range(0, hitForce)), ForceMode::VelocityChange);
    const Vector3 axis = Random::OnUnitSphere();
    body.AddTorque(axis * Random::Range(1, 20));

    if (const Ref<CursorHotspot> hotspot = Get<CursorHotspot>())
        hotspot->DestroyComponentImmediately();
}
