#include "core/RM.h"
#include "core/level/Calendar.h"
#include "core/util/Utils.h"
#include "interface/results/NuvRaccoonPopupWindow.h"
#include "interface/results/NuvResults.h"
#include "interface/store/NuvStore.h"
#include "interface/windows/NuvHackingWindow.h"
#include "interface/windows/NuvPopup.h"
#include "interface/windows/NuvTutorialScreen.h"
#include "platform/base/Time.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"
#include "playtest/Playthrough.h"
#include "playtest/commands/Commands.h"
#include "playtest/robot/Robot.h"
#include "playtest/robot/Sight.h"

#include <fmt/core.h>

namespace {

constexpr float LOOKING_SECONDS = 1.5f; ///< Long enough for a page to slide in and its texts to settle.
constexpr float STORE_SECONDS = 2;      ///< The rest of the store's opening.

/// The robot opens the menu screens that the story passes by: those of the pause menu from a delivery, and from the
/// title those that its save has reached.
class Tour {
public:
    explicit Tour(Playthrough& playthrough) : _playthrough(playthrough), _robot(playthrough) {}

    void Run(const std::string& scene) {
        _playthrough.Begin(scene);
        if (scene != "titlescreen") {
            _robot.PressOnUntil(Sight::CanSteer);
            Look("hud");
            Fixtures();
            PauseMenu();
        }
        Title();
    }

private:
    // Screens that only some deliveries, devices or levels of experience open.
    void Fixtures() {
        RM::calendar->StartAnim(Calendar::DisplayType::Location);
        Look("location-card");
        RM::calendar->EndAnim();
        RM::nuvTutorialScreen->SetAudioSubtitle("Menus/TUTORIAL_STEER");
        Look("subtitle");
        RM::nuvTutorialScreen->StopSubtitle();
        RM::nuvHackingWindow->StartHack({});
        Look("hacking");
        RM::nuvHackingWindow->StopHacks();
        RM::results->quadcopterPopup->SetPopup(true, true);
        Look("level-up");
        Open("OnPressCloseButton");
    }

    void PauseMenu() {
        Open("PauseGame"); // It opens on the profile.
        Open("OnPressOptionsButton");
        Open("OnPressDeleteSaveButton");
        Open("OnPressNoButton");
        Open("OnPressIncrementLanguage");
        Open("OnPressLanguageSet");
        Open("OnPressNoButton");
        Open("OnPressDecrementLanguage");
        Open("OnPressProfileButton");
        Open("OnPressEncyclopediaButton");
        LedgerPages();
        Open("OnPressCloseEncyclopediaButton");
        Open("OnPressQuit");
        Open("OnPressYesButton");
        _robot.PressOnUntil([] { return Scenes::ActiveName() == "titlescreen" && Time::Scale() > 0; });
    }

    void Title() {
        _robot.PressOnUntil([] {
            return Time::Scale() > 0 &&
                   (Sight::PressPointFor("OnPressButtonOptions") || Sight::PressPointFor("OnPressNoButton"));
        });
        Look("title");
        if (Sight::PressPointFor("OnPressNoButton"))
            Open("OnPressNoButton"); // A full ledger asks to be looked at, once.
        Open("OnPressButtonOptions");
        Open("OnPressCloseButton");
        // No delivery opens the store, and the ledger's popup waits for a full ledger.
        RM::nuvpopup->StartPopup(
            Utils::GetLoc("Menus/NEWITEMS_POPUP_TITLE"), Utils::GetLoc("Menus/NEWITEMS_POPUP_DESC"),
            Utils::GetLoc("Menus/YES"), Utils::GetLoc("Menus/NO"), [] {}, [] {});
        Look("ledger-popup");
        Open("OnPressNoButton");
        RM::nuvStore->PlayStoreRoutine([] {});
        Look("store-logo");
        _playthrough.RunFor(STORE_SECONDS);
        Look("store");
        RM::nuvStore->ResetStore(); // Its way out shows only once the scene's item is bought.
        if (!Sight::PressPointFor("OnPressButtonLevelSelect"))
            return; // Only a save that has seen the credits has the rest.
        Open("OnPressButtonLevelSelect");
        OpenNamed("StopAfter");
        OpenNamed("StopAfter");
        Open("OnPressButtonBack");
        Open("OnPressButtonEncyclopedia");
        LedgerPages();
        Open("OnPressCloseEncyclopediaButton");

        Open("OnPressButtonCredits");
    }

    // A save that starts at a delivery has found only that place's things, so the arrows may be hidden.
    void LedgerPages() {
        for (const char* arrow : {"EntryAfter", "EntryAfter", "PlaceAfter", "PlaceAfter", "PlaceAfter"})
            if (const Ref<SceneObject> button = World::Find(arrow); button && Sight::PressPoint(*button))
                OpenNamed(arrow);
    }

    void Open(const std::string& operation) {
        _robot.PressOnlyFor(operation);
        Look(operation);
    }

    void OpenNamed(const std::string& buttonName) {
        _robot.PressOnly(buttonName);
        Look(buttonName);
    }

    void Look(const std::string& label) {
        _playthrough.RunFor(LOOKING_SECONDS);
        _playthrough.Photograph(fmt::format("after-{}", label));
    }

    Playthrough& _playthrough;
    Robot _robot;
};

} // namespace

bool RunTour(const Options& options) {
    Playthrough playthrough(options);
    return playthrough.Judge([&] { Tour(playthrough).Run(options.subject.empty() ? "scn_river" : options.subject); });
}
