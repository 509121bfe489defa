/*
 * Samples tracks at a given time, and keeps each animation set in a store for the run, read when
 * it is first asked for.
 */
#include "platform/animation/AnimationClip.h"

#include "platform/animation/AnimationReader.h"
#include "platform/base/PerRun.h"
#include "platform/math/Curve.h"

namespace {

struct AnimationStore {
    ScriptLibrary library{"animations", "animation"};
    std::map<std::string, AnimationSet, std::less<>> sets;
};

} // namespace

Vector3 AnimationTrack::Sample(float time) const {
    // Finds the first key later than `time`, so a key exactly at `time` counts as passed. Keys
    // must be in rising order, and there must be one at least.
    const auto to = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (to == keys.begin())
        return to->value;
    const Key& from = to[-1];
    if (to == keys.end() || blend == Blend::Step)
        return from.value;

    const float span = to->time - from.time;
    const float t = (time - from.time) / span;
    // Slopes are per second but `t` runs from 0 to 1, hence the factor: over a span of 0.5, a
    // slope of 4 becomes 2.
    return blend == Blend::Linear ? Lerp(from.value, to->value, t)
                                  : Hermite(from.value, from.slope * span, to->value, to->slope * span, t);
}

const AnimationClip* AnimationSet::FindClip(std::string_view clipName) const {
    const auto clip = std::ranges::find(clips, clipName, &AnimationClip::name);
    return clip == clips.end() ? nullptr : &*clip;
}

const AnimationSet& AnimationSet::Find(std::string_view name) {
    AnimationStore& store = PerRun<AnimationStore>();
    if (const auto found = store.sets.find(name); found != store.sets.end())
        return found->second;
    // A map's entries stay put as others are added, so references handed out earlier remain valid.
    // If reading throws, nothing is stored.
    return store.sets.emplace(name, ReadAnimationSet(store.library, name)).first->second;
}

std::vector<std::string> AnimationSet::Names() {
    return PerRun<AnimationStore>().library.Names("");
}
