#pragma once

#include "core/level/Calendar.h"
#include "platform/scene/Component.h"
#include "presentation/sound/ImpactSounds.h"
#include "presentation/sound/MusicTrack.h"

#include <optional>

class ButtonToCam;
class FallState;
class FallStateSetManager;
class NuvDelivery;
class NuvDialogBlock;
class Node;
class Reader;

/// A level's configuration, its start and its completion. It brings up whatever the scene lacks (the boot object, the
/// hole), and gives scene events one place through which to reach the game's singletons.
class LevelSettings final : public Component {
public:
    Ref<NuvDelivery> deliveryData;

    // The location card
    bool displayLocationAtStart = true;
    Calendar::DisplayType locationType = Calendar::DisplayType::Location;
    float locationDisplayDelay = 1.25f; ///< Seconds from the start to the card.
    bool startLevelOnDisplayComplete = true;
    bool invokeEventOnDisplayComplete = false;
    EventList onLocationDisplayComplete;

    // The start
    bool delayIntro = false;       ///< Wait for the card or an event. Without it the intro runs at creation as well.
    float delayBeforeHoleOpen = 2; ///< Seconds from the start of play to the hole's opening.
    bool invokeEventOnLevelStart = false;
    EventList onLevelStart; ///< One frame after creation.

    // Sound
    AmbientTrack ambient{};
    ImpactSounds::GroundType groundSounds = ImpactSounds::GroundType::Grass;
    MusicTrack music{};
    bool playMusicOnStart = false;

    // The hole
    Vector2 holeOpenPosition{-1.5f, 15.25f}; ///< World x and z.
    float holeStartScale = 0.6f;             ///< The hole's scale as it opens; its mouth's radius is 0.8 times this.
    float holeSpeedModifier = 1;             ///< Times the hole's usual speed.
    bool overrideHoleSpeed = false;
    float holeSpeedModifierOverride = 1; ///< In place of `holeSpeedModifier`, with `overrideHoleSpeed`.
    bool overrideHoleDarken = false;
    float holeDarkenAmount = 0.75f; ///< With `overrideHoleDarken`, the rim's shade: 0 as the ground, 1 black.
    bool tornadoLevel = false;

    // The camera
    std::vector<Ref<ButtonToCam>> cameras; ///< The shots, in order. The rig waits at the first one's pose.
    int startAtCamIndex = 0;               ///< The camera shot that play opens on, from 0.
    bool disableCameraBounds = false;

    // The end
    Ref<FallStateSetManager> fallStateSetManager; ///< The one on this object, if any.
    bool winWhenAllCollected = true; ///< False where a gag of the level's own calls `Game.OnWin`, and nothing else may.
    std::string overrideNextLevel;
    bool overrideLevelCompleteWithEvent = false; ///< Content that gives the event alone sets it.
    EventList overrideLevelCompleteEvent;        ///< Must itself lead on.

    /// Lets frozen objects go, and opens the hole after `delayBeforeHoleOpen`.
    void PlayIntro();
    void SetupIntro();
    /// The intro, with the music and the first shot.
    void ForceStartLevel();
    void OnCalendarComplete();
    void ForcePlayLocationIntro();
    void StopLocationDisplayRoutine();
    /// True once the hole is open and the player's to steer.
    bool GetIsPlaying() const { return _isPlaying; }

    void OnLevelComplete();
    /// Completes the level whether or not an event overrides that.
    void ForceLevelComplete();
    /// Moves the save on without leaving, so that a player who quits during a long ending keeps the win.
    void SaveCompletion();
    bool GetIsCompletionSaved() const { return _isCompletionSaved; }
    void OnCollect(Ref<FallState> newFallState);
    void OnRemove(Ref<FallState> newFallState);
    std::string GetNextLevel() const;

    float GetHoleSpeedModifier() const { return overrideHoleSpeed ? holeSpeedModifierOverride : holeSpeedModifier; }
    void OverrideHoleSpeedModifier(float value); ///< Times the hole's usual speed, until the override is disabled.
    void OverrideHoleSpeedModifierDisable();
    void SetHoleMovement(bool holeCanMove);

    // For scene events. Each passes on to the singleton in charge.

    void SetAmbient(AmbientTrack newAmbTrack);
    void ForceSetAmbience(AmbientTrack track) { SetAmbient(track); }
    void ForceStartMusic();
    void ForceStopMusic();
    void ForcePlaySound(const std::string& soundName);
    void ForceStopSound(const std::string& soundName);
    void ForcePlayDialog(Ref<NuvDialogBlock> block);
    void ForceCameraIndex(int index);
    void ForceCameraShake(float intensity); ///< The kick's speed: 4 is a knock, 14 a slam.
    void ForceCameraFlash(float time);      ///< A white flash that fades over this many seconds.
    void ForceSetCameraCollision(bool state);
    void ForceSetCameraCollisionAndUnlock(bool state);
    void ForceSetLauncher(bool on);
    void ForceLockLauncher(bool locked);
    void ForceSetWater(bool water);
    void SetHoleDarkenAmount(float amount); ///< The rim's shade: 0 as the ground, 1 black.
    void SetSubtitle(const std::string& subtitle);
    void SetAudioSubtitle(const std::string& subtitle);
    void StopSubtitle();
    void LockGameUI(bool locked);
    void SetGameUIVisible(bool visible);

    void Read(const Node& node, Reader& reader);

private:
    void OnCreate() override;
    void OnStart() override;

    void StartSound();
    void StartCameras();
    void ShowCharacter();
    Routine IntroRoutine();
    Routine LocationDisplayRoutine();
    Routine LevelStartEventRoutine();
    Routine SkipLocationDisplayRoutine();

    bool _isPlaying = false;
    bool _isCompletionSaved = false;
    std::optional<RoutineHandle> _locationDisplayRoutine; ///< Kept after it has ended.
};
