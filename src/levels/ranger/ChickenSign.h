#pragma once

#include "platform/scene/Component.h"
#include "presentation/sound/AudioLooper.h"

class ChickenJumper;
class HingeJoint;
class Rigidbody;

/// A signpost that unscrews as its arm is pushed round, until it comes off and its chicken leaps.
class ChickenSign final : public Component {
public:
    Ref<HingeJoint> signArmJoint;    ///< A rising angle unscrews it.
    Ref<HingeJoint> signJoint;       ///< Holds the sign up; its connected anchor rises with the twist.
    float maxRot = 720;              ///< Degrees of twist that break it.
    float currentRot = 0;            ///< Degrees so far.
    float differenceThreshold = 180; ///< A larger change in one frame is the hinge's angle wrapping round.
    float twistHeight = 0.5f;        ///< How far it rises in all.
    Ref<ChickenJumper> jumper;
    Ref<SceneObject> screwCollision; ///< Active once it has broken.
    EventList onBreak;

    void Break();

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override { _audioLooper.Stop(); }

    void UpdateAngle();
    void UpdatePosition();
    void UpdateCreak();

    Ref<Rigidbody> _signArmJointRigidbody;
    AudioLooper _audioLooper;
    Vector3 _startPosition{};
    float _signAnchorStartY = 0;
    float _lastAngle = 0;
    bool _isBroken = false;
};
