#pragma once

#include "platform/audio/CueName.h"
#include "platform/audio/Sound.h"
#include "platform/scene/Component.h"

/// Plays music, which fades as the radio falls down the hole.
class Radio final : public Component {
public:
    CueName soundTitle = "Radio Music";
    float maxVolume = 0.75f; ///< 0..1, heard at ground level; it fades as it sinks.

    const Sound& GetMusic() const { return _music; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

    Sound _music;
};
