#pragma once

#include "platform/scene/Component.h"

class IndicatorLight;
class Rigidbody;

/// A place where a loitering hole alarms the ranger. It fills while the hole is there, fires once when full, and is
/// armed again once it has drained a little.
class RangerDangerSpot final : public Component {
public:
    Ref<SceneObject> activationPoint;
    float holeDetectRange = 3;           ///< Units from the hole within which it notices.
    float holeBufferZone = 0.5f;         ///< How much farther the hole must go to have left.
    float activationTime = 2;            ///< Seconds to fill. It drains twice as fast.
    float currentTime = 0;               ///< Seconds' worth that it holds.
    float reactivationThreshold = 0.75f; ///< Share of full.
    int dangerPoints = 2;
    float timeBeforeIncreaseDangerAgain = 2; ///< Seconds after a firing in which another sends no danger.
    Ref<Rigidbody> signBody;                 ///< Kicked at every firing, the way the hole is going...
    Vector2 signKickForce{};                 ///< ...at a speed in this range.
    Ref<IndicatorLight> indicatorLight;      ///< Optional.

    void CheckHole();

private:
    void OnUpdate() override { CheckHole(); }

    void Fill();
    void CoolDown();
    void Fire();

    bool _isTouchingHole = false;
    bool _canActivate = true;
    bool _canIncreaseDanger = true;
    float _canIncreaseDangerTimer = 0;
};
