/*
 * Runs the clips of a set as a state machine on top of the inherited player. Each frame enters a
 * start state if none is current, takes at most one due transition, refreshes the state speeds and
 * lets the player pose the objects; goals then turn joints over that pose, and clip events go out
 * last. `_current` is the state being played or faded in, and `_stopped` skips the whole frame.
 */
#include "platform/animation/Animator.h"

#include "platform/scene/Register.h"

REGISTER_RECORD(Animator::Arm, FIELDS(shoulder, hand));
REGISTER_COMPONENT(Animator, BASE(ClipPlayer), FIELDS(clips, startState, speed, head, leftArm, rightArm),
                   OPERATIONS(Play, StopPlayback, SetTrigger, ResetTrigger), NAMING(State, Play));

namespace {

/// Degrees that the head turns from its animated pose, at most.
constexpr float LOOK_LIMIT = 80;

} // namespace

void Animator::Play(std::string_view state) {
    CrossFade(state, 0);
}

void Animator::CrossFade(std::string_view state, float seconds) {
    if (AnimationState* found = StateOrWarn(state)) {
        // Asking again for the state that is playing does not restart it, but it does lift an
        // earlier stop.
        if (found != _current || (found->HasEnded() && !found->Repeats()))
            Enter(*found, seconds);
        _stopped = false;
    }
}

void Animator::StopPlayback() {
    _stopped = true;
}

void Animator::SetTrigger(std::string_view name) {
    SetBool(name, true);
}

void Animator::ResetTrigger(std::string_view name) {
    SetBool(name, false);
}

void Animator::SetBool(std::string_view name, bool value) {
    // Triggers, bools and numbers share one map: true is stored as 1, and a number such as 0.5
    // reads as true.
    SetFloat(name, value ? 1.0f : 0.0f);
}

bool Animator::GetBool(std::string_view name) const {
    return GetFloat(name) != 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (const auto parameter = _parameters.find(name); parameter != _parameters.end())
        parameter->second = value;
    else
        _parameters.emplace(name, value);
}

float Animator::GetFloat(std::string_view name) const {
    const auto parameter = _parameters.find(name);
    return parameter == _parameters.end() ? 0 : parameter->second;
}

std::string_view Animator::CurrentState() const {
    return _current ? std::string_view(_current->name) : std::string_view();
}

// Disabling the component alone only pauses it.
void Animator::OnDisable() {
    if (Owner().IsActive())
        return;
    for (AnimationState& state : States())
        StopState(state);
    _current = nullptr;
    _stopped = false;
}

void Animator::OnAnimate() {
    if (_stopped)
        return;
    if (!_current && !States().empty()) {
        AnimationState* start = StateOrFirst(startState);
        Enter(start ? *start : States().front(), 0);
    }
    if (_current)
        FollowTransitions();
    // Written anew each frame, so a state's speed set from outside does not last. With `speed` 2
    // and a parameter at 0.5 the clip runs at 1; a parameter never set holds it still.
    for (AnimationState& state : States())
        state.speed = speed * (state.clip->speedParameter.empty() ? 1 : GetFloat(state.clip->speedParameter));

    // Clips write only what their tracks touch, so on a joint without a rotation track last
    // frame's turn would otherwise add up.
    ReleaseJoints();
    Animate();
    ReachGoals();
    SendEvents();
}

void Animator::Enter(AnimationState& state, float fadeSeconds) {
    // A loop that is still fading out is taken up where it is, so a flickering parameter causes no jump.
    if (!state.Repeats())
        state.time = 0;
    FadeTo(state, fadeSeconds);
    _current = &state;
}

void Animator::FollowTransitions() {
    // The first due transition in the set's order wins; a chain through two states takes two
    // frames.
    for (const AnimationTransition& transition : clips.set->transitions) {
        if (!IsDue(transition))
            continue;
        if (transition.condition == AnimationTransition::Condition::Trigger)
            ResetTrigger(transition.parameter);
        Enter(*FindState(transition.to), transition.fadeSeconds);
        return;
    }
}

bool Animator::IsDue(const AnimationTransition& transition) const {
    if (!transition.from.empty() && transition.from != _current->name)
        return false;
    using enum AnimationTransition::Condition;
    if (transition.condition == ClipEnded)
        return _current->HasEnded();
    if (transition.condition == Trigger)
        return GetBool(transition.parameter);
    // This condition lasts as long as the parameter's value, so without the name check the state
    // would be entered again every frame. A trigger is used up, and may restart the current state.
    return transition.to != _current->name && GetBool(transition.parameter) == (transition.condition == True);
}

void Animator::ReachGoals() {
    if (onGoalPass.HasListeners())
        onGoalPass.Emit();
    if (head && lookGoal.positionWeight > 0) {
        const Quaternion look = LookRotation(lookGoal.position - head->Position(), Owner().Up());
        // A target 120 degrees away is cut to 80, of which a weight of 0.5 turns the head 40.
        TurnJoint(*head, RotateTowards(head->Rotation(), look, LOOK_LIMIT), lookGoal.positionWeight);
    }
    Reach(leftArm, leftHandGoal);
    Reach(rightArm, rightHandGoal);
}

void Animator::Reach(const Arm& arm, const AnimatorGoal& goal) {
    if (arm.shoulder && goal.positionWeight > 0) {
        SceneObject& shoulder = *arm.shoulder;
        const Vector3 along = arm.hand ? arm.hand->Position() - shoulder.Position() : -shoulder.Up();
        const Quaternion swing = FromToRotation(along, goal.position - shoulder.Position());
        TurnJoint(shoulder, swing * shoulder.Rotation(), goal.positionWeight);
    }
    // The hand comes after the shoulder, whose swing carries it along and would spoil a rotation
    // set earlier.
    if (arm.hand && goal.rotationWeight > 0)
        TurnJoint(*arm.hand, goal.rotation, goal.rotationWeight);
}

void Animator::TurnJoint(SceneObject& joint, Quaternion rotation, float weight) {
    _turnedJoints.push_back({joint, joint.LocalRotation()});
    joint.SetRotation(Slerp(joint.Rotation(), rotation, weight));
}

void Animator::ReleaseJoints() {
    for (const TurnedJoint& turned : _turnedJoints)
        if (turned.joint)
            turned.joint->SetLocalRotation(turned.rotation);
    _turnedJoints.clear();
}
