#pragma once

#include "platform/scene/Component.h"

#include <string>

class AudioSource;

/// Plays cues through a single source, so that each cuts off the one before.
class ReusableSound final : public Component {
public:
    bool usePitchShift = true;

    /// The cue's first variant. An unknown cue plays nothing.
    void PlaySound(const std::string& soundName);

private:
    Ref<AudioSource> _audioSource;
};
