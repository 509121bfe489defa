/*
 * Runs the pause menu as a small state machine. PauseGame toggles between Open and Close, which
 * handle time, music and volumes and leave the pages to SetState; that in turn slides the pages,
 * offers the tabs and fills the page shown. SetState by itself does not stop time, so callers that
 * need a real pause go through PauseGame. The backdrop and the sound code read the _isPaused that
 * SetState writes, so they are refreshed around it in a fixed order.
 */
#include "interface/pause/NuvOptionsMenu.h"

#include "core/Globals.h"
#include "core/RM.h"
#include "core/deliveries/NuvDelivery.h"
#include "core/flow/SceneManager.h"
#include "core/input/FGBindings.h"
#include "core/level/Game.h"
#include "core/level/LevelSettings.h"
#include "core/motion/VrinEasing.h"
#include "core/save/DataManager.h"
#include "core/util/Utils.h"
#include "hole/input/HolePositionRaycast.h"
#include "interface/encyclopedia/NuvInventoryManager.h"
#include "interface/hub/NuvUndergroundManager.h"
#include "interface/levelselect/NuvLevelSelect.h"
#include "interface/results/NuvResults.h"
#include "interface/widgets/ButtonDeluxe.h"
#include "interface/widgets/NuvHudStateButton.h"
#include "interface/windows/NuvPopup.h"
#include "platform/animation/Animator.h"
#include "platform/app/Engine.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Register.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"
#include "platform/text/StyledText.h"
#include "presentation/sound/MusicManager.h"

REGISTER_COMPONENT(
    NuvOptionsMenu, PRIORITY(-5),
    FIELDS(holder, menuMover, optionsHolder, pauseHUDButton, animateXDist, animator, profileButton, optionsButton,
           closeButton, quitButton, graphicsOptionsHolder, gamepadOptionsHolder, xboxOptionsHolder, versionNumberText,
           debugMenuHolder, debugHoldTimerMax, buttonActivatedColor, buttonDeactivatedColor, buttonMuteColor),
    FIELDS(statsNameText, statsJobText, statsLocationText, statsXPBar, statsXPKey, encyclopediaButton,
           restartLevelButton),
    FIELDS(bgRenderer, bgWiggleCurve, dirtParticles, bgDetails, bgDetailsSpringAngFreq, bgDetailsSpringDamping),
    FIELDS(SFXButtons, MusicButtons, QualityButtons, GamepadSensitivityButtons, RumbleButtons, FPSButtons,
           SFXMuteButton, MusicMuteButton, depthOfFieldButton, windowedButton, fullscreenButton, resoOptionText,
           languageOptionText),
    OPERATIONS(PauseGame, OnPressProfileButton, OnPressOptionsButton, OnPressCloseButton, OnPressEncyclopediaButton,
               OnPressCloseEncyclopediaButton, OnPressQuit, QuitToDesktop, OnPressDeleteSaveButton,
               OnPressDebugRestartLevel, OnPressDebugUnlockLevelSelect, OnPressDebugSkipLevel, OnPressDebugLevelSelect,
               OnPressDebugResetGame, OnPressToggleDebugMenu, OnPressXboxProfileButton),
    OPERATIONS(OnPressButtonSFX, OnPressButtonMusic, OnPressButtonSFXMute, OnPressButtonMusicMute,
               OnPressButtonSensitivity, OnPressButtonRumble, OnPressButtonFPS, OnPressButtonQuality,
               OnPressButtonDepthOfField, OnPressIncrementLanguage, OnPressDecrementLanguage, OnPressLanguageSet,
               OnPressIncrementResolution, OnPressDecrementResolution, OnPressResolutionSet, OnPressButtonResolution,
               OnPressButtonWindowed, OnPressButtonFullscreen));

namespace {

using Tab = NuvHudStateButton::State;

constexpr float SLIDE_TIME = 0.4f;
// UpdateBackdrop lowers its clock by 0.8 a second, so from 0.25 the fade takes about 0.31 s. That
// fits in the 0.4 of SLIDE_TIME, after which the holder is hidden and the backdrop is no longer
// updated.
constexpr float BACKDROP_CLOCK_AT_CLOSING = 0.25f;
constexpr int FIRST_DELIVERY_WITH_ENCYCLOPEDIA = 3;
constexpr int FIRST_DELIVERY_AT_LEVEL_TEN = 14;

bool IsOnResults() {
    return Scenes::ActiveName() == "results";
}

// False too where there is no inventory manager, so CloseEncyclopedia can be called in any scene.
bool IsEncyclopediaOpen() {
    return RM::nuvInventoryManager && RM::nuvInventoryManager->GetIsInventoryActive();
}

void CloseEncyclopedia() {
    if (IsEncyclopediaOpen())
        RM::nuvInventoryManager->SetInventoryWindow(false, false, false);
}

// Null when there are no level settings or they carry no delivery; both callers test for it.
Ref<NuvDelivery> RunningDelivery() {
    return RM::levelSettings ? RM::levelSettings->deliveryData : nullptr;
}

} // namespace

bool NuvOptionsMenu::IsOnTitleScreen() {
    return Scenes::ActiveName() == "titlescreen";
}

void NuvOptionsMenu::OnCreate() {
    // Has to precede OnStart, which selects the current language in the language box.
    NuvLanguageSelect::RestoreSavedChoice();
}

void NuvOptionsMenu::OnStart() {
    RM::pauseMenu = this;
    Scenes::Loaded().Subscribe(*this, [this](auto&&...) { OnSceneLoaded(); });
    Input::FocusChanged().Subscribe(*this, [this](bool focused) { OnFocusChanged(focused); });
    Time::SetScale(1);
    animator->useUnscaledTime = true;
    // Records where the decorations rest, so it must come before anything moves them.
    SetupBGDetails();

    // One page width to the right. MoveMenu brings the options into view by sliding the mover the
    // same distance to the left.
    optionsHolder->TranslateLocal(Vec3::RIGHT * animateXDist);
    // MoveMenu measures each target from this position, so it is taken before the first move.
    moverStartPosition = menuMover->LocalPosition();
    for (const Ref<SceneObject> group :
         {debugMenuHolder, gamepadOptionsHolder, graphicsOptionsHolder, xboxOptionsHolder})
        group->SetActive(false);
    SetVersionText(false);
    // The event covers later loads; the button has to be right for the present scene as well.
    OnSceneLoaded();

    // Comes before LoadSettings, which sets this source's volume. The other way round,
    // VerifyPauseMenuMusic would add a source of its own and this call a second one.
    InstantiatePauseMenuMusic();
    LoadSettings();
    SetupResolutionOptionBox();
    SetupLanguageOptionBox();
    // The state is Closed already, so this counts as neither opening nor closing: it puts the
    // mover in its closed place, hides the tabs and switches the holder off at once.
    SetState(State::Closed, true);
}

void NuvOptionsMenu::OnSceneLoaded() {
    pauseHUDButton->SetActive(Scenes::ActiveName() != "Loader" && !IsOnTitleScreen());
}

void NuvOptionsMenu::OnFocusChanged(bool focused) {
    const Ref<Renderer> button = pauseHUDButton->GetInChildren<Renderer>();
    // Acts when focus returns, not when it is lost. PauseGame toggles, so without the test for
    // Closed a return to the window would close an open menu. The renderer test leaves out moments
    // when the HUD button is not on view.
    if (focused && !IsOnTitleScreen() && _currentState == State::Closed && button && button->IsVisible())
        PauseGame();
}

void NuvOptionsMenu::OnUpdate() {
    if (RM::bindings->playerActions->Pause.WasPressed())
        EscapeButtonRaction();
    UpdateDebugMenu();
    UpdateBackdrop();
}

void NuvOptionsMenu::EscapeButtonRaction() {
    // The order decides what one press undoes: first a popup, then the menu. In play a press with
    // no popup opens or closes the menu. On the title screen with the menu closed it backs out of
    // level select, then out of the encyclopedia, and with neither open it quits to the desktop.
    if (RM::nuvpopup->GetIsShowing())
        RM::nuvpopup->ResetPopup();
    else if (_isPaused || !IsOnTitleScreen())
        PauseGame();
    else if (RM::nuvLevelSelect && RM::nuvLevelSelect->navButtonBack->IsRunning())
        RM::nuvLevelSelect->SetLevelSelectWindow(false, true);
    else if (IsEncyclopediaOpen())
        OnPressCloseEncyclopediaButton();
    else
        QuitToDesktop();
}

void NuvOptionsMenu::UpdateDebugMenu() {
    if (_currentState != State::Profile || Globals::shipping)
        return debugMenuHolder->SetActive(false);
    const PlayerAction& back = RM::bindings->playerActions->Back;
    const bool showing = debugMenuHolder->IsActiveSelf();
    // Counts unbroken holding while the menu is hidden; letting go of Back or showing the menu
    // sets it to zero.
    debugHoldTimer = !showing && back.IsPressed() ? debugHoldTimer + Time::UnscaledDelta() : 0;
    // Revealing takes a hold, by default of one second, but hiding takes a fresh press. The hold
    // that revealed the buttons therefore does not hide them again.
    if (showing ? back.WasPressed() : debugHoldTimer >= debugHoldTimerMax) {
        debugMenuHolder->SetActive(!showing);
        Audio::Play("Option Select");
    }
}

void NuvOptionsMenu::SetVersionText(bool /*on*/) {
    versionNumberText->Owner().SetActive(false);
}

// Opening and closing

void NuvOptionsMenu::PauseGame() {
    Log::Info("Pause");
    // Every page counts as open, the inventory too. Because this toggles, a caller that could find
    // the menu closed and wants it closed must look at _isPaused first, as
    // OnPressDeleteSaveConfirmButton does.
    if (_currentState == State::Closed)
        Open();
    else
        Close();
}

void NuvOptionsMenu::Open() {
    SetBGDetails(true, false);
    // Starts the fade-in and the wiggle curve from their beginning, even if the last closing had
    // not finished fading.
    bgT = 0;
    // Renewed at each opening, or the pages would lie over an old picture of the game.
    UpdateRenderTex();
    SetState(State::Profile, false);
    Time::SetScale(0);
    if (RM::musicManager)
        RM::musicManager->PauseMusic();
    // Must follow SetState, since the volumes are chosen by the _isPaused that it has just set.
    // The same holds in Close.
    UpdatePauseMenuSFX();
    Audio::Play("Pause");
    VerifyPauseMenuMusic().Unpause();
}

void NuvOptionsMenu::Close() {
    SetBGDetails(false, false);
    // Set back from however long the menu was open; from a clock of 60 the fade would take over a
    // minute.
    bgT = BACKDROP_CLOCK_AT_CLOSING;
    SetState(State::Closed, false);
    Time::SetScale(1);
    if (RM::musicManager)
        RM::musicManager->UnpauseMusic();
    UpdatePauseMenuSFX();
    Audio::Play("Unpause");
    VerifyPauseMenuMusic().Pause();
    // SetState closes the encyclopedia when the page being left is the inventory; this covers one
    // that is open over another page.
    CloseEncyclopedia();
}

// Pages

void NuvOptionsMenu::SetState(State newState, bool force) {
    // Redirected before the state is stored, so the tabs, the slide and GetState all agree on the
    // profile page.
    if (newState == State::Options && Globals::festivalMode) {
        Log::Info("Options disabled!");
        newState = State::Profile;
    }
    const State oldState = std::exchange(_currentState, newState);
    const bool opening = oldState == State::Closed && newState != State::Closed;
    if (opening) // Before any button is offered.
        RM::raycast->SaveGamepadCursorPosition();
    _isPaused = newState != State::Closed;
    // Needed for closing too, as the pages must be active to be seen sliding out. MoveMenu
    // switches the holder off when they arrive.
    holder->SetActive(true);
    MoveMenu(newState, force);
    animator->SetBool("MenuHidden", !_isPaused);

    if (newState == State::Closed) {
        if (oldState != State::Closed) // Back to where it was in play.
            RM::raycast->RecallGamepadCursorPosition();
        HideTabs(force);
    } else if (newState == State::Inventory) {
        RM::nuvInventoryManager->SetInventoryWindow(true, false, !IsOnResults());
        // The ledger hides the tabs, and what it opens over, the results' buttons or the title's: it offers its own way
        // back.
        if (const Ref<NuvHudStateButton> back = RM::nuvInventoryManager->hudButtonHide; back && back->_button)
            back->_button->Offer();
    } else {
        // Silent on opening, where Open plays a sound of its own.
        if (oldState != State::Closed)
            Audio::Play("Option Change");
        ShowTabs(newState, force);
        if (newState == State::Profile)
            ShowProfile();
        else
            ShowOptions();
    }

    // Covers each way out of the inventory, to another page as well as to Closed.
    if (oldState == State::Inventory && newState != State::Inventory)
        CloseEncyclopedia();
    if (opening) {
        // On Resume, and not wherever play left it, which may be over Restart.
        if (newState != State::Inventory && closeButton && closeButton->_button)
            closeButton->_button->Offer();
        RestartDirt();
    }
}

void NuvOptionsMenu::MoveMenu(State newState, bool force) {
    const bool closing = newState == State::Closed;
    // With animateXDist at 20, Closed lies 20 below the start and Options 20 to its left, while
    // Profile and Inventory share the start position itself.
    const Vector3 direction = closing ? Vec3::DOWN : newState == State::Options ? Vec3::LEFT : Vec3::ZERO;
    const Vector3 target = moverStartPosition + direction * animateXDist;
    // Runs after the slide, when MoveMenu has long returned, so `closing` is captured by value.
    const auto arrive = [this, closing] {
        if (closing)
            holder->SetActive(false);
    };
    // A closing slide left running would still arrive and hide the holder of a menu that has been
    // opened again meanwhile.
    _animEase.Stop();
    if (force) {
        menuMover->SetLocalPosition(target);
        arrive();
    } else {
        _animEase = VrinEasing::EaseLocalPositionTo(menuMover, target, SLIDE_TIME, EaseType::EaseOutExpo, arrive, true);
    }
}

void NuvOptionsMenu::HideTabs(bool force) {
    for (const Ref<NuvHudStateButton> tab : {profileButton, optionsButton, closeButton, quitButton})
        tab->SetState(Tab::Hidden, force);
}

void NuvOptionsMenu::ShowTabs(State page, bool force) {
    // The current page's tab is greyed and disabled, so it cannot be chosen twice. In festival
    // mode both page tabs are hidden, which leaves the close button and, outside the title screen,
    // quit.
    const auto showPageTab = [&](NuvHudStateButton& tab, bool current) {
        tab._button->SetNormalColor(current ? buttonDeactivatedColor : buttonActivatedColor);
        tab.SetState(Globals::festivalMode ? Tab::Hidden : current ? Tab::Disabled : Tab::Read, force);
    };
    if (Globals::festivalMode)
        Log::Info("Disable options menu");
    showPageTab(*profileButton, page == State::Profile);
    showPageTab(*optionsButton, page == State::Options);
    closeButton->SetState(Tab::Read, force);
    // Quitting leads to the title screen, so there it has nowhere to go.
    quitButton->SetState(IsOnTitleScreen() ? Tab::Hidden : Tab::Read, force);
}

void NuvOptionsMenu::ShowProfile() {
    const Ref<NuvDelivery> delivery = RunningDelivery();
    // A restart needs a running delivery that level select lists, and no scene load in progress
    // that it could cut across.
    const bool canRestart = delivery && delivery->appearInLevelSelect && !RM::sceneManager->GetIsLoadingScene();
    encyclopediaButton->SetButtonActive(DataManager::GetCurrentDelivery() >= FIRST_DELIVERY_WITH_ENCYCLOPEDIA, false);
    restartLevelButton->SetButtonActive(canRestart, false);
    UpdateStats();
}

void NuvOptionsMenu::UpdateStats() {
    using Utils::GetLoc;
    const auto show = [](StyledText& line, std::string text) {
        NuvLocalizedText::GetLocComponent(line).SetNewText(std::move(text));
    };
    // Delivery 13 still shows level 9 with the earned XP; from 14 on it is level 10 with a full
    // bar.
    const bool isLevelTen = DataManager::GetCurrentDelivery() >= FIRST_DELIVERY_AT_LEVEL_TEN;
    const Ref<NuvDelivery> delivery = RunningDelivery();
    const std::string location = delivery ? delivery->GetLocalizedCustomerLocation() : "";

    show(*statsNameText, GetLoc("Menus/STATS_ID") + ": <c=white>" + GetLoc("Menus/STATS_NAME"));
    show(*statsJobText,
         GetLoc(isLevelTen ? "Menus/STATS_LEVEL_10" : "Menus/STATS_LEVEL_9") + "    " + GetLoc("Menus/STATS_JOB"));
    // Outside a delivery, or for one without a location, the line shows the question text instead
    // of staying blank.
    show(*statsLocationText, location.empty() ? GetLoc("Dialog/QUESTION") : location);
    statsXPBar->GetMaterial()->SetFloat(statsXPKey, isLevelTen ? 1 : NuvResults::GetXPBarAmount());
}

// Buttons

void NuvOptionsMenu::OnPressEncyclopediaButton() {
    // The results screen can open the encyclopedia with the menu closed. Pausing first stops time
    // and switches the music, which SetState alone would not do; the menu then moves on from the
    // profile page to the inventory.
    if (IsOnResults() && !_isPaused)
        PauseGame();
    SetState(State::Inventory, false);
}

void NuvOptionsMenu::OnPressCloseEncyclopediaButton() {
    CloseEncyclopedia();
    if (!_isPaused) // A scene opened it.
        return;
    // On these screens the way back is to the scene's own buttons and not to the profile page. The
    // menu is known to be open here, so PauseGame closes it.
    if (IsOnResults() || IsOnTitleScreen())
        PauseGame();
    else
        SetState(State::Profile, false);
}

// Takes localization keys, not finished text. Yes runs the member function on this menu, Cancel
// just logs. `refusal` is kept as a bare pointer until the popup is answered, so pass a string
// literal or something that lives as long.
void NuvOptionsMenu::AskBefore(std::string title, std::string description, void (NuvOptionsMenu::*action)(),
                               const char* refusal) {
    RM::nuvpopup->StartPopup(
        std::move(title), std::move(description), "Menus/YES", "Menus/CANCEL",
        [self = Ref(this), action] { ((*self).*action)(); }, [refusal] { Log::Info("{}", refusal); });
}

void NuvOptionsMenu::OnPressQuit() {
    if (Globals::festivalMode)
        QuitToTitleScreen();
    else
        AskBefore("Menus/QUIT_MESSAGE", "Menus/QUIT_CONFIRM", &NuvOptionsMenu::QuitToTitleScreen,
                  "Cancelled Quit Action");
}

void NuvOptionsMenu::QuitToTitleScreen() {
    // Counts on the menu being open: the toggle then closes it and sets time running again before
    // the title scene is played.
    PauseGame();
    RM::sceneManager->Play("titlescreen");
}

void NuvOptionsMenu::QuitToDesktop() {
    Engine::RequestQuit();
}

void NuvOptionsMenu::OnPressDeleteSaveButton() {
    Audio::Play("Option Select");
    AskBefore("Menus/DELETESAVE_BUTTON", "Menus/DELETESAVE_POPUP", &NuvOptionsMenu::OnPressDeleteSaveConfirmButton,
              "Cancelled Delete Save Action");
}

void NuvOptionsMenu::OnPressDeleteSaveConfirmButton() {
    DataManager::DeleteSave();
    // Tested because PauseGame would open a closed menu and stop time just before the reset.
    if (_isPaused)
        PauseGame();
    RM::sceneManager->OnResetGame();
}

void NuvOptionsMenu::OnPressDebugRestartLevel() {
    if (!RM::game)
        return;
    // The menu is about to vanish from under the pointer, so the hover is ended by hand.
    restartLevelButton->OnHoverEnd();
    RM::game->ResetGame();
    PauseGame();
}

void NuvOptionsMenu::OnPressDebugUnlockLevelSelect() {
    DataManager::SetGameComplete(1);
    QuitToTitleScreen();
}

void NuvOptionsMenu::OnPressDebugSkipLevel() {
    PauseGame();
    // Goes from the special cases to the general one: the hub skips its own scene, two named
    // scenes have a fixed successor, and any other scene counts as a completed level. On the title
    // and results screens nothing follows but the toggle above.
    if (const Ref<NuvUndergroundManager> hub = World::Find<NuvUndergroundManager>())
        hub->TrySkipScene();
    else if (Scenes::ActiveName() == "scn_frittleshop")
        RM::sceneManager->Play("underground");
    else if (Scenes::ActiveName() == "scn_demo_thankyou")
        RM::sceneManager->OnResetGame();
    else if (!IsOnTitleScreen() && !IsOnResults())
        RM::sceneManager->OnLevelComplete(true);
}

void NuvOptionsMenu::OnPressDebugLevelSelect() {
    PauseGame();
    RM::sceneManager->Play("level_select");
}

void NuvOptionsMenu::OnPressDebugResetGame() {
    PauseGame();
    RM::sceneManager->OnResetGame();
}

void NuvOptionsMenu::OnPressToggleDebugMenu() {
    Globals::debugMode = !Globals::debugMode;
}

void NuvOptionsMenu::OnPressXboxProfileButton() {
    Log::Info("Pressed XBOX Profile button");
}
