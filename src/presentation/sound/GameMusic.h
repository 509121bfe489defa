#pragma once

#include "platform/scene/Component.h"
#include "presentation/sound/MusicTrack.h"

/// Plays one track when its scene starts, without a `MusicManager`.
class GameMusic final : public Component {
public:
    MusicTrack audioTrackName = MusicTrack::none;

    void PlayMusic();

private:
    void OnStart() override;
};

/// A menu's music, which outlasts its scene and does away with the object named "GameMusic".
class MenuMusic final : public Component {
private:
    void OnCreate() override;
};
