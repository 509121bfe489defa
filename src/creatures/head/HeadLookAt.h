#pragma once

#include "platform/scene/Component.h"

#include <optional>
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
    float maxTagLookDist = 0;            ///< A tagged thing farther than this, in units, is not looked at.
    float tolerance = 0;                 ///< How far behind it a point may lie, as a dot product.
    Vector3 offsetRotation{};
    float lookFrequency = 3; ///< The longest bored look, in seconds.
    float lookSpeed = 8;     ///< Share of the way to the target, per second.
    Ref<AimSolver> aimIK;

    /// An empty target clears it.
    void SetTargetOverride(Ref<SceneObject> target) { _targetOverride = target; }
    void SetCharacterLookTarget(Ref<NuvCharacterLookTarget> target) { _characterLookTarget = target; }
    void ForceLook(Vector3 point);
    /// Looks steeply up.
    void OnLaunch();
    void Reset();
    void SetNewBoredTarget();
    void UpdateBoredLook();

private:
    void OnStart() override;
    void OnLateUpdate() override;

    std::optional<Vector3> FindInterest() const;
    bool CanSee(Vector3 point) const;
    Vector3 Wobbled(Vector3 point) const;
    void TurnHead();

    Vector3 _currentTarget{}; ///< Smoothed: where the head really points.
    Vector3 _boredTarget{}, _currentBoredOffset{};
    std::optional<Quaternion> _origHeadRot;
    float _noiseSeed = 0;
    float _timer = 0, _lookTimerMax = 1;
    Ref<SceneObject> _targetOverride;
    Ref<NuvCharacterLookTarget> _characterLookTarget;
};

/// Marks a head. It does nothing.
class HeadLook final : public Component {};
