/*
 * Keeps the cloud over the hole, and in each frame either scales it or bobs it, as
 * `_scalingDirection` decides. `Strike` raises the bob's speed and height, which then decay to
 * their resting values while the lightning flickers.
 */
#include "hole/attachments/CloudMovement.h"

#include "core/RM.h"
#include "core/util/Utils.h"
#include "hole/substances/WaterBlast.h"
#include "platform/audio/Audio.h"
#include "platform/math/Random.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(CloudMovement,
                   FIELDS(amplitudeY, omegaY, shakeAmplitude, shakeOmega, scalingTime, waterParticles, lightning,
                          waterBlast),
                   OPERATIONS(ScaleUpCloud, ScaleDownCloud, Strike));

namespace {

constexpr float OMEGA_DECAY = 100, AMPLITUDE_DECAY = 1; ///< Per second.

} // namespace

void CloudMovement::OnCreate() {
    RM::cloudMovement = this;
    _cloud = Owner().Child(0);
    _originalY = Owner().Position().y;
    _originalCloudScale = _cloud->LocalScale();
    // The full scale must be saved before this, because growth multiplies it.
    _cloud->SetLocalScale(Vec3::ZERO);
    _currentOmega = omegaY;
    _currentAmplitude = amplitudeY;
    lightning->SetActive(false);
}

void CloudMovement::ScaleUpCloud() {
    _scalingDirection = 1;
}

void CloudMovement::ScaleDownCloud() {
    _scalingDirection = -1;
}

void CloudMovement::Strike() {
    waterParticles->Play();
    waterBlast->SetBlast(true, 1);
    _currentOmega = shakeOmega;
    _currentAmplitude = shakeAmplitude;
    _raining = true;
    Audio::Play("Thunder");
    Audio::Play("Water Blast");
}

void CloudMovement::OnUpdate() {
    if (_scalingDirection != 0)
        UpdateScale();
    else if (!_hidden)
        UpdateBob();
}

void CloudMovement::UpdateScale() {
    // The direction signs the step, so a reversal halfway goes on from the present size. With a
    // `scalingTime` of 0.45, a timer at 0.15 gives a third of both size and height.
    _scalingTimer = Clamp(_scalingTimer + Time::Delta() * _scalingDirection, 0, scalingTime);
    const float grown = _scalingTimer / scalingTime;
    _cloud->SetLocalScale(_originalCloudScale * grown);
    Owner().SetPosition(WithY(RM::holePos, _originalY * grown));
    // Only growth ends the scaling. After shrinking the direction stays -1, which keeps
    // `UpdateBob` from lifting the cloud back to its height.
    if (_scalingDirection > 0 && _scalingTimer >= scalingTime) {
        _scalingDirection = 0;
        _hidden = false;
    }
}

void CloudMovement::UpdateBob() {
    _bobTime += Time::Delta();
    Owner().SetPosition(WithY(RM::holePos, _originalY + _currentAmplitude * std::sin(_bobTime * _currentOmega)));

    // Both values fall linearly: a speed of 70 needs 0.65 seconds to reach 5. The amplitude alone
    // decides when the lightning stops.
    if (_currentOmega > omegaY)
        _currentOmega -= OMEGA_DECAY * Time::Delta();
    if (_currentAmplitude > amplitudeY)
        _currentAmplitude -= AMPLITUDE_DECAY * Time::Delta();
    else
        _raining = false;
    Flicker(_raining);
}

void CloudMovement::Flicker(bool flashing) const {
    lightning->SetActive(flashing);
    if (!flashing)
        return;
    lightning->SetLocalEulerAngles({0, Random::Range(0, 360), 0});
    for (const Ref<Renderer> bolt : lightning->GetAllInChildren<Renderer>())
        bolt->SetEnabled(Utils::GetRandomBool());
}
