/*
 * Draws a paged options window: while `mode` is not `none`, a panel pass draws the page it names,
 * and the buttons change page by assigning `mode`. The pause action opens the menu or closes it,
 * and pauses or resumes the music to match. Screen choices go through ChangeResolution, which
 * joins the picked size with the stored full-screen flag. A change of `mode`, from whatever
 * source, restarts the fade at the end of the pass.
 */
#include "interface/pause/OptionsMenu.h"

#include "core/RM.h"
#include "core/input/FGBindings.h"
#include "platform/app/Engine.h"
#include "platform/audio/Audio.h"
#include "platform/panels/Panel.h"
#include "platform/render/materials/Texture.h"
#include "platform/scene/Register.h"
#include "presentation/sound/MusicManager.h"

REGISTER_COMPONENT(OptionsMenu, FIELDS(mode, bg, logo, menuFadeTime),
                   OPERATIONS(PauseGame, ChangeScreenSetting, ChangeResolution, ChangeQuality, ResetFade));
REGISTER_COMPONENT(PauseMenu);

namespace {

// Pixels.
constexpr float MENU_WIDTH = 400;
constexpr float MENU_TOP_START = 75;
constexpr float NORMAL_SPACE = 35;
constexpr float SMALL_SPACE = 10;
constexpr float LOGO_BOB = 10;

constexpr float LOGO_BOB_SPEED = 3;
constexpr float LOGO_ALPHA = 0.8f;
constexpr float VOLUME_STEP = 0.25f;

void Heading(std::string_view text) {
    Panel::Space(NORMAL_SPACE);
    Panel::Label(text);
    Panel::Space(SMALL_SPACE);
}

// The volume is sent on every draw, not only on a change. Step 3 gives 3 * 0.25 = 0.75, to match
// the label "75%", so the labels and VOLUME_STEP must change together.
void VolumeRow(std::string_view heading, int& step, std::string_view category) {
    const std::string volStrings[] = {"0%", "25%", "50%", "75%", "100%"};
    Heading(heading);
    Panel::SelectionGrid(step, volStrings, std::size(volStrings));
    Audio::SetCategoryVolume(category, static_cast<float>(step) * VOLUME_STEP);
}

} // namespace

void OptionsMenu::OnStart() {
    fullScreen = Screen::IsFullScreen();
    screenGridInt = fullScreen ? 0 : 1;
    resolutions = Screen::Resolutions();
    // If no listed size equals the current one, `resGridInt` keeps its value and the grid opens on
    // the first entry.
    for (int i = 0; i < std::ssize(resolutions); ++i)
        if (resolutions[i] == Screen::CurrentResolution())
            resGridInt = i;
}

void OptionsMenu::OnUpdate() {
    if (RM::bindings->playerActions->Pause.WasPressed())
        PauseGame();
}

void OptionsMenu::PauseGame() {
    // An open page of any kind closes to `none`, so the pause action on the audio page leaves the
    // menu instead of going back one page. The mode changes before the music check, so the menu
    // also works without a music manager.
    mode = mode == MenuMode::none ? MenuMode::pause : MenuMode::none;
    if (!RM::musicManager)
        return;
    if (mode == MenuMode::none)
        RM::musicManager->UnpauseMusic();
    else
        RM::musicManager->PauseMusic();
}

void OptionsMenu::ChangeScreenSetting(int setting) {
    fullScreen = setting <= 0;
    // SetResolution takes size and flag together, so the flag is stored first and the selected
    // size is applied again.
    ChangeResolution(resGridInt);
    Log::Info("Changed Screen Setting to: {}", fullScreen ? "True" : "False");
}

void OptionsMenu::ChangeResolution(int resIndex) {
    // `at` throws on an index outside the list, and so on index 0 of an empty one.
    const Resolution& size = resolutions.at(resIndex);
    Screen::SetResolution(size.width, size.height, fullScreen);
    Log::Info("Changed resolution to: {} x {}", Screen::Width(), Screen::Height());
}

void OptionsMenu::ChangeQuality(int qualityInt) {
    Screen::SetQualityLevel(qualityInt);
    Log::Info("Changed quality to: {}", qualityInt);
}

void OptionsMenu::OnPanels() {
    if (mode != MenuMode::none) {
        DrawBackdrop();
        menuFadeTimer = std::min(menuFadeTimer + Time::UnscaledDelta(), menuFadeTime);
        // With a fade time of 0.4 s, the alpha is 0.25 after 0.1 s; a time of 0 skips the division
        // and shows the page at once. This must follow DrawBackdrop, which sets an alpha of its
        // own for the logo.
        Panel::SetAlpha(menuFadeTime > 0 ? menuFadeTimer / menuFadeTime : 1);
        DrawPage();
    }
    // `exchange` stores the present mode and returns that of the last pass. Closing counts as a
    // change too, so the next opening fades in from zero.
    if (std::exchange(lastMode, mode) != mode)
        ResetFade();
}

void OptionsMenu::DrawBackdrop() const {
    const Vector2 screen(Screen::Width(), Screen::Height());
    if (bg)
        Panel::Picture({0, 0, screen.x, screen.y}, bg);
    if (!logo)
        return;
    const float side = std::floor(screen.y / 4);
    // At 1920 x 1080 the side is 270 and the corner (1615, 775), which leaves 35 pixels to the far
    // edges. The bob then shifts it by up to 10 pixels either way.
    const Vector2 corner = screen - side - NORMAL_SPACE;
    Panel::SetAlpha(LOGO_ALPHA);
    Panel::Picture({corner.x, corner.y - LOGO_BOB * std::sin(LOGO_BOB_SPEED * Time::UnscaledNow()), side, side}, logo);
}

void OptionsMenu::DrawPage() {
    const Vector2 screen(Screen::Width(), Screen::Height());
    const Panel::Scope area =
        Panel::Area({(screen.x - MENU_WIDTH) / 2, MENU_TOP_START, MENU_WIDTH, screen.y - MENU_TOP_START});
    switch (mode) {
    case MenuMode::none: break;
    case MenuMode::pause: return DrawMainPage();
    case MenuMode::audio: return DrawAudioPage();
    case MenuMode::screen: return DrawScreenPage();
    case MenuMode::game:
        Link("Back", MenuMode::pause);
        Panel::Space(NORMAL_SPACE);
        return Link("Delete save data", MenuMode::deleteSave);
    case MenuMode::quit:
        if (Confirm("Quit for real", MenuMode::pause))
            Engine::RequestQuit();
        break;
    case MenuMode::deleteSave:
        if (Confirm("Delete save data for real", MenuMode::game))
            Log::Info("Make this delete save data");
        break;
    }
}

void OptionsMenu::DrawMainPage() {
    if (Panel::Button("Return to game"))
        PauseGame();
    Panel::Space(NORMAL_SPACE);
    Link("Game Settings", MenuMode::game);
    Link("Video Settings", MenuMode::screen);
    Link("Audio Settings", MenuMode::audio);
    Panel::Space(NORMAL_SPACE);
    Link("Quit", MenuMode::quit);
}

void OptionsMenu::DrawAudioPage() {
    Link("Back", MenuMode::pause);
    VolumeRow("SOUND EFFECTS VOLUME", sfxInt, AudioCategory::SFX);
    VolumeRow("MUSIC VOLUME", musicInt, AudioCategory::MUSIC);
}

void OptionsMenu::DrawScreenPage() {
    Link("Back", MenuMode::pause);
    const std::string screenStrings[] = {"Fullscreen", "Windowed"};
    Heading("SET WINDOW MODE");
    if (Panel::SelectionGrid(screenGridInt, screenStrings, std::size(screenStrings)))
        ChangeScreenSetting(screenGridInt);

    constexpr int COLUMNS = 3;
    std::vector<std::string> sizes;
    for (const Resolution& size : resolutions)
        sizes.push_back(fmt::format("{} x {}", size.width, size.height));
    Heading("SET RESOLUTION");
    if (Panel::SelectionGrid(resGridInt, sizes, COLUMNS))
        ChangeResolution(resGridInt);
}

void OptionsMenu::Link(std::string_view label, MenuMode page) {
    if (Panel::Button(label))
        mode = page;
}

bool OptionsMenu::Confirm(std::string_view label, MenuMode otherwise) {
    Panel::Label("ARE YOU SURE?");
    Panel::Space(NORMAL_SPACE);
    // Kept in a variable so that the way back is still drawn in the pass where this button is
    // pressed.
    const bool confirmed = Panel::Button(label);
    Link("Nevermind", otherwise);
    return confirmed;
}
