/*
 * Shows an intro card in one of several looks and takes it away again. StartAnim records the look,
 * switches its objects on and sets its springs or line going; OnUpdate advances them while
 * animating is set. EndAnim and ResetAnim turn the motion round and lock the button, and OnUpdate
 * hides the card once it has left. _currentDisplayType ties these steps together, so it stays set
 * until the next StartAnim. The app look also shows an order, a battery level and a control hint
 * that follows the device in use.
 */
#include "core/level/Calendar.h"

#include "core/RM.h"
#include "core/deliveries/NuvDelivery.h"
#include "core/level/LevelSettings.h"
#include "core/services/ApplicationUtil.h"
#include "core/util/Utils.h"
#include "dialogue/script/NuvDialogActor.h"
#include "hole/input/HolePositionRaycast.h"
#include "interface/widgets/NuvLocalizedText.h"
#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "platform/math/Random.h"
#include "platform/scene/Register.h"
#include "platform/scene/Scenes.h"
#include "platform/text/Localization.h"
#include "platform/text/StyledText.h"
#include "props/buttons/ButtonTriggerEvent.h"

REGISTER_COMPONENT(Calendar,
                   FIELDS(holder, locationHolder, titleBar, sideBar, calendarButton, titlebarSpring, sidebarSpring,
                          titleTextMesh, titlePrefix, undergroundHolder, undergroundLine, calendarUndergroundButton,
                          depthTextMesh, undergroundTextMesh, appHolder, appTopBarHolder, appTimeBarHolder,
                          appBottomBarHolder, appBattery, calendarButtonApp, appTopBarHolderSpring,
                          appTimeBarHolderSpring, appBottomBarHolderSpring, appLocationNameText, appActorText,
                          appControlInfoText, appTimeText),
                   OPERATIONS(StartAnim, EndAnim, ResetAnim));

namespace {

// From a bar's place to where it waits off the screen.
constexpr Vector3 ABOVE{0, 6, 0}, BELOW{0, -4, 0}, ASIDE{-4.75f, 0, 0};
constexpr float RESTING_SPEED = 0.05f;

constexpr float U_SCALE_ON = 0.5f, U_SCALE_OFF = 12; ///< The underground line's rates, per second.
constexpr float VANISHED_WIDTH = 0.0002f;
constexpr float UNDERGROUND_TEXT_DELAY = 1.4f;

constexpr float LOWEST_BATTERY_LEVEL = 0.05f;

/// A term, or a text as it stands.
void Show(Ref<StyledText> text, std::string term) {
    NuvLocalizedText::GetLocComponent(*text).SetNewText(std::move(term));
}

/// The terms, after "Menus/", that say how to dismiss the card with one kind of controls.
struct ControlHint {
    std::string_view controls; ///< Ends the term of the whole sentence, for languages whose verb comes last.
    std::string_view verb, button;
};

constexpr ControlHint TOUCH_HINT{"TOUCH", "TUTORIAL_CATAPULT_TOUCH", ""};
constexpr ControlHint MOUSE_HINT{"PC", "TUTORIAL_DEPLOYHOLE_PC", ""};
constexpr ControlHint GAMEPAD_HINT{"GAMEPAD", "TUTORIAL_CATAPULT_GAMEPAD", "CONTROLS_A"};
// Differs from the gamepad hint in the button alone, so a whole sentence still uses the term
// ending in GAMEPAD.
constexpr ControlHint PS4_HINT{GAMEPAD_HINT.controls, GAMEPAD_HINT.verb, "CONTROLS_X"};
constexpr ControlHint KEYBOARD_HINT{"KEYBOARD", "TUTORIAL_CATAPULT_KEYBOARD", "CONTROLS_SPACE"};

/// What pressing on the card does, unless the delivery says otherwise.
constexpr std::string_view SEND_THE_HOLE = "TUTORIAL_DEPLOYHOLE";

std::optional<ControlHint> ChooseHint(bool verbComesLast) {
    if (ApplicationUtil::IsDesktop()) {
        const ControlScheme scheme = RM::raycast->GetScheme();
        // The Gamepad scheme can come with a keyboard as the last device, so the scheme alone does
        // not settle the hint.
        if (scheme == ControlScheme::Gamepad)
            return Input::LastDevice() == InputDevice::Keyboard ? KEYBOARD_HINT : GAMEPAD_HINT;
        return IsTouchScheme(scheme) ? TOUCH_HINT : MOUSE_HINT;
    }
    if (ApplicationUtil::IsMobile())
        return TOUCH_HINT;
    if (ApplicationUtil::platform() == RuntimePlatform::PS4)
        return PS4_HINT;
    if (ApplicationUtil::platform() == RuntimePlatform::TvOS)
        return std::nullopt;
    if (verbComesLast)
        Log::Error("This needs a localization that matches the Switch control scheme!!! Right now the PS4 scheme is "
                   "baked into the string!");
    return GAMEPAD_HINT;
}

std::string MenuText(std::string_view term) {
    return Utils::GetLoc(fmt::format("Menus/{}", term));
}

} // namespace

void Calendar::Bar::Enter() {
    // The spring and the object both start off screen; moving the spring alone would leave the
    // object at its old place until the next Update.
    spring->CurrentPos = awayPos;
    spring->TargetValue = restPos;
    object->SetLocalPosition(awayPos);
}

void Calendar::Bar::Update() {
    spring->Update();
    object->SetLocalPosition(spring->CurrentPos);
}

// The target shows that the bar was sent away. With rest at 0 and away at 6, a slow bar at 2 is
// still too near its resting place, while one at 4 has left.
bool Calendar::Bar::HasLeft() const {
    // A frame of a pause leaves a bar still before it has set off, so it must be on the far side too.
    return spring->TargetValue == awayPos && Length(spring->CurrentVelocity) <= RESTING_SPEED &&
           Distance(spring->CurrentPos, awayPos) < Distance(spring->CurrentPos, restPos);
}

void Calendar::OnStart() {
    RM::calendar = this;
    for (const Ref<SceneObject> part : {holder, appHolder, locationHolder, undergroundHolder})
        part->SetActive(false);

    // The place set in the scene becomes the resting place, so this must run before a bar moves. A
    // bar keeps a pointer to its spring, which belongs to the calendar.
    const auto bar = [](Ref<SceneObject> object, SpringVector3& spring, Vector3 away) {
        return Bar{object, &spring, object->LocalPosition(), object->LocalPosition() + away};
    };
    _locationBars = {bar(titleBar, titlebarSpring, ABOVE), bar(sideBar, sidebarSpring, ASIDE)};
    _appBars = {bar(appTopBarHolder, appTopBarHolderSpring, ABOVE),
                bar(appTimeBarHolder, appTimeBarHolderSpring, ABOVE),
                bar(appBottomBarHolder, appBottomBarHolderSpring, BELOW)};
    _undergroundLineStartScale = undergroundLine->LocalScale();

    Scenes::Loaded().Subscribe(*this, [this](const std::string&, LoadMode) { ResetAnim(true); });
}

void Calendar::StartAnim(DisplayType displayType) {
    Log::Info("START CALENDAR ANIM");
    _currentDisplayType = displayType;
    animating = true;
    holder->SetActive(true);
    locationHolder->SetActive(displayType == DisplayType::Location);
    undergroundHolder->SetActive(displayType == DisplayType::Underground);
    appHolder->SetActive(displayType == DisplayType::App);

    switch (displayType) {
    case DisplayType::Location: StartLocation(); break;
    case DisplayType::Underground: StartUnderground(); break;
    case DisplayType::App: StartApp(); break;
    case DisplayType::Day: break;
    }
}

void Calendar::StartLocation() {
    calendarButton->SetLock(false);
    Audio::Play("Toy Bell");
    if (RM::levelSettings) {
        const Ref<NuvDelivery> delivery = RM::levelSettings->deliveryData;
        Show(titleTextMesh, delivery ? titlePrefix + delivery->GetLocalizedCustomerLocation() : "Unknown Level");
    }
    std::ranges::for_each(_locationBars, &Bar::Enter);
}

void Calendar::StartApp() {
    calendarButtonApp->SetLock(false);
    Audio::Play("sfx_ui_appintro");
    if (RM::levelSettings)
        ShowOrder(RM::levelSettings->deliveryData);
    // Picked once per card, for devices that report no charge; drawing a new one in OnUpdate would
    // make the battery jump.
    randomBatteryLevel = Random::Range(LOWEST_BATTERY_LEVEL, 1);
    std::ranges::for_each(_appBars, &Bar::Enter);
}

void Calendar::ShowOrder(Ref<NuvDelivery> delivery) {
    if (!delivery) {
        Log::Error("Tried to play app intro without delivery data");
        return;
    }
    Show(appLocationNameText, delivery->GetLocalizedCustomerLocation());
    Show(appActorText, delivery->actor ? delivery->actor->GetLocalizedName() : "Dialog/QUESTION");
    Show(appTimeText, Device::LocalTimeText());
    ShowControlHint();
}

void Calendar::ShowControlHint() {
    // Remembered so that OnUpdate rebuilds the text when the controls change and not on each
    // frame.
    _hintedScheme = RM::raycast->GetScheme();
    _hintedDevice = Input::LastDevice();
    Show(appControlInfoText, GetAppControlInfoString());
}

void Calendar::StartUnderground() {
    calendarUndergroundButton->SetLock(false);
    Audio::Play("Conspiracy Cue");
    // A wait left from an earlier card would reveal the second text too soon in this one.
    _undergroundRoutine.Stop();
    _undergroundRoutine = StartRoutine(UndergroundRoutine());

    _undergroundLineTargetScale = _undergroundLineStartScale;
    _undergroundScaleSpeed = U_SCALE_ON;
    // Starts with no width and keeps its height, so the line grows sideways to its starting scale.
    undergroundLine->SetLocalScale({0, _undergroundLineStartScale.y, 0});
    undergroundLine->SetActive(true);
}

Routine Calendar::UndergroundRoutine() {
    undergroundTextMesh->Owner().SetActive(false);
    depthTextMesh->Owner().SetActive(true);
    depthTextMesh->Rebuild();
    co_await Seconds(UNDERGROUND_TEXT_DELAY);
    undergroundTextMesh->Owner().SetActive(true);
}

void Calendar::OnUpdate() {
    if (!animating)
        return;
    switch (_currentDisplayType) {
    case DisplayType::Location: UpdateBars(_locationBars, *locationHolder); break;
    case DisplayType::Underground: UpdateUnderground(); break;
    case DisplayType::App:
        UpdateAppBatteryLevel();
        if (_hintedScheme != RM::raycast->GetScheme() || _hintedDevice != Input::LastDevice())
            ShowControlHint();
        UpdateBars(_appBars, *appHolder);
        break;
    case DisplayType::Day: break;
    }
}

void Calendar::UpdateBars(std::vector<Bar>& bars, SceneObject& look) {
    std::ranges::for_each(bars, &Bar::Update);
    // The first bar speaks for the whole row, so the others are hidden wherever they are by then.
    if (bars.front().HasLeft())
        Hide(look);
}

void Calendar::UpdateUnderground() {
    // Covers a share of the remaining gap per frame: with a frame of 0.02 seconds, 1% while
    // growing and 24% while leaving.
    const Vector3 scale =
        Lerp(undergroundLine->LocalScale(), _undergroundLineTargetScale, _undergroundScaleSpeed * Time::Delta());
    undergroundLine->SetLocalScale(scale);
    // The scale closes in on zero without quite reaching it, hence the threshold. The target is
    // checked too because a growing line is just as thin at first.
    if (_undergroundLineTargetScale.x == 0 && scale.x <= VANISHED_WIDTH)
        Hide(*undergroundHolder);
}

void Calendar::Hide(SceneObject& look) {
    animating = false;
    look.SetActive(false);
    holder->SetActive(false);
}

void Calendar::EndAnim() {
    if (_currentDisplayType == DisplayType::App)
        Audio::Play("sfx_ui_appintro_complete");
    // This starts the leaving motion and returns; the level hears of completion at once, not when
    // the card is out of sight.
    ResetAnim(false);
    if (RM::levelSettings)
        RM::levelSettings->OnCalendarComplete();
}

// Leaves animating as it is, because OnUpdate has to carry the motion to its end and hide the
// card. Force matters to the underground look alone: the bars spring away in either case.
void Calendar::ResetAnim(bool force) {
    switch (_currentDisplayType) {
    case DisplayType::Location:
        std::ranges::for_each(_locationBars, &Bar::Leave);
        calendarButton->SetLock(true);
        break;
    case DisplayType::App:
        std::ranges::for_each(_appBars, &Bar::Leave);
        calendarButtonApp->SetLock(true);
        break;
    case DisplayType::Underground: ResetUnderground(force); break;
    case DisplayType::Day: break;
    }
}

void Calendar::ResetUnderground(bool force) {
    // Keeps the second text from appearing while the card is leaving.
    _undergroundRoutine.Stop();
    calendarUndergroundButton->SetLock(true);
    _undergroundScaleSpeed = U_SCALE_OFF;
    _undergroundLineTargetScale = {0, _undergroundLineStartScale.y, 0};
    // At zero width the line passes the test in UpdateUnderground, so the next animated update
    // hides the look without waiting for the texts.
    if (force) {
        undergroundLine->SetLocalScale(_undergroundLineTargetScale);
        return;
    }
    // The second text is still inactive if the card was dismissed within its 1.4 second delay.
    for (const Ref<StyledText> text : {depthTextMesh, undergroundTextMesh})
        if (text->Owner().IsActive())
            text->Undraw();
}

void Calendar::UpdateAppBatteryLevel() {
    // A missing reading becomes 0, and 0 in turn selects the random level, so both cases look
    // alike.
    const float level = Device::BatteryLevel().value_or(0);
    SetBatteryLevel(level > 0 ? level : randomBatteryLevel);
}

void Calendar::SetBatteryLevel(float level) {
    appBattery->SetLocalScale({1, Clamp(level, LOWEST_BATTERY_LEVEL, 1), 1});
}

bool Calendar::GetIsUsingReverseGrammaticalLanguage() {
    return Localization::CurrentLanguage() == "Japanese" || Localization::CurrentLanguage() == "Korean";
}

std::string Calendar::GetAppControlInfoString() {
    const bool verbComesLast = GetIsUsingReverseGrammaticalLanguage();
    const std::optional<ControlHint> hint = ChooseHint(verbComesLast);
    const Ref<NuvDelivery> delivery = RM::levelSettings ? RM::levelSettings->deliveryData : nullptr;
    const std::string_view action =
        delivery && !delivery->cardActionID.empty() ? delivery->cardActionID : SEND_THE_HOLE;
    const std::string purpose = MenuText(action);

    // Builds the text from parts where the verb comes first. A gamepad with the default action
    // joins TUTORIAL_CATAPULT_GAMEPAD, CONTROLS_A and TUTORIAL_DEPLOYHOLE; touch has no button and
    // skips the middle part.
    if (hint && !verbComesLast) {
        const std::string button = hint->button.empty() ? "" : MenuText(hint->button) + " ";
        return MenuText(hint->verb) + " " + button + purpose;
    }
    // Languages with the verb last need one whole sentence: touch with the default action looks up
    // TUTORIAL_DEPLOYHOLE_COMBINED_TOUCH. An empty result, or no hint at all, gives the marked
    // fallback.
    const std::string sentence = hint ? MenuText(fmt::format("{}_COMBINED_{}", action, hint->controls)) : "";
    return sentence.empty() ? "[MISSING PLATFORM TEXT] " + purpose : sentence;
}
