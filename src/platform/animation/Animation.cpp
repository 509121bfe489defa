/*
 * Keeps a queue of fades on top of the states that `ClipPlayer` holds. Plain playing is a
 * cross-fade of no length, and each frame poses the objects, starts the next queued fade if the
 * clips are done, and then stops those that have ended.
 */
#include "platform/animation/Animation.h"

#include "platform/scene/Register.h"

REGISTER_COMPONENT(Animation, BASE(ClipPlayer), FIELDS(clips, defaultClip, playAutomatically),
                   OPERATIONS(Play, PlayDefault, Restart, Stop, StopAll), NAMING(Clip, Play, Restart, Stop));

void Animation::OnEnable() {
    if (playAutomatically)
        PlayDefault();
}

void Animation::Play(std::string_view name) {
    CrossFade(name, 0);
}

void Animation::PlayDefault() {
    if (const AnimationState* state = StateOrFirst(defaultClip))
        Play(state->name);
}

void Animation::Restart(std::string_view name) {
    // Stopping rewinds the clip; without that, `Play` would let a running clip go on from where it
    // is.
    Stop(name);
    Play(name);
}

void Animation::CrossFade(std::string_view name, float seconds) {
    if (AnimationState* state = StateOrWarn(name)) {
        // The queue is dropped once the name is known to be good, so a misspelt name leaves it as
        // it was.
        _queue.clear();
        FadeTo(*state, seconds);
    }
}

void Animation::CrossFadeQueued(std::string_view name, float seconds) {
    if (AnimationState* state = StateOrWarn(name))
        _queue.push_back({state, seconds});
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* state = FindState(name))
        StopState(*state);
}

void Animation::StopAll() {
    _queue.clear();
    for (AnimationState& state : States())
        StopState(state);
}

bool Animation::IsPlaying() {
    return std::ranges::any_of(States(), &AnimationState::enabled);
}

bool Animation::IsPlaying(std::string_view name) {
    const AnimationState* state = FindState(name);
    return state && state->enabled;
}

AnimationState& Animation::State(std::string_view name) {
    AnimationState* state = FindState(name);
    if (!state)
        throw EmptyReference(fmt::format("there is no clip '{}'", name));
    return *state;
}

void Animation::SetWrapMode(WrapMode mode) {
    for (AnimationState& state : States())
        state.wrapMode = mode == WrapMode::Default ? state.clip->wrapMode : mode;
}

void Animation::AddClip(std::string_view setName, std::string name) {
    // A set has at least one clip, as its reader refuses an empty one, so `front` is valid.
    AddState(AnimationSet::Find(setName).clips.front(), std::move(name));
}

void Animation::OnAnimate() {
    Animate();
    if (!_queue.empty() && AreClipsComplete()) {
        const QueuedFade next = _queue.front();
        _queue.pop_front();
        // This rewinds a clip that is queued to follow itself.
        StopState(*next.state);
        FadeTo(*next.state, next.seconds);
    }
    // A clip that is fading out is left for its fade to finish.
    for (AnimationState& state : States())
        if (state.enabled && state.wrapMode == WrapMode::Once && state.HasEnded() && !state.IsFadingOut())
            StopState(state, AfterStop::KeepPose);
    SendEvents();
}

bool Animation::AreClipsComplete() {
    // With nothing playing this is true, so a queued fade starts at the next frame. A repeating
    // clip holds the queue up until it is stopped or fades out.
    return std::ranges::all_of(States(), [](const AnimationState& state) {
        return !state.enabled || state.IsFadingOut() || (state.HasEnded() && !state.Repeats());
    });
}
