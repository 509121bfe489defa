#pragma once

#include "core/motion/SpringVector3.h"
#include "interface/options/NuvLanguageSelect.h"
#include "interface/options/NuvResolutionManager.h"
#include "platform/math/Color.h"
#include "platform/math/Curve.h"
#include "platform/render/materials/Texture.h"
#include "platform/scene/Component.h"

class Animator;
class AudioSource;
class ButtonDeluxe;
class Camera;
class NuvHudStateButton;
class ParticleSystem;
class Renderer;

/// The pause menu, and the owner of the pause. All of it runs on unscaled time. Its pages are in NuvOptionsMenu.cpp,
/// what lies behind them in NuvOptionsMenuBackdrop.cpp, and the options in NuvOptionsMenuSettings.cpp.
class NuvOptionsMenu final : public Component {
public:
    enum class State { Closed, Profile, Options, Inventory };
    using Buttons = std::vector<Ref<ButtonDeluxe>>;

    // Pages

    Ref<SceneObject> holder;        ///< All of the menu.
    Ref<SceneObject> menuMover;     ///< Carries the pages.
    Ref<SceneObject> optionsHolder; ///< Authored over the profile page, and moved beside it at start.
    Ref<SceneObject> pauseHUDButton;
    float animateXDist = 20; ///< How far the pages slide.
    Ref<Animator> animator;  ///< Gets the bool "MenuHidden".
    Ref<NuvHudStateButton> profileButton, optionsButton, closeButton, quitButton;
    Ref<SceneObject> graphicsOptionsHolder, gamepadOptionsHolder, xboxOptionsHolder; ///< Always hidden.
    Ref<StyledText> versionNumberText;                                               ///< Always hidden.
    Ref<SceneObject> debugMenuHolder;
    float debugHoldTimerMax = 1; ///< Seconds of holding Back that reveal the developer buttons.
    Color buttonActivatedColor = Color::GREEN, buttonDeactivatedColor = Color::GREY, buttonMuteColor = Color::RED;

    Ref<StyledText> statsNameText, statsJobText, statsLocationText;
    Ref<Renderer> statsXPBar;
    std::string statsXPKey = "_Cutoff"; ///< The material's float that fills the bar.
    Ref<ButtonDeluxe> encyclopediaButton, restartLevelButton;

    // Backdrop

    Ref<Renderer> bgRenderer; ///< Shows a snapshot of the game as its "_MainTex".
    Curve bgWiggleCurve;      ///< By seconds since opening.
    Ref<ParticleSystem> dirtParticles;
    std::vector<Ref<SceneObject>> bgDetails; ///< Decorations that spring in from beyond the edges.
    float bgDetailsSpringAngFreq = 10;       ///< Radians a second, as a spring's `AngularFrequency`.
    float bgDetailsSpringDamping = 1;        ///< Below 1 it overshoots; above 1 it is sluggish.

    // Options

    Buttons SFXButtons, MusicButtons, QualityButtons, GamepadSensitivityButtons; ///< One for each level.
    Buttons RumbleButtons;                                                       ///< On, off.
    Buttons FPSButtons;                                                          ///< 30, 60.
    Ref<ButtonDeluxe> SFXMuteButton, MusicMuteButton, depthOfFieldButton, windowedButton, fullscreenButton;
    Ref<StyledText> resoOptionText, languageOptionText;

    static bool IsOnTitleScreen();
    /// The frame rate of the saved choice, for the title cards: the menu, which applies it, loads with the title.
    static void RestoreSavedFrameRate();

    bool GetIsPaused() const { return _isPaused; }
    State GetState() const { return _currentState; }
    /// Opens the menu and stops time, or closes it and lets time run.
    void PauseGame();
    /// `force` skips the animation.
    void SetState(State newState, bool force);
    void SetVersionText(bool on);

    // What the pages' buttons call

    void OnPressProfileButton() { SetState(State::Profile, false); }
    void OnPressOptionsButton() { SetState(State::Options, false); }
    void OnPressCloseButton() { PauseGame(); }
    void OnPressEncyclopediaButton();
    void OnPressCloseEncyclopediaButton();
    void OnPressQuit();
    void QuitToTitleScreen();
    void QuitToDesktop();
    void OnPressDeleteSaveButton();
    void OnPressDeleteSaveConfirmButton();
    void OnPressDebugRestartLevel();
    void OnPressDebugUnlockLevelSelect();
    void OnPressDebugSkipLevel();
    void OnPressDebugLevelSelect();
    void OnPressDebugResetGame();
    void OnPressToggleDebugMenu();
    void OnPressXboxProfileButton();

    // What the options' buttons call

    void OnPressButtonSFX(int i);
    void OnPressButtonMusic(int i);
    void OnPressButtonSFXMute();
    void OnPressButtonMusicMute();
    void OnPressButtonSensitivity(int i);
    void OnPressButtonRumble(bool rumbleOn);
    void OnPressButtonFPS(bool fpsDown);
    void OnPressButtonQuality(int i);
    void OnPressButtonDepthOfField();
    void OnPressIncrementLanguage() { languageOptionBox.SetSelectedOption(true); }
    void OnPressDecrementLanguage() { languageOptionBox.SetSelectedOption(false); }
    void OnPressLanguageSet();
    void OnPressIncrementResolution() { resoOptionBox.SetSelectedOption(true); }
    void OnPressDecrementResolution() { resoOptionBox.SetSelectedOption(false); }
    void OnPressResolutionSet();
    void OnPressButtonResolution() { OnPressResolutionSet(); }
    void OnPressButtonWindowed();
    void OnPressButtonFullscreen();

private:
    struct Detail {
        Ref<SceneObject> piece;
        Vector3 restPosition;
        SpringVector3 spring;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    // Pages
    void Open();
    void Close();
    void OnSceneLoaded();
    void OnFocusChanged(bool focused);
    void EscapeButtonRaction();
    void UpdateDebugMenu();
    void MoveMenu(State newState, bool force);
    void HideTabs(bool force);
    void ShowTabs(State page, bool force);
    void ShowProfile();
    void UpdateStats();
    void AskBefore(std::string title, std::string description, void (NuvOptionsMenu::*action)(), const char* refusal);

    // Backdrop
    void SetupBGDetails();
    void SetBGDetails(bool on, bool force);
    void UpdateRenderTex();
    void UpdateBackdrop();
    void RestartDirt();

    // Options
    void LoadSettings();
    /// What the page shows of what may have changed while it was away: the window's size and mode, and the language.
    void ShowOptions();
    void SetupResolutionOptionBox();
    void SetupLanguageOptionBox();
    void UpdateSelectedLanguage();
    void ConfirmLanguage();
    void ChangeResolution(NuvResolution res);
    void UpdateButtonSet(const Buttons& buttons, int index, bool active, bool isToggleSet) const;
    void UpdateMuteButtons() const;
    void UpdateDepthOfFieldButton() const;
    void UpdateScreenModeButtons() const;
    void ApplyFrameRate(bool fpsDown) const;
    void ApplySensitivity() const;
    void UpdatePauseMenuSFX();
    void InstantiatePauseMenuMusic();
    AudioSource& VerifyPauseMenuMusic();

    State _currentState = State::Closed;
    bool _isPaused = false;
    Vector3 moverStartPosition{};
    RoutineHandle _animEase;
    float debugHoldTimer = 0;

    Texture bgRenderTex;
    Ref<Camera> bgRenderCam;
    std::vector<Detail> _details;
    float bgT = 0; ///< Rises from 0 while the menu is open, and falls back after it closes.

    NuvOptionBox<NuvResolution> resoOptionBox;
    NuvOptionBox<NuvLanguage> languageOptionBox;
    Ref<AudioSource> _pauseMenuMusic;
    float sfxVol = 1, musicVol = 1;
    int sfxInt = 4, musicInt = 4;
    int gamepadSensitivity = 3;
    bool sfxMute = false, musicMute = false;
    bool fullscreen = false;
};
