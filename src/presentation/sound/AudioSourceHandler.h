#pragma once

#include "platform/scene/Component.h"

class AudioSource;

/// Keeps the audio source beside it at the volume of a category of the author's choice, in place of its cue's own.
class AudioSourceHandler final : public Component {
public:
    enum class SourceType { SFX, MUSIC, SFX_PAUSE, MUSIC_PAUSE };

    SourceType type = SourceType::SFX;

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<AudioSource> _source;
    float _startVolume = 1;
};
