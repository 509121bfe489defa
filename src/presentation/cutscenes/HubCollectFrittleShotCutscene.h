#pragma once

#include "platform/scene/Component.h"
#include "presentation/sound/MusicTrack.h"

#include <string>

class ButtonToCam;

/// The ending that follows the frittle shop: it takes the hole away, flies a path shot, and completes the level.
class HubCollectFrittleShotCutscene final : public Component {
public:
    Ref<ButtonToCam> cutCam;       ///< A path shot; its flight times the cutscene.
    Ref<ButtonToCam> endingCamera; ///< Played after the flight.
    bool setMusic = true;
    MusicTrack cutsceneMusic = MusicTrack::none;
    bool playCredits = false;
    Vector3 cutsceneHolePosition{}; ///< Where the hole will head, should it move again.
    std::string nextScene;          ///< For `OnCutsceneEnd`.
    EventList onPlay;

    void OnPlayCutscene();
    void OnCutsceneEnd();

private:
    void TakeHoleAway();
    Routine EndingRoutine();
};
