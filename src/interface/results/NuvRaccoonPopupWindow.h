#pragma once

#include "platform/audio/CueName.h"
#include "platform/scene/Component.h"
#include "presentation/sound/MusicTrack.h"

#include <functional>

/// An announcement. At first it cannot be closed, so that a press meant for something else does not dismiss it.
class NuvRaccoonPopupWindow final : public Component {
public:
    Ref<SceneObject> windowHolder;
    CueName openSound, closeSound;
    float timeBeforeCanPressClose = 1; ///< Seconds.
    bool playsMusic = false;           ///< Closing then stops the music; the caller restarts its own.
    MusicTrack newMusicTrack = MusicTrack::none;

    /// `onPlayerComplete` runs when the player closes it. An empty one keeps the one before.
    void SetPopup(bool show, bool animate, std::function<void()> onPlayerComplete = {});
    void OnPressCloseButton();
    void DeactivateWindow();

private:
    void OnStart() override;
    void Open();
    void Close();
    Routine CanPressCloseRoutine();

    std::function<void()> callbackAction;
    RoutineHandle _windowScaleEase;
    bool _showing = false;
    bool _canPressClose = false;
};
