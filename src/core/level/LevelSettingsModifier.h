#pragma once

#include "platform/scene/Component.h"
#include "presentation/sound/MusicTrack.h"

/// Placed beside a camera shot, it changes the ambience or the music when that shot is used.
class LevelSettingsModifier final : public Component {
public:
    bool setAmbientTrack = false;
    AmbientTrack ambient{};
    bool setMusicTrack = false;
    MusicTrack music{};

    void Do();
};
