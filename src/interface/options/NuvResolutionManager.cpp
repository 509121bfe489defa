/*
 * Changes the window's size and screen mode over several frames and carries the result into the
 * next run. SetResolution starts a routine that switches mode, waits, corrects the size if needed,
 * stores what the screen then reports and calls back. The three stored keys are read when the
 * component is created, and the screen is touched then only if it differs from them. The size list
 * offered to the player is built from the display's modes on first use and kept.
 */
#include "interface/options/NuvResolutionManager.h"

#include "core/RM.h"
#include "platform/render/Screen.h"
#include "platform/scene/Register.h"
#include "platform/storage/KeyValueStore.h"

REGISTER_COMPONENT(NuvResolutionManager, PRIORITY(-10));

namespace {

constexpr std::string_view WIDTH_KEY = "SCREEN_WIDTH";
constexpr std::string_view HEIGHT_KEY = "SCREEN_HEIGHT";
constexpr std::string_view FULLSCREEN_KEY = "SCREEN_FULLSCREEN";

/// What the screen shows, which is not what was asked for if the display refused it.
void SaveChoice() {
    KeyValueStore::SetInt(WIDTH_KEY, Screen::Width());
    KeyValueStore::SetInt(HEIGHT_KEY, Screen::Height());
    // Stored as 1 or 0, which RestoreSavedChoice reads back as "above 0".
    KeyValueStore::SetInt(FULLSCREEN_KEY, Screen::IsFullScreen());
}

bool IsDisplayMode(NuvResolution res) {
    return std::ranges::any_of(Screen::Resolutions(),
                               [&](Resolution mode) { return mode.width == res.width && mode.height == res.height; });
}

} // namespace

std::string NuvResolution::ToString() const {
    return fmt::format("{}x{}", width, height);
}

void NuvResolutionManager::OnCreate() {
    RestoreSavedChoice();
}

void NuvResolutionManager::OnStart() {
    // NuvOptionsMenu follows this pointer in its own OnStart to fill the resolution box, so it has
    // to be set by then.
    RM::nuvResolutionManager = this;
}

void NuvResolutionManager::RestoreSavedChoice() {
    const NuvResolution saved{KeyValueStore::GetInt(WIDTH_KEY), KeyValueStore::GetInt(HEIGHT_KEY)};
    const bool fullscreen = KeyValueStore::GetInt(FULLSCREEN_KEY) > 0;
    // A width or height of zero or less counts as no saved choice. A screen that already matches
    // is left alone, which spares a needless mode switch.
    if (saved.width > 0 && saved.height > 0 &&
        (saved != GetCurrentResolution() || fullscreen != Screen::IsFullScreen()))
        Screen::SetResolution(saved.width, saved.height, fullscreen);
}

const std::vector<NuvResolution>& NuvResolutionManager::BasicResolutions() {
    // Filled on the first call and kept. Modes of 1920x1080 at 60 and at 144 Hz give one entry, in
    // the place of the first.
    if (basicResolutions.empty())
        for (const Resolution& mode : Screen::Resolutions())
            if (const NuvResolution size{mode.width, mode.height}; !std::ranges::count(basicResolutions, size))
                basicResolutions.push_back(size);
    return basicResolutions;
}

std::vector<NuvOption<NuvResolution>> NuvResolutionManager::GetResolutionOptions() {
    std::vector<NuvOption<NuvResolution>> options;
    for (const NuvResolution& size : BasicResolutions())
        options.push_back({size.ToString(), size});
    return options;
}

NuvResolution NuvResolutionManager::GetCurrentResolution() {
    return {Screen::Width(), Screen::Height()};
}

void NuvResolutionManager::SetResolution(NuvResolution res, bool fullscreen, std::function<void()> onComplete) {
    // A routine still waiting would otherwise set its older size after the new one. The one
    // stopped here neither saves nor calls its onComplete.
    _screenChangeRoutine.Stop();
    _screenChangeRoutine = StartRoutine(WaitForScreenChange(res, fullscreen, std::move(onComplete)));
}

Routine NuvResolutionManager::WaitForScreenChange(NuvResolution res, bool fullscreen,
                                                  std::function<void()> onComplete) {
    // A window of the display's own size can be taken for full screen, so leave by way of a smaller one.
    if (Screen::IsFullScreen() && !fullscreen)
        Screen::SetResolution(res.width - 1, res.height - 1, false);
    Screen::SetFullScreen(fullscreen);
    // The size is compared below only after these frame ends, so that the mode switch shows in
    // what Screen reports.
    co_await EndOfFrame();
    co_await EndOfFrame();
    // Full screen takes only the display's own modes: a window dragged to another size stays at the display's.
    if (GetCurrentResolution() != res && (!fullscreen || IsDisplayMode(res)))
        Screen::SetResolution(res.width, res.height, fullscreen);
    // One more frame before SaveChoice, which reads the size back from the screen instead of
    // trusting the request.
    co_await NextFrame();
    SaveChoice();
    if (onComplete)
        onComplete();
}
