#pragma once

#include "platform/audio/CueName.h"
#include "platform/scene/Component.h"

class AudioSource;
class Renderer;

struct TitleCard {
    Ref<SceneObject> obj;
    CueName soundClip;
    bool requiresInput = false; ///< It stays until any key or button is held.
    bool skipThisTitle = false;
};

/// Runs the first scene: it shows the title cards while the cloud's saved game downloads and the cue bank loads, then
/// goes to the title.
class GameLoaderScreens final : public Component {
public:
    std::vector<TitleCard> titleObjects;
    float timePerTitle = 0;           ///< Seconds; a press cuts it short.
    float fadeTime = 1;               ///< Seconds of each fade between cards.
    Ref<Renderer> foregroundRenderer; ///< Covers the screen between cards.
    Ref<AudioSource> _audioSource;
    Ref<SceneObject> loadingObject; ///< Shown after the last card while the cue bank is still loading.
    bool _debugWaitLoad = true;     ///< Holds the loading screen for ever, to look at it.

    /// 0 is clear, and 1 is black.
    void SetForeground(float opacity);
    void CheckAndroidEndLoading();
    /// Goes to the title as soon as the download has ended.
    void OnFinish();
    /// False once it has asked for the title, or if a fault has stopped it.
    bool IsUnderWay() const { return static_cast<bool>(_cards); }

private:
    void OnStart() override;
    void OnDestroy() override;

    Routine SignInRoutine();
    Routine CueBankRoutine();
    Routine TitleCardsRoutine();
    Routine ShowCard(TitleCard card);
    Routine WaitForCardTime();
    Routine ShowLoadingScreen();
    Routine FadeForeground(float time, bool fadeIn);
    Routine FinishRoutine();
    void StartFade(float time, bool fadeIn);
    /// Whether the cards may give way to the title; the download is waited for after that.
    bool MayLeave() const { return _loadedCueBank && !_debugWaitLoad; }

    RoutineHandle _cards, _fade;
    bool androidCheckLoadDataEnd = false;
    bool _loadedCueBank = false;
    bool _fadeAudio = false;
};
