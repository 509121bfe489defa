#pragma once

#include "platform/scene/Component.h"

#include <string>
#include <vector>

class AimSolver;
class NuvCharacterLookTarget;

/// Turns a head to what matters most: an imposed target, a liked object, the hole, or else wherever boredom takes it.
class HeadLookAt final : public Component {
public:
    Ref<SceneObject> headJoint;
    bool lookAtHole = true;
    std::vector<std::string> lookAtTags; ///< In order of preference.
    float maxTagLookDist = 0;
    float tolerance = 0; ///< How far behind it a point may lie, as a dot product.
    Vector3 offsetRotation{};
    float lookFrequency = 3; ///< The longest bored look, in seconds.
    float lookSpeed = 8;
    Ref<AimSolver> aimIK;

    /// An empty target clears it.
    void SetTargetOverride(Ref<SceneObject> target) { _targetOverride = target; }
    void SetCharacterLookTarget(Ref<NuvCharacterLookTarget> target) { _characterLookTarget = target; }
    void ForceLook(Vector3 point);
    /// Looks steeply up.
    void OnLaunch();
    void Reset();

private:
    Ref<SceneObject> _targetOverride;
    Ref<NuvCharacterLookTarget> _characterLookTarget;
};
