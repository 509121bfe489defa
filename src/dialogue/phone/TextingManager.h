#pragma once

#include "core/motion/SpringVector3.h"
#include "dialogue/script/NuvDialogItem.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"

class CanvasGroup;
class MeshRenderer;
class StyledText;

/// The phone on which two characters text each other: it plays a dialogue block as a chat, two bubbles at a time.
/// It lives with the HUD, and a change of scene puts it away without its ending event.
class TextingManager final : public Component {
public:
    Ref<SceneObject> canvas;    ///< The whole phone.
    Ref<SceneObject> phoneMesh; ///< Its body.
    Ref<Renderer> phoneBodyRenderer, phoneEdgeRenderer;
    Ref<SceneObject> backdrop; ///< Lies behind it while it is open.

    // Bubbles to copy. The player's stands in the top slot, and the other side's in the bottom one.
    Ref<CanvasGroup> nellGroupTemplate, otherGroupTemplate, nellQuackTemplate, otherQuackTemplate;
    std::vector<Ref<Renderer>> nellBubbles; ///< Take the colour of the player's actor.
    std::vector<Ref<MeshRenderer>> nellPortraits, otherPortraits;

    Ref<CanvasGroup> buttonsGroup; ///< Interactable on the player's turn.
    Ref<StyledText> _replyText;
    Ref<SceneObject> closeButton;
    Ref<CanvasGroup> typingGroup;
    Ref<StyledText> typingText;

    float scaleTime = 0.5f;       ///< Seconds to open or close.
    float msgMoveTime = 0.315f;   ///< Seconds for a bubble to slide in.
    float msgSlideDistance = 2;   ///< From which a bubble fades in, and over which one fades out.
    float typingTextTime = 0.22f; ///< Seconds from one dot to the next.
    int maxDots = 4;

    /// `leftActor`'s lines arrive by themselves; the player sends the others. `templatePosition` may be empty.
    void StartConversation(Ref<NuvDialogBlock> block, Ref<NuvDialogActor> rightActor, Ref<NuvDialogActor> leftActor,
                           Ref<SceneObject> templatePosition, EventList closeEvent);

    void OnPressContinue();
    void OnPressQuack();
    /// Closes the phone, and fires the conversation's ending event once.
    void OnPressedCloseButton();

    bool GetIsOpen() const { return _isOpen; }
    bool GetIsPlayersTurn() const;
    bool GetIsShowingCloseButton() const { return _showingCloseButton; }
    void SetQuackBackChance(float chance) { _quackBackChance = chance; }

private:
    enum class Message { NextLine, OwnQuack, OtherQuack };

    void OnStart() override;
    void OnUpdate() override;

    void SetWindow(bool open, bool silent);
    void SetTyping(bool isTyping);
    void SetCloseButton(bool show);
    void SetButtons(bool interactable);
    void SetPhoneColor(Color newColor);
    void VibratePhone();
    void PlaceAt(SceneObject& placeholder);
    void Dress(const NuvDialogActor& rightActor, const NuvDialogActor& leftActor);
    void ClearChat();
    void FollowPlaceholder();
    void StepDots();

    void DecideNextMessage();
    Routine AddNewMessage(Message message);
    Routine ScheduleNextMessage(float responseTime, Message message);
    Routine SlideIn();
    void MakeBubble(Message message);
    void PoseBubbles(float progress);
    void PassTurn();
    void AnswerQuack();
    bool IsPause(const NuvDialogItem& line) const;

    std::vector<NuvDialogItem> _lines;
    std::size_t _currentBlockIndex = 0; ///< Of the next line.
    Ref<NuvDialogActor> _currentLeftActor;
    EventList _OnCloseEvent;
    float _quackBackChance = 0.33f;

    Ref<SceneObject> _canvasTargetTransform;
    SpringVector3 _phonePosSpring{60, 0.2f};
    Vector3 _startScale = Vec3::ONE;
    Vector3 _scaleVsPlaceholderMagnitude = Vec3::ONE;
    RoutineHandle _windowEase, _closeButtonEase, _typingEase;

    Vector3 _topPosition{}, _bottomPosition{};
    Ref<CanvasGroup> _top, _bottom, _incoming; ///< The bubbles on the screen; any may be empty.

    bool _isOpen = true; ///< Until it starts.
    bool _addingNewMsg = false;
    bool _isTyping = false;
    bool _showingCloseButton = false;
    float _typingTextTimer = 0;
    int _numDots = 0;
};
