/*
 * Plays the game by input alone from a given scene, opens one screen after another, and
 * photographs each once it is drawn. RunTour hands Judge a run that goes through the title, one
 * delivery and the title again, then prints a report. Look waits until a row of SCREENS holds and
 * adds its label to _reached; Glance lets the picture settle, photographs it and checks that
 * nothing from NO_PATH_YET has turned up. The predicates read the RM globals and what Sight finds
 * to press, so they follow whichever scene is live. Labels already in _reached keep the second
 * visit to the title short.
 */
#include "core/RM.h"
#include "core/boot/GameLoaderScreens.h"
#include "core/level/Calendar.h"
#include "finale/drone/NuvQuadcopterController.h"
#include "interface/credits/CreditsScreen.h"
#include "interface/effects/NuvOverlayManager.h"
#include "interface/effects/NuvScreenFade.h"
#include "interface/hud/NuvStatusBars.h"
#include "interface/hud/NuvStatusBarsManager.h"
#include "interface/pause/NuvOptionsMenu.h"
#include "interface/results/NuvRaccoonPopupWindow.h"
#include "interface/results/NuvResults.h"
#include "interface/store/NuvStore.h"
#include "interface/widgets/ButtonDeluxe.h"
#include "interface/windows/NuvHackingWindow.h"
#include "interface/windows/NuvPopup.h"
#include "interface/windows/NuvTutorialScreen.h"
#include "platform/base/Time.h"
#include "platform/physics/Collider.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"
#include "playtest/Playthrough.h"
#include "playtest/commands/Commands.h"
#include "playtest/robot/Robot.h"
#include "playtest/robot/Sight.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr float LOOKING_SECONDS = 1.5f; ///< Long enough for a page to slide in and its texts to settle.
constexpr float TYPING_SECONDS = 3.5f;  ///< For the hub's card to type its line.
constexpr float CREDITS_SECONDS = 12;   ///< Of the roll, before the tour goes back to the title.
// Look counts this in unscaled time, so a paused game still uses the limit up.
constexpr float SHOWING_SECONDS = 5;    ///< For a screen to show once what opens it has been pressed.

/// A screen that no player can open in the game as it stands, and what will open it.
struct Unreachable {
    // Both texts are set into one printed sentence, "No path yet to" the screen, a colon, then the
    // why, so neither ends in a full stop.
    const char* screen;
    const char* why;
    // A plain function pointer, so a row's lambda can capture nothing and has to look its objects
    // up afresh at each call.
    bool (*showing)();
};

// An empty reference counts as not showing, so a caller only has to guard the object that it reads
// the reference from.
bool IsShowing(const Ref<SceneObject>& object) {
    return object && object->IsActive();
}

// The tour enforces these rows: ExpectNoneOutOfReach throws when one of them shows. Once a path to
// one opens, its row belongs in SCREENS instead, with a step that looks at it.
const Unreachable NO_PATH_YET[] = {
    {"the level-up window",
     "it opens on the results of the last delivery that earns experience, and today that is the last delivery, "
     "which goes to the credits; once the water park (delivery 14), which earns none, follows it, delivery 13's "
     "results will",
     [] {
         return RM::results && RM::results->quadcopterPopup && IsShowing(RM::results->quadcopterPopup->windowHolder);
     }},
    {"the place card's title bar or bare frame",
     "every place's card is the phone's and the hub's is its own; the first place written with either will",
     [] {
         // True for the title bar, or for a frame with neither of its two other holders active.
         // With holder and appHolder both active the second half fails, so the phone's card does
         // not count; with holder alone active it does.
         const Ref<Calendar> card = RM::calendar;
         return card && (IsShowing(card->locationHolder) || (IsShowing(card->holder) && !IsShowing(card->appHolder) &&
                                                             !IsShowing(card->undergroundHolder)));
     }},
    {"the credits that roll through the hub",
     "no scene has them yet; they belong to a closing scene in the hub that no delivery plans",
     [] { return World::Find<CreditsScreen>() != nullptr; }},
    {"the text card between scenes", "no place has a way out that names where it goes; the first that does will",
     [] { return RM::screenFade && IsShowing(RM::screenFade->textTransitionHolder); }},
};

// Tells a screen by a button that could be pressed at this moment, which asks more than that its
// object is active.
bool Drawn(std::string_view operation) {
    return Sight::PressPointFor(operation).has_value();
}

bool PausedOn(NuvOptionsMenu::State state) {
    return RM::pauseMenu && RM::pauseMenu->GetState() == state;
}

// Six rows of SCREENS share this test, since their questions come up in the same popup. It cannot
// tell which question is asked: the label rests on the button that the tour pressed just before.
// Each question is therefore answered before the next is opened.
bool Asks() {
    return RM::nuvpopup && RM::nuvpopup->GetIsShowing() && Drawn("OnPressNoButton");
}

bool LedgerShows() {
    return Drawn("OnPressCloseEncyclopediaButton");
}

// The scene's name holds before the title can be used, hence the test of the time scale and of a
// button. The No button counts too, because the ledger's offer may stand in front of New Game;
// Title then deals with the offer.
bool TitleIsUp() {
    return Scenes::ActiveName() == "titlescreen" && Time::Scale() > 0 &&
           (Sight::PressPointFor("OnPressButtonNewGame") || Sight::PressPointFor("OnPressNoButton"));
}

// The logo's collider is what is tested, not whether the logo is active. Without results, a logo
// or a collider the answer is no.
bool SignOffShows() {
    const Ref<Collider> logo =
        RM::results && RM::results->outroLogo ? RM::results->outroLogo->Get<Collider>() : nullptr;
    return logo && logo->IsEnabled();
}

// Asks for more than an active remote: its quit key must exist and have a point that can be
// pressed. Pause relies on this to know when a drawn cursor is held by the flight.
bool RemoteShows() {
    const Ref<NuvQuadcopterController> remote = RM::nuvQuadcopterController;
    const Ref<ButtonDeluxe> key = remote && remote->GetUIActive() ? remote->GetButtonByID("quit") : nullptr;
    return key && Sight::PressPoint(key->Owner());
}

/// Every screen that a player can reach, what leads there, and how a player tells that it shows: it counts as reached
/// only once it is drawn.
struct Screen {
    // The key by which Look finds the row. The first match wins, so a label must be unique; it
    // also names the photograph, as in after-hud.
    const char* label;
    // Completes the line "Not on this path: results, which follow each delivery but the last.", so
    // it begins with a verb or a clause and has no full stop.
    const char* where;
    bool (*shows)();
};

// Report goes through this table in order for what was not reached. No step looks at store or
// hacking-window, so these two are listed there on every tour, with the command that does lead to
// them. A new row is counted only when some step passes its label to Look, or notes it as
// NoteLessons does.
const Screen SCREENS[] = {
    {"title-cards", "open the game: tour from the start",
     [] {
         const Ref<GameLoaderScreens> loader = World::Find<GameLoaderScreens>();
         return loader &&
                std::ranges::any_of(loader->titleObjects, [](const TitleCard& card) { return IsShowing(card.obj); });
     }},
    {"title", "opens at the start and by the pause menu's way out", TitleIsUp},
    {"title-options", "the title offers",
     [] { return PausedOn(NuvOptionsMenu::State::Options) && Drawn("OnPressButtonSFXMute"); }},
    {"phone", "opens Nell's house: tour from the start, or scn_first_house", [] { return Drawn("OnPressContinue"); }},
    {"place-card", "opens each delivery", [] { return Drawn("EndAnim"); }},
    {"subtitle", "follows Nell's card: tour from the start, or scn_first_house",
     [] { return RM::nuvTutorialScreen && IsShowing(RM::nuvTutorialScreen->tutPopup); }},
    {"hud", "shows in each delivery", Sight::CanSteer},
    {"pause-profile", "the pause menu opens on",
     [] { return PausedOn(NuvOptionsMenu::State::Profile) && Drawn("OnPressOptionsButton"); }},
    {"pause-options", "the pause menu offers",
     [] { return PausedOn(NuvOptionsMenu::State::Options) && Drawn("OnPressButtonSFXMute"); }},
    {"delete-save-question", "the pause menu's options ask", Asks},
    {"language-question", "the pause menu's options ask", Asks},
    {"pause-ledger", "the pause menu offers from the fourth delivery on: tour scn_river", LedgerShows},
    {"quit-question", "the pause menu asks", Asks},
    {"results", "follow each delivery but the last", [] { return Drawn("OnPressDoneButton"); }},
    {"results-ledger", "the results offer", LedgerShows},
    {"sign-off", "closes the results", SignOffShows},
    {"hub-card", "opens the hub before the statements that do not skip it", [] { return Drawn("EndAnim"); }},
    {"hub-statement", "the hub takes after the results of a delivery whose next one has one",
     [] { return Drawn("OnNextInput"); }},
    {"new-game-question", "the title asks with a delivery to continue", Asks},
    {"ledger-offer",
     "the first title after the credits makes: tour scn_epilogue, or titlescreen with a save that has just seen them",
     Asks},
    {"offered-ledger", "the ledger's offer opens", LedgerShows},
    {"level-select", "the title offers once the credits have been seen", [] { return Drawn("OnPressButtonBack"); }},
    {"title-ledger", "the title offers once the credits have been seen", LedgerShows},
    {"credits", "follow the last delivery, and the title offers once they have been seen",
     [] { return Scenes::ActiveName() == "scn_credits"; }},
    {"launch-hint", "the chicken barn's catapult lesson shows while its hatch shoots eggs: tour scn_chicken_barn",
     [] { return RM::nuvTutorialScreen && IsShowing(RM::nuvTutorialScreen->tapIconHolder); }},
    {"store", "the hub opens before the headquarters, for the raid's vest: playtest story buys its way out of it",
     [] { return RM::nuvStore && RM::nuvStore->GetIsOpen(); }},
    {"hacking-window", "the headquarters' security terminal opens, in play: playtest level scn_headquarters",
     [] { return RM::nuvHackingWindow && IsShowing(RM::nuvHackingWindow->hackingWindow); }},
    {"remote", "the epilogue's drone hands over once its card is read: tour scn_epilogue", RemoteShows},
    {"landing-question", "the remote's landing key asks: tour scn_epilogue", Asks},
};

/// The robot opens, by input only, each screen that a player can reach from where it starts, and says which ones no
/// player can reach yet.
class Tour {
public:
    // The callback holds this, so the tour must stay at one address and be alive whenever the
    // playthrough takes a shot. Lessons are noted before the check, because the check may throw.
    explicit Tour(Playthrough& playthrough) : _playthrough(playthrough), _robot(playthrough) {
        _playthrough.onShot = [this] {
            NoteLessons();
            ExpectNoneOutOfReach(fmt::format("camera shot {}", Robot::Shot()));
        };
    }

    void Run(const std::string& scene) {
        _playthrough.Begin(scene);
        // The loader is found only where the run starts with the title cards; from any other scene
        // this part is passed over.
        if (const Ref<GameLoaderScreens> loader = World::Find<GameLoaderScreens>())
            for (const TitleCard& card : loader->titleObjects)
                if (!card.skipThisTitle) {
                    // Look accepts any active card, so without this wait the second card's Look
                    // could be satisfied by the first one still showing.
                    _robot.WaitUntil([&] { return IsShowing(card.obj); });
                    Look("title-cards");
                }
        // The start may lead to the title, to the phone, to a place's card or straight to
        // steering, so the first of these ends the pressing.
        _robot.PressOnUntil([] {
            return TitleIsUp() || Sight::CanSteer() || Sight::PressPointFor("EndAnim") ||
                   Sight::PressPointFor("OnPressContinue");
        });
        // Title runs only if the left side holds. It returns false when a delivery waits to be
        // continued: New Game's question has then been seen and declined, and the tour ends there.
        // After a true the new game is under way and Delivery takes over.
        if (Scenes::ActiveName() == "titlescreen" && !Title())
            return;
        Delivery();
        _robot.QuitToTitle();
        // This second visit opens what the first could not, such as the level select after the
        // credits. Its result is not used: if it begins a new game, that game is not played.
        Title();
    }

    void Report() const {
        std::string reached;
        for (const std::string& label : _reached)
            reached += (reached.empty() ? "" : ", ") + label;
        fmt::print("Reached by input: {}.\n", reached);
        for (const Screen& screen : SCREENS)
            if (!Seen(screen.label))
                fmt::print("Not on this path: {}, which {}.\n", screen.label, screen.where);
        for (const Unreachable& screen : NO_PATH_YET)
            fmt::print("No path yet to {}: {}.\n", screen.screen, screen.why);
    }

    // Equals the number of different screens, since a label is added only when Seen does not find
    // it.
    std::size_t Reached() const { return _reached.size(); }

private:
    /// Opens what the title offers that the tour has not seen yet. Returns whether it began a new game.
    bool Title() {
        _robot.PressOnUntil(TitleIsUp);
        // This passes with the ledger's offer up as well, because TitleIsUp accepts its No button.
        Look("title");
        if (Sight::PressPointFor("OnPressNoButton")) { // The first title after the credits offers the full ledger.
            Look("ledger-offer");
            Open("OnPressYesButton", "offered-ledger");
            LedgerPages();
            Step("OnPressCloseEncyclopediaButton");
        }
        // Seen makes a second call skip this. The blocks below also ask for their button, so one
        // that is not offered yet is simply tried again at the next visit.
        if (!Seen("title-options")) {
            Open("OnPressButtonOptions", "title-options");
            Step("OnPressCloseButton");
        }
        if (!Seen("level-select") && Sight::PressPointFor("OnPressButtonLevelSelect")) {
            Open("OnPressButtonLevelSelect", "level-select");
            // Two steps on and three back end one before the start. If the list opens at 1, it
            // goes to 2 and 3, then 2, 1 and round to the last.
            StepOn("StopAfter");
            StepOn("StopAfter");
            // Back past the first, round to the last of the story.
            for (int step = 0; step < 3; ++step)
                StepOn("StopBefore");
            Step("OnPressButtonBack");
        }
        if (!Seen("title-ledger") && Sight::PressPointFor("OnPressButtonEncyclopedia")) {
            Open("OnPressButtonEncyclopedia", "title-ledger");
            LedgerPages();
            Step("OnPressCloseEncyclopediaButton");
        }
        if (!Seen("credits") && Sight::PressPointFor("OnPressButtonCredits")) {
            // Not Open, whose Look would begin its five-second limit at the press: Credits first
            // waits for the scene to change.
            _robot.PressOnlyFor("OnPressButtonCredits");
            Credits();
        }
        if (AskForNewGame())
            return false;
        _robot.PressOnlyFor("OnPressButtonNewGame");
        // Waits for the title to be left, so that Delivery starts in the new scene.
        _robot.PressOnUntil([] { return Scenes::ActiveName() != "titlescreen"; });
        return true;
    }

    /// They roll back to the title.
    void Credits() {
        // The time scale is tested too, so that the roll is moving when its twelve seconds begin.
        _robot.WaitUntil([] { return Scenes::ActiveName() == "scn_credits" && Time::Scale() > 0; });
        _playthrough.RunFor(CREDITS_SECONDS);
        Look("credits");
        _robot.PressOnUntil(TitleIsUp);
    }

    /// With a delivery to continue, New Game asks first. Returns whether it did.
    bool AskForNewGame() {
        // The Continue button is the sign of a delivery to go on with. Without it nothing is
        // pressed here, and Title presses New Game itself.
        if (!Sight::PressPointFor("OnPressButtonContinue"))
            return false;
        Open("OnPressButtonNewGame", "new-game-question");
        // The answer is No, so the question is seen but the new game is not begun.
        Step("OnPressNoButton");
        return true;
    }

    void Delivery() {
        // The phone, the card and the subtitle are each optional. Every wait therefore also
        // accepts the stages after the one it hopes for, up to steering; a delivery that opens
        // straight on its card skips the phone and goes on.
        _robot.PressOnUntil([] {
            return Sight::CanSteer() || Sight::PressPointFor("EndAnim") || Sight::PressPointFor("OnPressContinue");
        });
        if (Sight::PressPointFor("OnPressContinue")) {
            Look("phone");
            // The phone's own button is left out of this test: it is still there after Look, and
            // would end the wait at once.
            _robot.PressOnUntil([] { return Sight::CanSteer() || Sight::PressPointFor("EndAnim"); });
        }
        if (Sight::PressPointFor("EndAnim"))
            Look("place-card");
        _robot.PressOnUntil([] { return Sight::CanSteer() || IsShowing(RM::nuvTutorialScreen->tutPopup); });
        if (IsShowing(RM::nuvTutorialScreen->tutPopup))
            Look("subtitle");
        _robot.PressOnUntil(Sight::CanSteer);
        Look("hud");
        // The pause menu and the remote come before PlayLevel, while the delivery is still
        // running. PauseMenu returns only when the hole can be steered again.
        PauseMenu();
        Remote();

        _robot.PlayLevel();
        _robot.PressOnUntil(
            [] { return Sight::PressPointFor("OnPressDoneButton") || Scenes::ActiveName() == "scn_credits"; });
        if (Scenes::ActiveName() == "scn_credits")
            return Credits(); // The last delivery has no results.
        Look("results");
        Open("OnPressEncyclopediaButton", "results-ledger");
        LedgerPages();
        Step("OnPressCloseEncyclopediaButton");
        // Pressed without the Glance that Step would add, and followed by a wait that presses
        // nothing, so the sign-off is not pressed away before it is photographed.
        _robot.PressFor("OnPressDoneButton");
        _robot.WaitUntil(SignOffShows);
        Look("sign-off");
        _robot.PressOnUntil([] { return Scenes::ActiveName() != "results"; });
        if (Scenes::ActiveName() == "underground") {
            // Its card names the depth and waits, unless the statement skips it.
            _robot.PressOnUntil([] { return Sight::PressPointFor("EndAnim") || Sight::PressPointFor("OnNextInput"); });
            if (Sight::PressPointFor("EndAnim")) {
                // Gets 3.5 seconds instead of 1.5, as its line is typed out.
                Look("hub-card", TYPING_SECONDS);
                _robot.PressOnUntil([] { return Sight::PressPointFor("OnNextInput").has_value(); });
            }
            Look("hub-statement");
        }
    }

    /// Where a drone is handed over, its remote, and the question that its landing key asks.
    void Remote() {
        const Ref<NuvQuadcopterController> remote = RM::nuvQuadcopterController;
        if (!remote || !remote->GetUIActive())
            return;
        Look("remote");
        _robot.AskToLand();
        Look("landing-question");
        // Declines the landing, so the flight is still on when PlayLevel takes over.
        Step("OnPressNoButton");
    }

    void PauseMenu() {
        Pause();
        Look("pause-profile");
        Open("OnPressOptionsButton", "pause-options");
        Open("OnPressDeleteSaveButton", "delete-save-question");
        Step("OnPressNoButton");
        // OnPressLanguageSet is pressed with the next language chosen. After the No the choice is
        // moved back by one, so it ends where it began.
        Step("OnPressIncrementLanguage");
        Open("OnPressLanguageSet", "language-question");
        Step("OnPressNoButton");
        Step("OnPressDecrementLanguage");
        // Back to the page on which the menu opened, from which the ledger and the quit question
        // are then opened.
        Step("OnPressProfileButton");
        PauseLedger();
        Open("OnPressQuit", "quit-question");
        Step("OnPressNoButton");
        Step("OnPressCloseButton");
        _robot.PressOnUntil(Sight::CanSteer);
    }

    /// By the corner button, or, where the pointer cannot reach it, as the drone's flight holds it in the middle, by
    /// the device's own pause key.
    void Pause() {
        const InputKind input = _playthrough.options.input;
        const bool drawnCursor = input == InputKind::Gamepad || input == InputKind::Keyboard;
        // With a gamepad and the remote up, the corner button is passed over for the pause key.
        // With a gamepad and no remote, or with an input other than gamepad and keyboard, the
        // button is pressed if it is drawn.
        if (!(drawnCursor && RemoteShows()) && Drawn("PauseGame"))
            return _robot.PressOnlyFor("PauseGame");
        if (!_robot.PressPause())
            throw std::runtime_error(
                "The pause button is out of the pointer's reach, and the device has no pause key.");
    }

    /// The first deliveries' pause menu has none.
    void PauseLedger() {
        if (!Sight::PressPointFor("OnPressEncyclopediaButton"))
            return;
        Open("OnPressEncyclopediaButton", "pause-ledger");
        LedgerPages();
        Step("OnPressCloseEncyclopediaButton");
    }

    // A save that starts at a delivery has found only that place's things, so the arrows may be hidden.
    void LedgerPages() {
        // Each arrow is looked for again just before its press, because the press before may have
        // hidden it. At most five presses follow, each with its own Glance of 1.5 seconds.
        for (const char* arrow : {"EntryAfter", "EntryAfter", "PlaceAfter", "PlaceAfter", "PlaceAfter"})
            if (const Ref<SceneObject> button = World::Find(arrow); button && Sight::PressPoint(*button))
                StepOn(arrow);
    }

    /// Presses the button that calls `operation`, and looks at the screen that it opens.
    void Open(const std::string& operation, const std::string& screen) {
        _robot.PressOnlyFor(operation);
        Look(screen);
    }

    /// Presses the button that calls `operation`, and looks at what it changed.
    void Step(const std::string& operation) {
        _robot.PressOnlyFor(operation);
        Glance(operation);
    }

    /// The same, for the button of that name.
    void StepOn(const std::string& buttonName) {
        _robot.PressOnly(buttonName);
        Glance(buttonName);
    }

    bool Seen(std::string_view label) const { return std::ranges::find(_reached, label) != _reached.end(); }

    /// Counts the screen once a player would see it drawn.
    void Look(const std::string& screen, float seconds = LOOKING_SECONDS) {
        // An unknown label is a slip in the tour's own code, hence a logic_error; a screen that
        // does not come is a runtime_error.
        const auto known = std::ranges::find_if(SCREENS, [&](const Screen& it) { return it.label == screen; });
        if (known == std::end(SCREENS))
            throw std::logic_error(fmt::format("The tour has no screen '{}'.", screen));
        // The test comes before the first frame, so a screen already up costs no wait. At 0.1
        // seconds a frame, the tour gives up after about 51 frames, once the sum has passed five.
        for (float waited = 0; !known->shows(); waited += Time::UnscaledDelta()) {
            if (waited > SHOWING_SECONDS) {
                // Photographed before the throw, to keep a picture of what stood there instead, as
                // no-results for the results.
                _playthrough.Photograph(fmt::format("no-{}", screen));
                throw std::runtime_error(
                    fmt::format("The {} did not show within {:.0f} s of what opens it.", screen, SHOWING_SECONDS));
            }
            _playthrough.RunFrame();
        }
        // A screen seen before is still photographed and checked again. The label is added only
        // after Glance, so a screen at which the check throws is not counted.
        Glance(screen, seconds);
        if (!Seen(screen))
            _reached.push_back(screen);
    }

    void Glance(const std::string& label, float seconds = LOOKING_SECONDS) {
        // The order matters: the wait lets the screen settle, and the photograph is taken before a
        // check that may throw, so a failure has its picture.
        _playthrough.RunFor(seconds);
        _playthrough.Photograph(fmt::format("after-{}", label));
        ExpectNoneOutOfReach(fmt::format("'{}'", label));
    }

    /// A level's lessons show while it plays, and are seen as the robot comes to rest at a shot.
    void NoteLessons() {
        // Does not use Look, which would run frames from inside the shot's callback. The lesson is
        // noted only if it shows at the very moment of a shot, and only the first time.
        if (RM::nuvTutorialScreen && IsShowing(RM::nuvTutorialScreen->tapIconHolder) && !Seen("launch-hint")) {
            _playthrough.Photograph("after-launch-hint");
            _reached.push_back("launch-hint");
        }
    }

    // Called from Glance and at camera shots, not at every frame, so something that comes and goes
    // between two such moments passes unnoticed. The first row that shows ends the tour.
    static void ExpectNoneOutOfReach(const std::string& moment) {
        for (const Unreachable& screen : NO_PATH_YET)
            if (screen.showing())
                throw std::runtime_error(
                    fmt::format("{} showed at {}, though the tour counts it as out of reach: tour it by its path.",
                                screen.screen, moment));
    }

    // Held by reference, and used by _robot as well, so the playthrough must outlive the tour.
    Playthrough& _playthrough;
    Robot _robot;
    std::vector<std::string> _reached; ///< In the order first seen.
};

} // namespace

bool RunTour(const Options& options) {
    Playthrough playthrough(options);
    // Declared after the playthrough and so destroyed before it. Both live until Judge has
    // returned, which the callback set in the constructor needs.
    Tour tour(playthrough);
    // The second callable gives two JSON members without braces, for example "screens": 20,
    // "noPathYet": 4 when twenty screens were reached.
    return playthrough.Judge(
        [&] {
            tour.Run(options.subject);
            tour.Report();
        },
        [&] { return fmt::format(R"("screens": {}, "noPathYet": {})", tour.Reached(), std::size(NO_PATH_YET)); });
}
