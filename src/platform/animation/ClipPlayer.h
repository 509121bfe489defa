#pragma once

#include "platform/animation/AnimationClip.h"
#include "platform/scene/Component.h"

#include <array>
#include <deque>

/// One clip as a player plays it. Code may set all of these at any time.
struct AnimationState {
    std::string name;
    const AnimationClip* clip = nullptr;
    bool enabled = false; ///< It advances and takes part in the pose.
    float weight = 0;     ///< Weights that sum to less than 1 leave the remainder to the rest pose.
    float speed = 1;
    float time = 0; ///< Seconds; it runs on past the clip's length.
    WrapMode wrapMode = WrapMode::Once;

    void SetNormalizedTime(float fraction) { time = fraction * clip->length; }

    bool Repeats() const { return wrapMode == WrapMode::Loop || wrapMode == WrapMode::PingPong; }
    /// Whether it has played through once, in the direction that it runs.
    bool HasEnded() const { return speed < 0 ? time <= 0 : speed > 0 && time > clip->length; }
    bool IsFadingOut() const { return _fadeRate < 0; }

private:
    friend class ClipPlayer;

    std::vector<int> _targets; ///< For each track, an index into the player's targets, or -1.
    float _fadeRate = 0;       ///< Weight per second.
    bool _releasing = false;   ///< It was stopped, and its objects have yet to be put back to rest.
};

/// What `Animation` and `Animator` share: it advances clips, fires their events and blends them into a pose.
/// A track whose object is missing is skipped, so that characters of different builds can share clips.
class ClipPlayer : public Component {
public:
    /// The name of an `AnimationSet`.
    struct SetName {
        const AnimationSet* set = nullptr;

        void Read(const Node& node, Reader& reader);
    };

    /// An animated object, and the pose that its tracks are offsets from.
    struct Target {
        Ref<SceneObject> object;
        Vector3 position{};        ///< Local.
        Quaternion rotation{};     ///< Local.
        Vector3 scale = Vec3::ONE; ///< Local.
    };

    SetName clips;
    bool useUnscaledTime = false;
    std::vector<Target> restPose; ///< Not for content: a field so that a copy made in mid-motion has the same rest.

    /// Null if there is no such clip. A state lasts as long as its player.
    AnimationState* FindState(std::string_view name);
    std::vector<std::string> ClipNames();

protected:
    enum class AfterStop { ReturnToRest, KeepPose };

    std::deque<AnimationState>& States();
    AnimationState& AddState(const AnimationClip& clip, std::string name);
    AnimationState* StateOrWarn(std::string_view name);
    /// An empty name stands for the first state.
    AnimationState* StateOrFirst(std::string_view name);

    /// Fades that state in and all others out; at once for 0 seconds. One that was not playing starts from its
    /// beginning.
    void FadeTo(AnimationState& state, float seconds);
    static void StopState(AnimationState& state, AfterStop after = AfterStop::ReturnToRest);

    /// One frame of every enabled state.
    void Animate();
    /// The events that `Animate` passed. They may do anything, so send them last.
    void SendEvents();

private:
    struct Offset {
        Vector3 sum{};
        bool touched = false;
    };
    using TargetOffsets = std::array<Offset, 4>; ///< By `AnimationTrack::Property`.

    void OnCreate() override;
    static Target PoseOf(SceneObject& object);
    void Advance(AnimationState& state, float seconds);
    void CollectEvents(const AnimationState& state, float from);
    void Bind(AnimationState& state);
    int TargetIndex(SceneObject& object);
    void BlendPose();
    void WritePose();

    std::deque<AnimationState> _states;
    std::vector<TargetOffsets> _offsets;
    std::vector<const AnimationClip::Event*> _dueEvents;
    bool _statesMade = false;
};
