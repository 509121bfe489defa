#pragma once

#include "platform/math/Curve.h"
#include "platform/scene/Component.h"

#include <string>

class ParticleSystem;

/// A cat's arm, which follows the nearest ant, winds up, and slaps it.
class PicnicCat final : public Component {
public:
    Ref<SceneObject> paw, shoulderJoint;
    std::string likesTag;
    float maxDist = 2.5f;                   ///< From where the arm started.
    float lerpSpeed = 3;                    ///< Share of the way to its target it moves, per second.
    float shoulderMin = 0, shoulderMax = 0; ///< Degrees about z: at rest, and wound up.
    float slapTimerMax = 1;                 ///< Seconds that it winds up.
    Curve pawCurve;
    Ref<ParticleSystem> slapParticles;

    void Slap(SceneObject& target);

private:
    void OnStart() override;
    void OnUpdate() override;

    void PoseShoulder();

    Vector3 _startPos{}, _pawOffset{};
    float _slapTimer = 0;
};
