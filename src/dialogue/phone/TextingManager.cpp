/*
 * Plays a chat as a chain of routines that hand the turn to one another. AddNewMessage makes a
 * bubble and slides it in; PassTurn then schedules the other side's next line, unlocks the buttons
 * for the player, or shows the close button. A quack takes the same road but leaves the place in
 * the script alone. The routines share `_lines`, `_currentBlockIndex` and the bubble slots, so
 * ClearChat has to stop them before a new conversation replaces those. The buttons' interactable
 * flag doubles as the record of whose turn it is.
 */
#include "dialogue/phone/TextingManager.h"

#include "core/RM.h"
#include "core/debug/DebugControls.h"
#include "core/input/FGBindings.h"
#include "core/input/FGPlayerActions.h"
#include "core/motion/VrinEasing.h"
#include "core/services/NuvAchievements.h"
#include "core/services/NuvRumbleManager.h"
#include "dialogue/CursorLean.h"
#include "dialogue/script/NuvDialogActor.h"
#include "dialogue/script/NuvDialogBlock.h"
#include "interface/widgets/NuvLocalizedText.h"
#include "platform/audio/Audio.h"
#include "platform/geometry/Mesh.h"
#include "platform/input/pointer/CanvasGroup.h"
#include "platform/math/Random.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/scene/Register.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"
#include "platform/text/StyledText.h"

// It is shut before a level can ask for it.
REGISTER_COMPONENT(TextingManager, PRIORITY(-20),
                   FIELDS(canvas, phoneMesh, phoneBodyRenderer, phoneEdgeRenderer, backdrop, nellGroupTemplate,
                          otherGroupTemplate, nellQuackTemplate, otherQuackTemplate, nellBubbles, nellPortraits,
                          otherPortraits, buttonsGroup, _replyText, closeButton, typingGroup, typingText, scaleTime,
                          msgMoveTime, msgSlideDistance, typingTextTime, maxDots),
                   OPERATIONS(OnPressContinue, OnPressQuack, OnPressedCloseButton));

namespace {

constexpr Vector3 PLACEHOLDER_SCALE{3.434685f, 2.337423f, 0.06558307f}; ///< Gives the phone its authored size.
constexpr float MOUSE_ROTATE_AMOUNT = 4;                                ///< Degrees.
constexpr float MOUSE_ROTATE_EASE = 6;                                  ///< Per second.
constexpr float VIBRATE_AMOUNT = 0.033f;
constexpr float TYPING_ALPHA = 0.75f;
constexpr float LOCKED_BUTTONS_ALPHA = 0.3f;
constexpr float TYPING_POP_TIME = 0.2f, CLOSE_BUTTON_POP_TIME = 0.3f;
constexpr float THINKING_SHARE = 0.2f; ///< Of a response's time; the rest is spent typing.
constexpr Vector2 QUACK_RESPONSE_TIMES{0.5f, 2};

// The handle is taken by reference so that the next pop can stop this one; two eases at once would
// fight over the scale.
void PopIn(SceneObject& object, RoutineHandle& ease, float seconds) {
    ease.Stop();
    ease = VrinEasing::EaseLocalScale(object, Vec3::ZERO, Vec3::ONE, seconds, EaseType::EaseOutElastic);
}

// Hiding the bubble first takes it off the screen at once, whenever its destruction takes effect.
// An empty slot is left as it is.
void Discard(Ref<CanvasGroup>& bubble) {
    if (bubble) {
        bubble->Owner().SetActive(false);
        bubble->Owner().Destroy();
    }
    bubble = nullptr;
}

} // namespace

void TextingManager::OnStart() {
    RM::textingManager = this;
    Scenes::Loaded().Subscribe(*this, [this](const std::string&, LoadMode mode) {
        if (mode == LoadMode::Single) {
            // SetWindow does not fire the event, so it is dropped here; otherwise it would linger
            // until a later press of the close button.
            _OnCloseEvent.Clear();
            SetWindow(false, true);
        }
    });
    // The templates mark the two slots. Copies share their parent, so these local positions hold
    // for the copies too.
    _topPosition = nellGroupTemplate->Owner().LocalPosition();
    _bottomPosition = otherGroupTemplate->Owner().LocalPosition();
    for (const Ref<CanvasGroup> bubble : {nellGroupTemplate, otherGroupTemplate, nellQuackTemplate, otherQuackTemplate})
        bubble->Owner().SetActive(false);
    _startScale = canvas->LocalScale();
    _scaleVsPlaceholderMagnitude = _startScale / PLACEHOLDER_SCALE;
    // `_isOpen` begins as true so that this call gets past SetWindow's early return and really
    // shuts the phone.
    SetWindow(false, true);
    ClearChat();
}

void TextingManager::OnUpdate() {
    if (!_isOpen)
        return;
    FollowPlaceholder();
    if (_isTyping)
        StepDots();
    // Cancel counts only while time is running and the close button shows. The debug key needs
    // neither.
    const bool cancelled = _showingCloseButton && Time::Delta() > 0 && RM::bindings->playerActions->Cancel.WasPressed();
    if (cancelled || DebugControls::Key(KeyCode::T))
        OnPressedCloseButton();
}

// The window

void TextingManager::StartConversation(Ref<NuvDialogBlock> block, Ref<NuvDialogActor> rightActor,
                                       Ref<NuvDialogActor> leftActor, Ref<SceneObject> templatePosition,
                                       EventList closeEvent) {
    // Stops the old routines before `_lines` is replaced, as they index into it.
    ClearChat();
    // Comes before SetWindow, which opens the phone to the scale set here. Without a placeholder
    // the phone keeps its last place and scale.
    if (templatePosition)
        PlaceAt(*templatePosition);
    Dress(*rightActor, *leftActor);
    _OnCloseEvent = std::move(closeEvent);
    SetWindow(true, false);
    _replyText->Rebuild();

    // With no block the list is empty, and DecideNextMessage shows the close button straight away.
    _lines = block ? block->GetProcessedItems() : std::vector<NuvDialogItem>();
    _currentBlockIndex = 0;
    _currentLeftActor = leftActor;
    // The first line appears without a typing delay, whoever sends it. The left actor must be set
    // by now, as it decides which side a bubble belongs to.
    DecideNextMessage();
}

void TextingManager::OnPressedCloseButton() {
    SetWindow(false, false);
    // The event is taken out before it fires, so a handler may start a new conversation without
    // its closing event being lost, and a second press finds nothing to fire.
    std::exchange(_OnCloseEvent, {}).Invoke();
}

void TextingManager::PlaceAt(SceneObject& placeholder) {
    _canvasTargetTransform = placeholder;
    canvas->SetLocalPosition(placeholder.LocalPosition());
    canvas->SetLocalRotation(placeholder.LocalRotation());
    // Setting both values makes the phone jump to its new place instead of springing over from the
    // old one.
    _phonePosSpring.TargetValue = _phonePosSpring.CurrentPos = placeholder.LocalPosition();
    // A placeholder of exactly PLACEHOLDER_SCALE gives back the canvas's authored scale; one twice
    // as large doubles it.
    _startScale = _scaleVsPlaceholderMagnitude * placeholder.LocalScale();
}

void TextingManager::Dress(const NuvDialogActor& rightActor, const NuvDialogActor& leftActor) {
    SetPhoneColor(rightActor.color);
    for (const Ref<Renderer> bubble : nellBubbles)
        bubble->color = rightActor.color; // The authored colour is the one that copies inherit.
    for (const Ref<MeshRenderer> portrait : nellPortraits)
        portrait->mesh = rightActor.textingPortrait;
    for (const Ref<MeshRenderer> portrait : otherPortraits)
        portrait->mesh = leftActor.textingPortrait;
}

void TextingManager::SetPhoneColor(Color newColor) {
    phoneBodyRenderer->GetMaterial()->SetColor("_Color", newColor);
    // The edge gets half the brightness at the same alpha: (0.8, 0.4, 0.2, 1) becomes (0.4, 0.2,
    // 0.1, 1).
    phoneEdgeRenderer->GetMaterial()->SetColor("_Color", newColor * Color(0.5f, 0.5f, 0.5f, 1));
}

void TextingManager::ClearChat() {
    StopAllRoutines();
    // A routine stopped halfway never reaches its own resets, so this flag and the typing state
    // are put back by hand.
    _addingNewMsg = false;
    Discard(_top);
    Discard(_bottom);
    Discard(_incoming);
    SetTyping(false);
    SetButtons(false);
    SetCloseButton(false);
}

void TextingManager::SetWindow(bool open, bool silent) {
    // Asking for the state that the window is already in does nothing: no sound, no ease and no
    // clearing of the chat.
    if (std::exchange(_isOpen, open) == open)
        return;
    if (!silent)
        Audio::Play(open ? "Open Text" : "Close Text");
    phoneMesh->SetActive(open);
    backdrop->SetActive(open);
    // A closing ease still under way would otherwise go on to deactivate a phone that has just
    // been reopened.
    _windowEase.Stop();

    // Only the height goes to zero, so the phone unfolds from a flat line and folds back into one.
    const Vector3 flat = WithY(_startScale, 0);
    if (open) {
        canvas->SetActive(true);
        _windowEase = VrinEasing::EaseLocalScale(canvas, flat, _startScale, scaleTime, EaseType::EaseOutElastic);
        RM::nuvRumbleManager->Rumble_Phone();
        return;
    }
    ClearChat();
    const auto setInactive = [phone = canvas] {
        Log::Info("set GO inactive");
        phone->SetActive(false);
    };
    if (silent)
        setInactive();
    else
        _windowEase = VrinEasing::EaseLocalScaleTo(canvas, flat, scaleTime, EaseType::EaseOutElastic, setInactive);
}

void TextingManager::SetTyping(bool isTyping) {
    _isTyping = isTyping;
    typingGroup->alpha = isTyping ? TYPING_ALPHA : 0;
}

void TextingManager::SetCloseButton(bool show) {
    _showingCloseButton = show;
    closeButton->SetActive(show);
    // The close button and the reply buttons replace each other. Hiding the first brings back the
    // second, though SetButtons decides whether they respond.
    buttonsGroup->Owner().SetActive(!show);
    if (show)
        PopIn(*closeButton, _closeButtonEase, CLOSE_BUTTON_POP_TIME);
}

void TextingManager::SetButtons(bool interactable) {
    buttonsGroup->interactable = interactable;
    buttonsGroup->alpha = interactable ? 1 : LOCKED_BUTTONS_ALPHA;
}

void TextingManager::VibratePhone() {
    RM::nuvRumbleManager->Rumble_PhoneSoft();
    Audio::Play("Vibrate");
    // Only the current position is knocked aside. The target stays, so the spring pulls the phone
    // back while it follows a placeholder.
    _phonePosSpring.CurrentPos += Random::OnUnitSphere() * VIBRATE_AMOUNT;
}

void TextingManager::FollowPlaceholder() {
    if (!_canvasTargetTransform)
        return;
    const Vector3 tilt = CursorLean() * MOUSE_ROTATE_AMOUNT;
    // Sideways lean turns the phone about y, and upward lean about x in the negative sense. A lean
    // of (1, 0.5, 0) adds (-2, 4, 0) degrees.
    const Quaternion goal = Euler(_canvasTargetTransform->LocalEulerAngles() + Vector3(-tilt.y, tilt.x, tilt.z));
    // Starts from the present rotation and covers a share of what is left: a tenth per frame at 60
    // frames a second, a fifth at 30.
    canvas->SetLocalRotation(Slerp(canvas->LocalRotation(), goal, MOUSE_ROTATE_EASE * Time::Delta()));
    _phonePosSpring.TargetValue = _canvasTargetTransform->LocalPosition();
    _phonePosSpring.Update();
    canvas->SetLocalPosition(_phonePosSpring.CurrentPos);
}

void TextingManager::StepDots() {
    _typingTextTimer += Time::Delta();
    if (_typingTextTimer < typingTextTime)
        return;
    _typingTextTimer = 0;
    _numDots = _numDots < maxDots ? _numDots + 1 : 0;
    std::string dots;
    // The loop includes `_numDots` itself, so the text is never empty. With a maxDots of 4, a
    // fresh count shows 2, 3, 4, 5 and then 1 dot.
    for (int i = 0; i <= _numDots; ++i) {
        dots += ". ";
        Audio::Play("Tick");
    }
    typingText->SetText(dots);
}

// Taking turns

bool TextingManager::GetIsPlayersTurn() const {
    return !_addingNewMsg && buttonsGroup->interactable;
}

void TextingManager::OnPressContinue() {
    if (GetIsPlayersTurn())
        DecideNextMessage();
}

void TextingManager::OnPressQuack() {
    if (!GetIsPlayersTurn())
        return;
    NuvAchievements::UpdateAchievement("QUACK_100_TIMES");
    StartRoutine(AddNewMessage(Message::OwnQuack));
}

void TextingManager::DecideNextMessage() {
    if (_currentBlockIndex < _lines.size())
        StartRoutine(AddNewMessage(Message::NextLine));
    else
        SetCloseButton(true);
}

// An empty line of the left actor with a wait is a pause: PassTurn still schedules it, so the
// typing dots come and go, but no bubble follows.
bool TextingManager::IsPause(const NuvDialogItem& line) const {
    return line.actor == _currentLeftActor && line.processedText.empty() && line.waitTime > 0;
}

Routine TextingManager::AddNewMessage(Message message) {
    const bool isLine = message == Message::NextLine;
    _addingNewMsg = true;
    SetButtons(false);
    if (!isLine || !IsPause(_lines[_currentBlockIndex])) {
        MakeBubble(message);
        co_await SlideIn();
    }
    // Until this is cleared, GetIsPlayersTurn answers false even if the buttons are unlocked.
    _addingNewMsg = false;
    if (isLine)
        PassTurn();
    else
        AnswerQuack();
}

// For lines from left, right and left, the first arrives and the buttons unlock; the player's
// press sends the second, the third is scheduled, and after it the index equals 3 and the close
// button shows.
void TextingManager::PassTurn() {
    if (++_currentBlockIndex == _lines.size())
        SetCloseButton(true);
    else if (const NuvDialogItem& next = _lines[_currentBlockIndex]; next.actor == _currentLeftActor)
        StartRoutine(ScheduleNextMessage(next.waitTime, Message::NextLine));
    else
        SetButtons(true);
}

void TextingManager::AnswerQuack() {
    // At 0.33, about a third of quacks are answered. The other side's own quacks come through here
    // too, so it may quack again, twice running about one time in nine. The chance has to stay
    // below 1 for the turn to return to the player.
    if (Random::Value() > _quackBackChance) {
        Log::Info("received a quack, decided to do nothing");
        SetButtons(true);
    } else {
        Log::Info("received a quack, gonna quack back");
        StartRoutine(ScheduleNextMessage(Random::Range(QUACK_RESPONSE_TIMES), Message::OtherQuack));
    }
}

Routine TextingManager::ScheduleNextMessage(float responseTime, Message message) {
    // A response takes at least as long as a slide. A wait of 2 gives 0.4 seconds of silence and
    // 1.6 of typing; a wait of 0 is raised to 0.315 and split the same way.
    const float seconds = std::max(msgMoveTime, responseTime);
    co_await Seconds(THINKING_SHARE * seconds);
    SetTyping(true);
    PopIn(typingGroup->Owner(), _typingEase, TYPING_POP_TIME);
    co_await Seconds((1 - THINKING_SHARE) * seconds);
    if (message == Message::OtherQuack)
        Log::Info("Quacking back");
    SetTyping(false);
    StartRoutine(AddNewMessage(message));
}

// Bubbles

void TextingManager::MakeBubble(Message message) {
    // The index is in range for quacks as well, because the buttons unlock only while a line is
    // still to come.
    const NuvDialogItem& line = _lines[_currentBlockIndex];
    const bool isQuack = message != Message::NextLine;
    const bool isReceived = isQuack ? message == Message::OtherQuack : line.actor == _currentLeftActor;
    Audio::Play(isQuack ? "Quack" : isReceived ? "Receive Text" : "Send Text");
    if (isReceived)
        VibratePhone();

    // Text in the earlier bubbles jumps to its end before the new message begins its own.
    for (const Ref<CanvasGroup> earlier : {_top, _bottom})
        if (const Ref<StyledText> text = earlier ? earlier->Owner().GetInChildren<StyledText>() : nullptr)
            text->SkipToEnd();

    SceneObject& original = (isQuack ? (isReceived ? otherQuackTemplate : nellQuackTemplate)
                                     : (isReceived ? otherGroupTemplate : nellGroupTemplate))
                                ->Owner();
    SceneObject& bubble = World::Instantiate(original, original.Parent());
    bubble.SetName("New Message");
    // The templates were deactivated at the start, so the copy has to be switched on.
    bubble.SetActive(true);
    _incoming = bubble.Get<CanvasGroup>();
    if (!isQuack)
        NuvLocalizedText::GetLocComponent(*bubble.GetInChildren<StyledText>()).SetNewText(line.processedText);
}

Routine TextingManager::SlideIn() {
    // With a msgMoveTime of 0 the loop is skipped, which also avoids the division, and the bubbles
    // go straight to their final pose.
    for (float time = 0; time < msgMoveTime; time += Time::Delta()) {
        PoseBubbles(time / msgMoveTime);
        co_await NextFrame();
    }
    // The loop stops short of 1, so this puts the bubbles exactly in their slots.
    PoseBubbles(1);
    // The order matters: the faded top bubble goes before its slot is reused, or it would stay in
    // the scene with nothing referring to it.
    Discard(_top);
    _top = _bottom;
    _bottom = std::exchange(_incoming, nullptr);
}

void TextingManager::PoseBubbles(float progress) {
    const auto pose = [progress](Ref<CanvasGroup> bubble, Vector3 from, Vector3 to, float alpha) {
        if (!bubble)
            return;
        bubble->Owner().SetLocalPosition(Lerp(from, to, progress));
        bubble->alpha = alpha;
    };
    const Vector3 slide = Vec3::UP * msgSlideDistance;
    // Halfway through a slide of 2 units, the top bubble is 1 unit above its slot at half alpha,
    // the bottom one is midway between the slots, and the new one is 1 unit below the bottom slot
    // at half alpha. Empty slots are skipped, as with the first message, which has no neighbours.
    pose(_top, _topPosition, _topPosition + slide, 1 - progress);
    pose(_bottom, _bottomPosition, _topPosition, 1);
    pose(_incoming, _bottomPosition - slide, _bottomPosition, progress);
}
