// The options page. Each change is applied and saved at once.

#include "core/Globals.h"
#include "core/RM.h"
#include "core/flow/SceneManager.h"
#include "core/level/Game.h"
#include "core/save/DataManager.h"
#include "hole/input/HolePositionRaycast.h"
#include "interface/options/NuvPlatformSettings.h"
#include "interface/pause/NuvOptionsMenu.h"
#include "interface/widgets/ButtonDeluxe.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Screen.h"
#include "platform/text/StyledText.h"

namespace {

constexpr float PAUSE_MENU_MUSIC_VOLUME = 0.54f;
constexpr float MUSIC_VOLUME_TWEAK = 0.75f;
constexpr float VOLUME_STEPS = 5;
constexpr int LOW_FRAME_RATE = 30, HIGH_FRAME_RATE = 60;

int FrameRate(bool fpsDown) {
    return fpsDown ? LOW_FRAME_RATE : HIGH_FRAME_RATE;
}

float VolumeOfStep(int step) {
    // Steps count from 0, and the lowest is still audible: step 0 gives 0.2 and step 4 gives 1.
    // Silence is left to the mute buttons.
    return static_cast<float>(step + 1) / VOLUME_STEPS;
}

int StepOfVolume(float volume) {
    // Undoes VolumeOfStep by truncation: 0.2 becomes 0.8 and so step 0, 0.6 becomes 2.4 and so
    // step 2, 1 becomes step 4. Multiplying by 5 instead would put full volume at step 5, past the
    // last one.
    return static_cast<int>(volume * (VOLUME_STEPS - 1));
}

int AntiAliasingAt(int quality) {
    return quality == 3 ? 4 : quality == 2 ? 2 : 0;
}

void Highlight(ButtonDeluxe& button, bool lit, Color color) {
    if (lit)
        button.SetNormalColor(color);
    else
        button.RevertNormalColor();
}

} // namespace

void NuvOptionsMenu::LoadSettings() {
    sfxMute = DataManager::GetSFXMute();
    musicMute = DataManager::GetMusicMute();
    sfxVol = DataManager::GetSFXLevel();
    musicVol = DataManager::GetMusicLevel();
    // Derived from the saved volume, since the step itself is not stored.
    sfxInt = StepOfVolume(sfxVol);
    musicInt = StepOfVolume(musicVol);
    UpdateMuteButtons();
    UpdateButtonSet(SFXButtons, sfxInt, !sfxMute, false);
    UpdateButtonSet(MusicButtons, musicInt, !musicMute, false);
    UpdatePauseMenuSFX();

    gamepadSensitivity = DataManager::GetGamepadSensitivity();
    ApplySensitivity();
    UpdateButtonSet(RumbleButtons, DataManager::GetDeviceRumble() ? 0 : 1, true, true);

    ApplyFrameRate(DataManager::GetFPSLevel());
    // Uses the button's handler, so that loading and pressing apply anti-aliasing and shadows in
    // the same way.
    OnPressButtonQuality(NuvPlatformSettings::GetQualitySetting());
    // Read from the screen and not from the saved choice, which the display may have refused.
    fullscreen = Screen::IsFullScreen();
    UpdateScreenModeButtons();
    Globals::useDepthOfField = false;
    UpdateDepthOfFieldButton();
    Screen::SetVerticalSync(false);
}

void NuvOptionsMenu::ShowOptions() {
    // Drops a language that was picked in the box but not confirmed, and shows the saved one
    // again.
    UpdateSelectedLanguage();
    // The window may have been resized or maximised by hand, and Apply must not take it back.
    fullscreen = Screen::IsFullScreen();
    UpdateScreenModeButtons();
    SetupResolutionOptionBox();
}

void NuvOptionsMenu::UpdateButtonSet(const Buttons& buttons, int index, bool active, bool isToggleSet) const {
    // For a level, inactive means muted, and its lit buttons turn to the mute color. A toggle set
    // has no muted look.
    const Color color = active || isToggleSet ? buttonActivatedColor : buttonMuteColor;
    // At index 2, a level lights buttons 0, 1 and 2, a toggle set just button 2.
    for (int i = 0; i < std::ssize(buttons); ++i)
        Highlight(*buttons[i], isToggleSet ? i == index : i <= index, color);
}

// Sound

void NuvOptionsMenu::InstantiatePauseMenuMusic() {
    _pauseMenuMusic = Owner().Add<AudioSource>();
    _pauseMenuMusic->clip = "mus_pausemenu";
    _pauseMenuMusic->loop = true;
    // UpdatePauseMenuSFX works out this source's whole volume, so a category must not scale it a
    // second time.
    _pauseMenuMusic->useCategoryVolume = false;
    // Silent at first because it starts playing right away, before the menu is open.
    _pauseMenuMusic->volume = 0;
    _pauseMenuMusic->Play();
}

AudioSource& NuvOptionsMenu::VerifyPauseMenuMusic() {
    // The source can be gone by the time it is needed, so callers come through here and get a live
    // one, made anew if need be.
    if (!_pauseMenuMusic) {
        Log::Info("Somehow the pause menu music got stomped");
        InstantiatePauseMenuMusic();
    }
    return *_pauseMenuMusic;
}

void NuvOptionsMenu::UpdatePauseMenuSFX() {
    // Mute works on these local values, so the chosen levels survive it.
    const float sfx = sfxMute ? 0 : sfxVol;
    const float music = musicMute ? 0 : musicVol;
    // The two effect categories take turns. With effects at 0.6, SFX has 0.6 in play and 0 in the
    // menu, and SFX_PAUSE the reverse.
    Audio::SetCategoryVolume(AudioCategory::SFX, _isPaused ? 0 : sfx);
    Audio::SetCategoryVolume(AudioCategory::SFX_PAUSE, _isPaused ? sfx : 0);
    Audio::SetCategoryVolume(AudioCategory::MUSIC, music * MUSIC_VOLUME_TWEAK);
    Audio::SetCategoryVolume(AudioCategory::MUSIC_PAUSE, _isPaused ? music * MUSIC_VOLUME_TWEAK : 0);
    // With music at 0.8 the menu's track plays at 0.432, and at 0 once the menu is closed.
    VerifyPauseMenuMusic().volume = _isPaused ? music * PAUSE_MENU_MUSIC_VOLUME : 0;
}

void NuvOptionsMenu::UpdateMuteButtons() const {
    Highlight(*SFXMuteButton, sfxMute, buttonMuteColor);
    Highlight(*MusicMuteButton, musicMute, buttonMuteColor);
}

void NuvOptionsMenu::OnPressButtonSFX(int i) {
    sfxVol = VolumeOfStep(i);
    DataManager::SetSFXLevel(sfxVol);
    // Before the sample sound below, so that it is heard at the new level.
    UpdatePauseMenuSFX();
    // Pressing the step that is already set saves it again but makes no sound.
    if (std::exchange(sfxInt, i) != i)
        Audio::Play("Option SFX");
    UpdateButtonSet(SFXButtons, sfxInt, true, false);
}

void NuvOptionsMenu::OnPressButtonMusic(int i) {
    musicVol = VolumeOfStep(i);
    DataManager::SetMusicLevel(musicVol);
    UpdatePauseMenuSFX();
    if (std::exchange(musicInt, i) != i)
        Audio::Play("Option Music", musicMute ? 0 : musicVol);
    UpdateButtonSet(MusicButtons, musicInt, true, false);
}

void NuvOptionsMenu::OnPressButtonSFXMute() {
    // sfxVol and sfxInt stay as they are, so unmuting returns to the level chosen before.
    sfxMute = !sfxMute;
    DataManager::SetSFXMute(sfxMute);
    UpdatePauseMenuSFX();
    UpdateMuteButtons();
    UpdateButtonSet(SFXButtons, sfxInt, !sfxMute, false);
}

void NuvOptionsMenu::OnPressButtonMusicMute() {
    musicMute = !musicMute;
    DataManager::SetMusicMute(musicMute);
    UpdatePauseMenuSFX();
    UpdateMuteButtons();
    UpdateButtonSet(MusicButtons, musicInt, !musicMute, false);
}

// Controls

void NuvOptionsMenu::ApplySensitivity() const {
    UpdateButtonSet(GamepadSensitivityButtons, gamepadSensitivity, true, false);
    // Passes the button's index itself, not a scaled value; the raycast takes it from there.
    RM::raycast->SetGamepadSensitivity(gamepadSensitivity);
}

void NuvOptionsMenu::OnPressButtonSensitivity(int i) {
    DataManager::SetGamepadSensitivity(i);
    if (std::exchange(gamepadSensitivity, i) != i)
        Audio::Play("Option SFX");
    ApplySensitivity();
}

void NuvOptionsMenu::OnPressButtonRumble(bool rumbleOn) {
    DataManager::SetDeviceRumble(rumbleOn);
    // The first button of the set is "on", hence index 0 for true.
    UpdateButtonSet(RumbleButtons, rumbleOn ? 0 : 1, true, true);
}

// Picture

void NuvOptionsMenu::RestoreSavedFrameRate() {
    // A stored value above 0 stands for the lower rate: 1 gives 30 frames a second, 0 gives 60.
    // Being static, this works before any menu exists.
    Screen::SetTargetFrameRate(FrameRate(DataManager::SavedPreferences().fps > 0));
}

void NuvOptionsMenu::ApplyFrameRate(bool fpsDown) const {
    Screen::SetTargetFrameRate(FrameRate(fpsDown));
    UpdateButtonSet(FPSButtons, fpsDown ? 0 : 1, true, true);
}

void NuvOptionsMenu::OnPressButtonFPS(bool fpsDown) {
    DataManager::SetFpsCounter(fpsDown);
    ApplyFrameRate(fpsDown);
}

void NuvOptionsMenu::OnPressButtonQuality(int i) {
    // Saved first, because GetEnableShadows below reads the level back from DataManager and would
    // otherwise answer for the old one.
    DataManager::SetQualityLevel(i);
    UpdateButtonSet(QualityButtons, i, true, true); // Each grade is a choice of its own, not a step of a level.
    Screen::SetQualityLevel(i);
    Screen::SetAntiAliasing(AntiAliasingAt(i));
    Globals::enableShadows = NuvPlatformSettings::GetEnableShadows();
    Audio::Play("Option Select");
}

void NuvOptionsMenu::OnPressButtonDepthOfField() {
    Globals::useDepthOfField = !Globals::useDepthOfField;
    DataManager::SetDepthOfField(Globals::useDepthOfField);
    UpdateDepthOfFieldButton();
    Audio::Play("Option Select");
}

void NuvOptionsMenu::UpdateDepthOfFieldButton() const {
    Highlight(*depthOfFieldButton, Globals::useDepthOfField, buttonActivatedColor);
}

void NuvOptionsMenu::SetupResolutionOptionBox() {
    // A separate list, so the window's own size can be added below without entering the manager's
    // kept one.
    std::vector<NuvOption<NuvResolution>> options = RM::nuvResolutionManager->GetResolutionOptions();
    // A window can have a size that the display does not list, and the box must not claim another.
    const NuvResolution current = NuvResolutionManager::GetCurrentResolution();
    if (!std::ranges::count(RM::nuvResolutionManager->BasicResolutions(), current))
        options.push_back({current.ToString(), current});
    resoOptionBox.textOptions = resoOptionText;
    resoOptionBox.SetupOptionBox(std::move(options), current);
}

void NuvOptionsMenu::OnPressResolutionSet() {
    // Applies the size shown in the box together with the `fullscreen` wish. The mode buttons come
    // through here too, so pressing one also applies a size that was picked but not yet set.
    ChangeResolution(resoOptionBox.GetSelectedOption());
    Audio::Play("Option Select");
}

void NuvOptionsMenu::OnPressButtonWindowed() {
    fullscreen = false;
    OnPressResolutionSet();
}

void NuvOptionsMenu::OnPressButtonFullscreen() {
    fullscreen = true;
    OnPressResolutionSet();
}

void NuvOptionsMenu::ChangeResolution(NuvResolution res) {
    // The change takes some frames, and the snapshot is redone at its end because its width
    // depends on the window's shape.
    RM::nuvResolutionManager->SetResolution(res, fullscreen, [self = Ref(this)] { self->UpdateRenderTex(); });
    // Shows the mode asked for at once. ShowOptions reads the real one from the screen the next
    // time the page is shown.
    UpdateScreenModeButtons();
}

void NuvOptionsMenu::UpdateScreenModeButtons() const {
    Highlight(*windowedButton, !fullscreen, buttonActivatedColor);
    Highlight(*fullscreenButton, fullscreen, buttonActivatedColor);
}

// Language

void NuvOptionsMenu::SetupLanguageOptionBox() {
    languageOptionBox.textOptions = languageOptionText;
    languageOptionBox.SetupOptionBox(NuvLanguageSelect::GetLanguageOptions(),
                                     NuvLanguage{NuvLanguageSelect::GetCurrentLanguage()});
}

void NuvOptionsMenu::UpdateSelectedLanguage() {
    // A saved language that the box does not list leaves the selection as it is.
    if (const std::optional<int> index = languageOptionBox.IndexOf({DataManager::preferenceData().language}))
        languageOptionBox.SetSelectedOption(*index);
}

void NuvOptionsMenu::OnPressLanguageSet() {
    // Ignored during a scene load, since confirming may reset the running game.
    if (!RM::sceneManager->GetIsLoadingScene())
        AskBefore("Menus/LANGUAGE_POPUP_TITLE", "Menus/LANGUAGE_POPUP_DESC", &NuvOptionsMenu::ConfirmLanguage,
                  "Cancelled language change");
}

void NuvOptionsMenu::ConfirmLanguage() {
    const NuvLanguage& language = languageOptionBox.GetSelectedOption();
    NuvLanguageSelect::Choose(language);
    Log::Info("{} language selected______!", language.ToString());
    Audio::Play("Option Select");
    // In a level the game is reset and the menu, open since the question was asked, is closed by
    // the toggle. Elsewhere the menu stays open on its page.
    if (RM::game) {
        RM::game->ResetGame();
        PauseGame();
    }
}
