#pragma once

#include "platform/animation/ClipPlayer.h"
#include "platform/base/Signal.h"

#include <map>

/// Where an animator points a limb or the head, on top of its clips.
struct AnimatorGoal {
    Vector3 position{};
    Quaternion rotation{};
    float positionWeight = 0; ///< 0..1.
    float rotationWeight = 0; ///< 0..1; hands only.
};

/// Plays one state at a time, and moves between states as its parameters and the set's transitions say.
/// Each clip of the set is a state. Parameters need no declaring: they start as false and 0.
class Animator final : public ClipPlayer {
public:
    /// A rigid arm, swung at the shoulder until the hand lies towards its goal.
    struct Arm {
        Ref<SceneObject> shoulder;
        Ref<SceneObject> hand; ///< Below the shoulder. Without one, the arm is taken to hang along -y.
    };

    std::string startState; ///< Empty for the set's first clip. It starts there whenever its object is activated.
    float speed = 1;        ///< Times each clip's own pace; 0 holds the pose.
    Ref<SceneObject> head;  ///< Its +z is turned to `lookGoal`.
    Arm leftArm, rightArm;

    AnimatorGoal lookGoal, leftHandGoal, rightHandGoal;
    /// Emitted each frame between the clips and the goals: the moment to set the goals.
    Signal<> onGoalPass;

    /// At once; a state that has finished starts again. An unknown state logs a warning.
    void Play(std::string_view state);
    void CrossFade(std::string_view state, float seconds);
    /// Holds the pose until the next `Play` or `CrossFade`.
    void StopPlayback();

    /// It stays set until a transition uses it.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

    /// Whether it has any states.
    bool HasController() const { return clips.set != nullptr; }
    /// Empty before it first plays.
    std::string_view CurrentState() const;

private:
    void OnDisable() override;
    void OnAnimate() override;
    void Enter(AnimationState& state, float fadeSeconds);
    void FollowTransitions();
    bool IsDue(const AnimationTransition& transition) const;
    void ReachGoals();

    /// A joint's rotation before a goal turned it, to be put back before the next frame's clips.
    struct TurnedJoint {
        Ref<SceneObject> joint;
        Quaternion rotation{};
    };
    void TurnJoint(SceneObject& joint, Quaternion rotation, float weight);
    void Reach(const Arm& arm, const AnimatorGoal& goal);
    void ReleaseJoints();

    std::map<std::string, float, std::less<>> _parameters;
    std::vector<TurnedJoint> _turnedJoints;
    AnimationState* _current = nullptr;
    bool _stopped = false;
};
