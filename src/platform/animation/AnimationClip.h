#pragma once

#include "platform/math/Math.h"

#include <string>
#include <string_view>
#include <vector>

enum class WrapMode {
    Default, ///< For a player: each clip's own mode.
    Once,    ///< Stops at the end, leaving the last pose.
    Loop,
    PingPong,
    ClampForever, ///< Holds the last pose, and goes on playing.
};

/// One property of one object over the length of a clip. Values are offsets from the object's rest pose.
struct AnimationTrack {
    enum class Property { Move, Turn, Scale, Show };
    enum class Blend { Smooth, Linear, Step };

    struct Key {
        float time = 0;
        Vector3 value{}; ///< Units, Euler degrees, the scale factor less 1, or in x whether it shows.
        Vector3 slope{}; ///< Per second.
    };

    std::string path; ///< A name or path below the player's object, or "." for that object itself.
    Property property = Property::Move;
    Blend blend = Blend::Smooth;
    std::vector<Key> keys;

    Vector3 Sample(float time) const;
};

/// A motion from `content/animations/` (docs/authoring/animation.md).
struct AnimationClip {
    /// Sends an operation to the player's object when the clip passes `time`.
    struct Event {
        float time = 0;
        std::string operation;
        std::string argument; ///< A number, a bool, a text, or empty for none.
        std::string where;    ///< "file:line" of its line, for faults that are found later.
    };

    std::string name;
    float length = 1; ///< Seconds.
    WrapMode wrapMode = WrapMode::Once;
    std::vector<AnimationTrack> tracks;
    std::vector<Event> events;
    std::string speedParameter; ///< An animator multiplies the speed by this float parameter.
};

/// When an `Animator` changes its state.
struct AnimationTransition {
    enum class Condition { Trigger, True, False, ClipEnded };

    Condition condition = Condition::Trigger;
    std::string parameter;
    std::string from; ///< Empty for any state.
    std::string to;
    float fadeSeconds = 0.15f;
};

/// The clips of one kind of thing, and the transitions between them. The first clip is the default.
struct AnimationSet {
    std::string name;
    std::vector<AnimationClip> clips;
    std::vector<AnimationTransition> transitions;

    const AnimationClip* FindClip(std::string_view clipName) const;

    /// Read on first use and kept for the run. An unknown name or a faulty set throws `ContentError`.
    static const AnimationSet& Find(std::string_view name);
    static std::vector<std::string> Names();
};
