#pragma once

#include "platform/scene/Component.h"

class ParticleSystem;
class WaterBlast;

/// A rain cloud that hangs over the hole, and strikes on command. Its first child is the cloud that is seen.
class CloudMovement final : public Component {
public:
    float amplitudeY = 5, omegaY = 5;             ///< Of its bob at rest; radians per second.
    float shakeAmplitude = 0.5f, shakeOmega = 70; ///< Just after a strike. It flashes until the bob has settled.
    float scalingTime = 0.45f;                    ///< Seconds that it takes to grow.
    Ref<ParticleSystem> waterParticles;
    Ref<SceneObject> lightning;
    Ref<WaterBlast> waterBlast;

    void ScaleUpCloud();
    void ScaleDownCloud();
    void Strike();

private:
    void OnCreate() override;
    void OnUpdate() override;

    void UpdateScale();
    void UpdateBob();
    void Flicker(bool flashing) const;

    Ref<SceneObject> _cloud;
    Vector3 _originalCloudScale = Vec3::ONE;
    float _originalY = 0;
    float _scalingDirection = 0; ///< 1 while it grows, -1 from when it shrinks until it grows again, else 0.
    float _scalingTimer = 0;
    float _bobTime = 0;
    float _currentOmega = 0, _currentAmplitude = 0;
    bool _hidden = true;
    bool _raining = false;
};
