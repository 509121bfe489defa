#pragma once

#include "platform/audio/CueName.h"
#include "platform/scene/Component.h"
#include "presentation/sound/MusicTrack.h"

class Renderer;

/// The shop's game over: a sign that settles into view, and a door that slams shut. Times are in seconds.
class GameOverCutsceneManager final : public Component {
public:
    Ref<Renderer> gameOverRenderer; ///< Its "_DisplaceAmount" goes from 1 to 0: give it `Effects/Displaced`.
    CueName sfxOnStart;
    float preGameOverDelay = 0.25f; ///< Seconds before the sign comes.
    float gameOverTime = 2.5f;      ///< Seconds that the sign takes to settle.
    float postGameOverDelay = 4;    ///< Seconds after it, until `onGameOverComplete`.
    bool playMusicAfter = true;
    MusicTrack music = MusicTrack::none;
    EventList onGameOverComplete;

    Ref<SceneObject> shopDoor;
    float shopDoorShutHeight = -1; ///< Local.
    float slamDelay = 1;           ///< Before the door moves.
    float shopDoorShutTime = 1;    ///< Seconds that the door takes to fall.
    float slamEffectTime = 0.6f;   ///< From when the door moves to the bang.
    CueName slamSFXName;
    float slamCameraShakeForce = 14; ///< As in `ForceCameraShake`.

    void GameOver() { StartRoutine(GameOverRoutine()); }
    void ShutDoor() { StartRoutine(ShutDoorRoutine()); }
    /// At 1 the sign has settled.
    void SetGameOverFade(float t);

private:
    void OnStart() override { SetGameOverFade(0); }

    Routine GameOverRoutine();
    Routine ShutDoorRoutine();
};
