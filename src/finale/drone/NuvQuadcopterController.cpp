/*
 * Turns touch buttons, keys and a gamepad into `_controlAxis` and `_rotationAxis`, which
 * `OnPhysicsStep` hands to the drone. The hold and release operations set them one button at a
 * time, keys are mirrored onto the on-screen buttons, and a gamepad writes them directly every
 * frame. `SetUI` switches the remote on and looks up the drone; while it is off, neither
 * `OnUpdate` nor `OnPhysicsStep` does anything. The code also chooses the button layout and its
 * glyphs, and asks before the flight is left for the credits.
 */
#include "finale/drone/NuvQuadcopterController.h"

#include "core/RM.h"
#include "core/flow/SceneManager.h"
#include "core/input/FGBindings.h"
#include "core/input/FGPlayerActions.h"
#include "core/level/LevelSettings.h"
#include "core/services/ApplicationUtil.h"
#include "core/services/QuilloOptions.h"
#include "hole/input/HolePositionRaycast.h"
#include "interface/pause/NuvOptionsMenu.h"
#include "interface/widgets/ButtonDeluxe.h"
#include "interface/windows/NuvPopup.h"
#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "platform/scene/Register.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"
#include "platform/text/StyledText.h"
#include "props/drones/QuadcopterBehavior.h"

REGISTER_RECORD(QuadcopterUIButton, FIELDS(_button, _buttonID, _controlSTM));
REGISTER_RECORD(QuadcopterUIButtonControlSet, FIELDS(_schemes, holder, uiButtons, _useAxisMovement, _stmMovement,
                                                     _useAxisTurnAndHeight, _stmTurnAndHeight));
REGISTER_COMPONENT(NuvQuadcopterController,
                   FIELDS(_quadcopter, _fakeQuadcopterUI, _uiActive, uiHolder, _uiButtonControlSets,
                          _currentUIButtonSet, _controlAxis, _rotationAxis, _controlDecaySpeed, gamepadThreshold),
                   OPERATIONS(OnHoldUIButton, OnReleaseUIButton, Honk, ShowPopUp, UpdateCurrentUIButtons,
                              ClearUIButtonSets, DirectButtonDown, DirectButtonHold, DirectButtonUp));

namespace {

constexpr float AXIS_PRESS = 0.33f; ///< Of an axis mirrored onto a button.
constexpr float DECAY_REST = 0.02f;

void SetGlyph(const Ref<StyledText>& text, const std::string& markup) {
    if (text)
        text->SetText(markup);
}

} // namespace

// The remote starts hidden and is hidden again after every scene load, which also stops its loop.
// It shows only when `SetUI` is called with true.
void NuvQuadcopterController::OnStart() {
    RM::nuvQuadcopterController = this;
    Scenes::Loaded().Subscribe(*this, [this](const std::string&, LoadMode) { SetUI(false, false); });
    SetUI(false, false);
    UpdateCurrentUIButtons();
}

void NuvQuadcopterController::OnDestroy() {
    // The motor's loop is not left humming over the next scene.
    _loop.Stop();
}

// The drone is looked up at each switch-on, since it may belong to a scene loaded after this
// component started. Switching on without `animate` is silent and also ends a loop that was
// playing.
void NuvQuadcopterController::SetUI(bool active, bool animate) {
    if (active) {
        FindQuadcopter();
        if (animate) {
            Audio::Play("sfx_quadcopterui_start");
            // Without this stop, a second animated switch-on would lose the handle of the first
            // loop, and nothing here could end it.
            _loop.Stop();
            _loop = Audio::Play("Quadcopter Loop");
        } else {
            _loop.Stop();
        }
    } else {
        _loop.Stop();
    }
    if (uiHolder)
        uiHolder->SetActive(active);
    _uiActive = active;
}

void NuvQuadcopterController::FindQuadcopter() {
    // If several drones are under direct control, the last one found is used. If none is, a
    // reference from an earlier search stays, and the error is logged only when there is no drone
    // at all.
    for (const Ref<QuadcopterBehavior> drone : World::FindAll<QuadcopterBehavior>())
        if (drone->moveType == QuadcopterBehavior::MovementType::Direct)
            _quadcopter = drone;
    if (!_quadcopter)
        Log::Error("Couldn't find a quadcopter in this scene");
}

// Without a raycast both this and `UnderGamepad` are false, and then `OnUpdate` reads no device:
// only the button operations steer.
bool NuvQuadcopterController::UnderKeys() {
    // The keys steer the hole as the stick does, so they share its scheme; the device tells them apart.
    return RM::raycast && RM::raycast->GetScheme() == ControlScheme::Gamepad &&
           Input::LastDevice() == InputDevice::Keyboard;
}

// Any last device other than the keyboard counts as a gamepad here, so the two tests are never
// true together.
bool NuvQuadcopterController::UnderGamepad() {
    return RM::raycast && RM::raycast->GetScheme() == ControlScheme::Gamepad && !UnderKeys();
}

bool NuvQuadcopterController::PopupShowing() {
    return RM::nuvpopup && RM::nuvpopup->GetIsShowing();
}

// Touch

void NuvQuadcopterController::OnHoldUIButton(std::string button) {
    // `ReadGamepad` sets both axes afresh every frame, so touch input is ignored while it is in
    // charge. Under keys the call goes through.
    if (UnderGamepad())
        return;
    // Each button writes only its own component, so held buttons combine: forward with left gives
    // x -1 and z 1. Of two opposite buttons, the one reported last wins. Honk and quit act at once
    // and leave the axes alone.
    if (button == BUTTON_FORWARD)
        _controlAxis.z = 1;
    else if (button == BUTTON_BACKWARD)
        _controlAxis.z = -1;
    else if (button == BUTTON_LEFT)
        _controlAxis.x = -1;
    else if (button == BUTTON_RIGHT)
        _controlAxis.x = 1;
    else if (button == BUTTON_UP)
        _controlAxis.y = 1;
    else if (button == BUTTON_DOWN)
        _controlAxis.y = -1;
    else if (button == BUTTON_TURNLEFT)
        _rotationAxis = -1;
    else if (button == BUTTON_TURNRIGHT)
        _rotationAxis = 1;
    else if (button == BUTTON_HONK)
        Honk();
    else if (button == BUTTON_QUIT)
        ShowPopUp();
}

void NuvQuadcopterController::OnReleaseUIButton(std::string button) {
    if (UnderGamepad())
        return;
    // Either button of a pair clears it, even while the other is still held.
    if (button == BUTTON_FORWARD || button == BUTTON_BACKWARD)
        _controlAxis.z = 0;
    else if (button == BUTTON_LEFT || button == BUTTON_RIGHT)
        _controlAxis.x = 0;
    else if (button == BUTTON_UP || button == BUTTON_DOWN)
        _controlAxis.y = 0;
    else if (button == BUTTON_TURNLEFT || button == BUTTON_TURNRIGHT)
        _rotationAxis = 0;
}

void NuvQuadcopterController::Honk() const {
    if (_quadcopter)
        _quadcopter->Honk();
}

// This only opens the question; the flight goes on until it is answered. On yes, the loader is
// checked before the completion is saved, so a refused load saves nothing. The action captures
// nothing of this component and does not depend on it still being there.
void NuvQuadcopterController::ShowPopUp() const {
    if (!RM::nuvpopup) {
        Log::Error("{}: no popup to ask with", Owner().Path());
        return;
    }
    // The title and the description are the other way round in the texts, and have been from the start.
    RM::nuvpopup->StartPopup("Menus/QUADCOPTER_ENDMESSAGE", "Menus/QUADCOPTER_TITLEMESSAGE", "Menus/YES",
                             "Menus/CANCEL",
                             [] {
                                 // The loader ignores a second load, and the level is done only once it is left.
                                 if (!RM::sceneManager || RM::sceneManager->GetIsLoadingScene())
                                     return;
                                 // The flight is the end of the story: a player who leaves it has finished the game.
                                 if (RM::levelSettings)
                                     RM::levelSettings->SaveCompletion();
                                 RM::sceneManager->Play("scn_credits");
                             },
                             {});
}

// Layouts

void NuvQuadcopterController::UpdateCurrentUIButtons() {
    // The remote is always laid out for a phone, whatever the hole's input; the last layout for it wins.
    for (int index = 0; index < static_cast<int>(_uiButtonControlSets.size()); ++index) {
        // Skipping the layout already shown matters, because `TestControlButton` calls this for
        // every key in every frame. Setting it up again would release each held button and blank
        // the glyphs each time.
        const QuadcopterUIButtonControlSet& set = _uiButtonControlSets[index];
        if (std::ranges::find(set._schemes, ControlScheme::Phone) == set._schemes.end() || index == _currentUIButtonSet)
            continue;
        ClearUIButtonSets();
        _currentUIButtonSet = index;
        if (set.holder)
            set.holder->SetActive(true);
        for (const QuadcopterUIButton& button : set.uiButtons)
            SetGlyph(button._controlSTM, "");
        SetGlyph(set._stmMovement, set._useAxisMovement ? "<quad=controls_ps4_stickleft>" : "");
        SetGlyph(set._stmTurnAndHeight, set._useAxisTurnAndHeight ? "<quad=controls_ps4_stickright>" : "");
    }
}

// A held button is released before its holder is hidden, so that it does not stay held with no one
// able to let it go. All layouts are covered and not just the current one, so a holder left
// visible in the scene is hidden too.
void NuvQuadcopterController::ClearUIButtonSets() {
    for (const QuadcopterUIButtonControlSet& set : _uiButtonControlSets) {
        for (const QuadcopterUIButton& button : set.uiButtons)
            if (button._button && button._button->GetIsHeld())
                button._button->Up();
        if (set.holder)
            set.holder->SetActive(false);
    }
}

// The index may point at no layout, as before the first one is chosen, so callers have to test for
// null. The pointer leads into the vector and should not be kept past a change to it.
const QuadcopterUIButtonControlSet* NuvQuadcopterController::CurrentSet() const {
    if (_currentUIButtonSet < 0 || _currentUIButtonSet >= static_cast<int>(_uiButtonControlSets.size()))
        return nullptr;
    return &_uiButtonControlSets[_currentUIButtonSet];
}

// Only the current layout is searched, and the first match wins. An unknown name gives an empty
// reference, which the callers test.
Ref<ButtonDeluxe> NuvQuadcopterController::GetButtonByID(std::string_view id) const {
    if (const QuadcopterUIButtonControlSet* set = CurrentSet())
        for (const QuadcopterUIButton& button : set->uiButtons)
            if (button._buttonID == id)
                return button._button;
    return {};
}

void NuvQuadcopterController::DirectButtonDown(std::string id) const {
    if (PopupShowing())
        return;
    if (const Ref<ButtonDeluxe> button = GetButtonByID(id))
        button->Do();
}

void NuvQuadcopterController::DirectButtonHold(std::string id) const {
    if (PopupShowing())
        return;
    if (const Ref<ButtonDeluxe> button = GetButtonByID(id))
        button->Hold();
}

// Unlike down and hold, this works behind the popup too. A key that was down when the popup opened
// can then still release its button.
void NuvQuadcopterController::DirectButtonUp(std::string id) const {
    if (const Ref<ButtonDeluxe> button = GetButtonByID(id))
        button->Up();
}

// The glyph is written on every call, so it follows a change of device without an event. Every
// button of that name gets the glyph, but only the first one is pressed.
void NuvQuadcopterController::TestControlButton(const PlayerAction& action, std::string_view id) {
    UpdateCurrentUIButtons();
    const std::string markup = GetMarkup(action);
    if (const QuadcopterUIButtonControlSet* set = CurrentSet())
        for (const QuadcopterUIButton& button : set->uiButtons)
            if (button._buttonID == id)
                SetGlyph(button._controlSTM, markup);
    const std::string name(id);
    // The three tests are independent. In its first frame a key gives both a down and a hold, and
    // a key held for ten frames gives one down, a hold in each of those frames and one release.
    if (action.WasPressed())
        DirectButtonDown(name);
    if (action.IsPressed())
        DirectButtonHold(name);
    if (action.WasReleased())
        DirectButtonUp(name);
}

void NuvQuadcopterController::TestControlButton(const PlayerAxisAction& axis, std::string_view id) {
    UpdateCurrentUIButtons();
    if (const QuadcopterUIButtonControlSet* set = CurrentSet())
        for (const QuadcopterUIButton& button : set->uiButtons)
            if (button._buttonID == id)
                SetGlyph(button._controlSTM, "");
    const std::string name(id);
    const Ref<ButtonDeluxe> button = GetButtonByID(id);
    const bool held = button && button->GetIsHeld();
    // The button's own held state stands in for the missing press edge. At 0.5 a free button goes
    // down and a held one is held on; at 0.2 a held one is released. The sign is ignored, so
    // either direction of the axis works the same button.
    if (axis.IsPressed()) {
        if (std::abs(axis.Value()) > AXIS_PRESS)
            held ? DirectButtonHold(name) : DirectButtonDown(name);
        else if (held)
            DirectButtonUp(name);
    } else if (axis.WasReleased() && held) {
        DirectButtonUp(name);
    }
}

// Builds the name of a sprite from the device and the action: Interact on a PS4 gives
// `controls_ps4_interact`. Phones get no glyph, since the buttons themselves are touched. On a
// desktop the current scheme chooses the device word.
std::string NuvQuadcopterController::GetMarkup(const PlayerAction& action) const {
    const RuntimePlatform platform = ApplicationUtil::platform();
    if (platform == RuntimePlatform::IPhone || platform == RuntimePlatform::Android)
        return "";
    std::string device;
    switch (platform) {
    case RuntimePlatform::PS4: device = "ps4"; break;
    case RuntimePlatform::XboxOne: device = "xbox"; break;
    case RuntimePlatform::Switch: device = "switch"; break;
    case RuntimePlatform::Windows:
    case RuntimePlatform::MacOS:
    case RuntimePlatform::Linux:
        if (RM::raycast && RM::raycast->GetScheme() == ControlScheme::Mouse)
            device = "pc";
        else if (UnderGamepad())
            device = "gamepad";
        break;
    default: break;
    }
    std::string word;
    if (RM::bindings && RM::bindings->playerActions) {
        const FGPlayerActions& actions = *RM::bindings->playerActions;
        const std::pair<const PlayerAction*, const char*> words[] = {
            {&actions.ArrowRight, "arrowright"},
            {&actions.ArrowLeft, "arrowleft"},
            {&actions.ArrowUp, "arrowup"},
            {&actions.ArrowDown, "arrowdown"},
            {&actions.AltRight, "altright"},
            {&actions.AltLeft, "altleft"},
            {&actions.AltUp, "altup"},
            {&actions.AltDown, "altdown"},
            {&actions.Back, "back"},
            {&actions.Interact, "interact"},
            {&actions.TriggerLeft, "triggerleft"},
            {&actions.TriggerRight, "triggerright"},
            {&actions.Pause, "pause"},
        };
        // Actions are matched by address, so the caller has to pass the object held by the
        // bindings, as `MirrorKeys` does. A copy would match nothing and leave the word empty.
        for (const auto& [candidate, name] : words)
            if (candidate == &action)
                word = name;
    }
    return "<quad=controls_" + device + "_" + word + ">";
}

// A stick acts as a button here, fully on or off, so it flies the drone just as hard as touch
// does. With a threshold of 0.3, a value of 0.2 gives 0 and -0.5 gives -1; a value right on the
// threshold still gives 0.
float NuvQuadcopterController::CheckThresholdAxisValue(float val) const {
    if (std::abs(val) <= gamepadThreshold)
        return 0;
    return val > 0 ? 1 : -1;
}

float NuvQuadcopterController::ControlDecay(float f) const {
    if (std::abs(f) <= DECAY_REST)
        return 0;
    const float rate = _controlDecaySpeed * Time::Delta();
    return f > 0 ? f - rate : f + rate;
}

// Flight

void NuvQuadcopterController::OnUpdate() {
    if (!_uiActive || (RM::pauseMenu && RM::pauseMenu->GetIsPaused()))
        return;
    // The model in the interface copies the drone's world rotation as its local one, so it tilts
    // relative to its holder.
    if (_quadcopter && _fakeQuadcopterUI)
        _fakeQuadcopterUI->SetLocalRotation(_quadcopter->Owner().Rotation());
    // Under touch neither branch runs, and the axes stay as the last hold or release left them.
    if (UnderKeys())
        MirrorKeys();
    else if (UnderGamepad())
        ReadGamepad();
}

void NuvQuadcopterController::MirrorKeys() {
    if (!RM::bindings || !RM::bindings->playerActions)
        return;
    // The table points at the live actions of the bindings, which `GetMarkup` needs to recognise
    // them.
    const FGPlayerActions& actions = *RM::bindings->playerActions;
    // W A S D fly as the left stick does, the arrows climb and turn as the right one does.
    const std::pair<const PlayerAction*, const char*> keys[] = {
        {&actions.AltUp, BUTTON_FORWARD},      {&actions.AltDown, BUTTON_BACKWARD},
        {&actions.AltLeft, BUTTON_LEFT},       {&actions.AltRight, BUTTON_RIGHT},
        {&actions.ArrowUp, BUTTON_UP},         {&actions.ArrowDown, BUTTON_DOWN},
        {&actions.ArrowLeft, BUTTON_TURNLEFT}, {&actions.ArrowRight, BUTTON_TURNRIGHT},
        {&actions.Interact, BUTTON_HONK},      {&actions.Back, BUTTON_QUIT},
    };
    for (const auto& [action, id] : keys)
        TestControlButton(*action, id);
}

void NuvQuadcopterController::ReadGamepad() {
    // Behind the quit popup the sticks and buttons answer the popup alone, and the drone holds still.
    if (PopupShowing()) {
        // Returning alone would not be enough: `OnPhysicsStep` goes on sending the axes, and the
        // drone would keep flying with the last values read.
        _controlAxis = {};
        _rotationAxis = 0;
        return;
    }
    const auto read = [this](std::string_view axis) {
        const float value = Input::Axis(axis);
        return value == 0 ? 0.0f : CheckThresholdAxisValue(value);
    };
    // The vertical axis is negated, so a reading of -1 flies forward. Every value is assigned and
    // not added, so a centred stick stops its movement in the same frame.
    _controlAxis.z = -read("Vertical");
    _controlAxis.x = read("Horizontal");
    // Testing for the press and not the held state gives one honk for each push, and likewise one
    // popup below.
    if (Input::Button("joystick button 2").WasPressed())
        Honk();
    if (Input::Button("joystick button 3").WasPressed())
        ShowPopUp();
    // The option is tested first, and the device model counts only when it is off. Both
    // right-stick axes follow the same choice and have to be changed together.
    const bool xbox = QuilloOptions::instance && QuilloOptions::instance->Xbox_One_Controller;
    const std::string model = Device::Model();
    // The search is for a part of the name, so a model such as SM-G920F matches whatever follows
    // the prefix.
    const bool galaxy = model.find("SM-G92") != std::string::npos || model.find("SM-G93") != std::string::npos;
    const char* vertical = xbox ? "VerticalRight" : galaxy ? "VerticalRightS" : "VerticalRightXbox";
    const char* horizontal = xbox ? "HorizontalRight" : galaxy ? "HorizontalRightS" : "HorizontalRightXbox";
    _controlAxis.y = read(vertical);
    _rotationAxis = read(horizontal);
}

// A frame may hold several physics steps or none, so the axes are sent as a lasting state and not
// as a change since the last step. Zeros are sent too, which is how the drone learns that the
// controls were let go.
void NuvQuadcopterController::OnPhysicsStep() {
    if (_uiActive && _quadcopter)
        _quadcopter->UpdateDirectControlTarget(_controlAxis, _rotationAxis);
}
