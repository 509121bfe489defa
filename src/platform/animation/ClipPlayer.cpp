/*
 * Turns a set's clips into states, made on first use, and blends the enabled ones into a pose.
 * Each track is bound to an object through an index that `restPose` and `_offsets` share, so the
 * two must stay parallel. In a frame, states advance and note the events they pass, their weighted
 * samples are summed as offsets, and the sums are written relative to the rest pose. Events are
 * only queued until `SendEvents`, which a subclass calls separately.
 */
#include "platform/animation/ClipPlayer.h"

#include "platform/content/Script.h"
#include "platform/scene/Register.h"

REGISTER_RECORD(ClipPlayer::Target, FIELDS(object, position, rotation, scale));
// Each player lists `clips` itself, first, so that content can give it as a lone value.
REGISTER_COMPONENT(ClipPlayer, FIELDS(useUnscaledTime, restPose));

namespace {

using Property = AnimationTrack::Property;

/// The path may begin at any depth. A direct child is preferred.
Ref<SceneObject> FindBelow(SceneObject& root, std::string_view path) {
    if (path == ".")
        return root;
    Ref<SceneObject> found;
    root.ForEachInTree([&](SceneObject& object) { found = found ? found : object.FindChild(path); });
    return found;
}

// A state's time runs on without wrapping. At 3.5 seconds in a clip of length 2, a loop samples
// 1.5 and a ping-pong 0.5.
float TimeInClip(const AnimationState& state) {
    if (state.wrapMode == WrapMode::Loop)
        return Repeat(state.time, state.clip->length);
    return state.wrapMode == WrapMode::PingPong ? PingPong(state.time, state.clip->length) : state.time;
}

Value ArgumentOf(const AnimationClip::Event& event) {
    if (event.argument.empty())
        return {};
    // The text is tried as a bool, then as a number, so an argument of 5 goes out as a number and
    // not as text.
    if (event.argument == "true" || event.argument == "false")
        return event.argument == "true";
    if (const std::optional<float> number = WordReader::ParseNumber(event.argument))
        return double{*number};
    return event.argument;
}

} // namespace

void ClipPlayer::SetName::Read(const Node& node, Reader&) {
    try {
        set = node.AsString() == "none" ? nullptr : &AnimationSet::Find(node.AsString());
    } catch (const ContentError& error) {
        node.Fail(error.what());
    }
}

// The rest pose is taken now, before anything turns a head.
void ClipPlayer::OnCreate() {
    // A copy brings its source's rest pose along, but it may stand elsewhere, so the owner's own
    // entry is taken afresh.
    for (Target& target : restPose)
        if (target.object == Ref(Owner()))
            target = PoseOf(Owner());
    for (AnimationState& state : States())
        Bind(state);
}

std::deque<AnimationState>& ClipPlayer::States() {
    // The flag is set before the loop because `AddState` looks up names through this method and
    // would otherwise recurse without end.
    if (!std::exchange(_statesMade, true) && clips.set)
        for (const AnimationClip& clip : clips.set->clips)
            AddState(clip, clip.name);
    return _states;
}

AnimationState& ClipPlayer::AddState(const AnimationClip& clip, std::string name) {
    AnimationState* existing = FindState(name);
    AnimationState& state = existing ? *existing : _states.emplace_back();
    // A state of the same name is reset in place, so pointers to it stay valid, and its bindings
    // are dropped because the new clip has other tracks. Growing the deque at its end does not
    // move the other states either.
    state = {};
    state.name = std::move(name);
    state.clip = &clip;
    state.wrapMode = clip.wrapMode;
    return state;
}

AnimationState* ClipPlayer::FindState(std::string_view name) {
    const auto state = std::ranges::find(States(), name, &AnimationState::name);
    return state == _states.end() ? nullptr : &*state;
}

std::vector<std::string> ClipPlayer::ClipNames() {
    std::vector<std::string> names;
    for (const AnimationState& state : States())
        names.push_back(state.name);
    return names;
}

void ClipPlayer::Bind(AnimationState& state) {
    // Resumes after the tracks already bound, so repeated calls cost little. A missing object is
    // stored as -1 to keep targets in step with tracks, and is not searched for again.
    for (std::size_t i = state._targets.size(); i < state.clip->tracks.size(); ++i) {
        const Ref<SceneObject> object = FindBelow(Owner(), state.clip->tracks[i].path);
        state._targets.push_back(object ? TargetIndex(*object) : -1);
    }
    _offsets.resize(restPose.size());
}

ClipPlayer::Target ClipPlayer::PoseOf(SceneObject& object) {
    return {object, object.LocalPosition(), object.LocalRotation(), object.LocalScale()};
}

int ClipPlayer::TargetIndex(SceneObject& object) {
    const auto index = std::ranges::find(restPose, Ref(object), &Target::object) - restPose.begin();
    // The index of an absent object equals the old size, which is just where the new entry lands.
    if (index == std::ssize(restPose))
        restPose.push_back(PoseOf(object));
    return static_cast<int>(index);
}

void ClipPlayer::FadeTo(AnimationState& state, float seconds) {
    for (AnimationState& other : States()) {
        if (&other == &state || !other.enabled)
            continue;
        // Fades start from the present weight: 0.6 over 0.3 seconds gives a rate of -2 per second.
        if (seconds > 0 && other.weight > 0)
            other._fadeRate = -other.weight / seconds;
        else
            StopState(other);
    }
    if (!state.enabled) {
        // A clip that runs backwards starts at its end, unless its time was already set to
        // something else.
        state.time = state.speed < 0 && state.time == 0 ? state.clip->length : state.time;
        state.weight = 0;
    }
    state.enabled = true;
    state.weight = seconds > 0 ? state.weight : 1;
    state._fadeRate = seconds > 0 ? (1 - state.weight) / seconds : 0;
}

void ClipPlayer::StopState(AnimationState& state, AfterStop after) {
    // Must read `enabled` before it is cleared. A release still pending from an earlier stop is
    // kept.
    state._releasing |= state.enabled && after == AfterStop::ReturnToRest;
    state.enabled = false;
    state.time = state.weight = state._fadeRate = 0;
}

void ClipPlayer::Animate() {
    const float seconds = useUnscaledTime ? Time::UnscaledDelta() : Time::Delta();
    bool posing = false;
    for (AnimationState& state : States()) {
        if (state.enabled)
            Advance(state, seconds);
        // Checked after the advance, which may just have stopped the state: its objects then need
        // one more write to return to rest. With nothing to pose, nothing is written and other
        // code may move the objects.
        posing |= state.enabled || state._releasing;
    }
    if (posing) {
        BlendPose();
        WritePose();
    }
}

void ClipPlayer::Advance(AnimationState& state, float seconds) {
    const float from = state.time;
    state.time += seconds * state.speed;
    if (state._fadeRate != 0) {
        state.weight = Clamp01(state.weight + state._fadeRate * seconds);
        if (state._fadeRate > 0 && state.weight == 1)
            state._fadeRate = 0;
    }
    if (state.IsFadingOut() && state.weight == 0)
        StopState(state);
    else if (state.weight > 0)
        CollectEvents(state, from);
}

void ClipPlayer::CollectEvents(const AnimationState& state, float from) {
    const float period = state.clip->length * (state.wrapMode == WrapMode::PingPong ? 2.0f : 1.0f);
    for (const AnimationClip::Event& event : state.clip->events) {
        // Finds the event's first occurrence at or after `from`. In a loop of length 2 with an
        // event at 0.5, a step from 2.4 to 2.6 gives ceil(0.95) = 1 pass, due at 2.5.
        const float passes = state.Repeats() ? std::max(0.0f, std::ceil((from - event.time) / period)) : 0;
        const float due = event.time + passes * period;
        // The end is left out, so an event right on a frame's boundary fires once, in the next
        // frame.
        if (from <= due && due < state.time)
            _dueEvents.push_back(&event);
    }
}

void ClipPlayer::BlendPose() {
    float totalWeight = 0;
    for (const AnimationState& state : _states)
        totalWeight += state.enabled ? state.weight : 0;

    for (AnimationState& state : _states) {
        // A stopped state passes here once more with weight 0: it marks its targets as touched but
        // adds nothing, which writes them back to rest.
        if (!std::exchange(state._releasing, false) && !state.enabled)
            continue;
        Bind(state);
        // Only sums above 1 are scaled down: 1 and 0.5 become 2/3 and 1/3, while a lone 0.4 stays
        // 0.4.
        const float weight = state.enabled ? state.weight / std::max(totalWeight, 1.0f) : 0;
        const float time = TimeInClip(state);
        for (std::size_t i = 0; i < state._targets.size(); ++i) {
            if (state._targets[i] < 0)
                continue;
            const AnimationTrack& track = state.clip->tracks[i];
            Offset& offset = _offsets[state._targets[i]][static_cast<int>(track.property)];
            offset.touched = true;
            // Showing is a vote: the clips for it count up, and those against it count down.
            if (weight > 0)
                offset.sum += (track.Sample(time) - (track.property == Property::Show ? 0.5f : 0.0f)) * weight;
        }
    }
}

void ClipPlayer::WritePose() {
    for (std::size_t i = 0; i < _offsets.size(); ++i) {
        // Cleared before the checks below, so that offsets of a skipped object do not pile up.
        const auto [move, turn, scale, show] = std::exchange(_offsets[i], {});
        const Target& rest = restPose[i];
        SceneObject* object = rest.object.Get();
        // A part that has been taken away, to fly off or be held, is no longer this player's to pose.
        if (!object || !object->IsWithin(Owner()))
            continue;
        if (move.touched)
            object->SetLocalPosition(rest.position + move.sum);
        if (turn.touched)
            object->SetLocalRotation(rest.rotation * Euler(turn.sum));
        // Scale offsets are relative: a rest of 2 with an offset of 0.5 gives 3.
        if (scale.touched)
            object->SetLocalScale(rest.scale * (Vec3::ONE + scale.sum));
        // A tie, or a state that is merely being released, leaves the object shown or hidden as it
        // is.
        if (show.sum.x != 0)
            object->SetActive(show.sum.x > 0);
    }
}

void ClipPlayer::SendEvents() {
    // An event may deactivate the owner; the events after it are then dropped.
    for (std::size_t i = 0; i < _dueEvents.size() && Owner().IsActive(); ++i) {
        const AnimationClip::Event& event = *_dueEvents[i];
        Guarded(*this, event.operation, [&] {
            if (!Owner().Send(event.operation, ArgumentOf(event)))
                Log::Warning("{}: no component takes the animation event '{}'", Owner().Path(), event.operation);
        });
    }
    _dueEvents.clear();
}

AnimationState* ClipPlayer::StateOrWarn(std::string_view name) {
    AnimationState* state = FindState(name);
    if (!state)
        Log::Warning("{} has no clip '{}'", Owner().Path(), name);
    return state;
}

AnimationState* ClipPlayer::StateOrFirst(std::string_view name) {
    return name.empty() && !States().empty() ? &_states.front() : name.empty() ? nullptr : StateOrWarn(name);
}
