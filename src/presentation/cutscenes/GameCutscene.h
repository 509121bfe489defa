#pragma once

#include "platform/scene/Component.h"

#include <functional>
#include <vector>

class ButtonToCam;

/// A list of shots, each held for a time, under the letterbox. At the end the camera and the hole are given back.
/// Only one plays at a time.
class GameCutscene final : public Component {
public:
    struct CutsceneShot {
        Ref<ButtonToCam> btc; ///< With none, the camera stays where it is.
        float holdTime = 1;   ///< Seconds.
        EventList onEnter;

        void Enter() const;
    };

    std::vector<CutsceneShot> shots;
    bool freezeInput = true;
    bool hideGameUI = true;
    bool returnToStartingCamera = true;
    Ref<ButtonToCam> returnBTC;         ///< Played at the end when it does not return to the starting shot.
    bool cleanReturnCameraHack = false; ///< Turns the starting shot into a cut without `onPlay`, for good.
    bool disableCameraBoundsDuringCutscene = false;

    void OnPlay() { OnPlay(nullptr); }
    /// Stops any cutscene first. `onComplete` is called only if this one runs to its end.
    void OnPlay(std::function<void()> onComplete);
    void OnStop();

    bool GetIsPlaying() const { return _isPlaying; }
    /// Seconds.
    float GetTotalTime() const;

    static bool IsAnyPlaying();
    static void StopAllCutscenes();
    static Ref<GameCutscene> GetCurrentCutscene();
    /// Whether the HUD should hide under a letterbox: true without a cutscene too.
    static bool GetHideGameUI();

private:
    void OnDestroy() override;

    Routine PlayRoutine(std::function<void()> onComplete);
    void TakeOver();
    void GiveBack();
    void ReturnCamera();

    bool _isPlaying = false;
    Ref<ButtonToCam> _lastCamera; ///< The listed shot that was current when it began.
    int _take = 0;                ///< Rises at every start and stop.
};
