#pragma once

#include "platform/audio/CueName.h"
#include "platform/scene/Component.h"

class ButtonDeluxe;
class Renderer;
class StyledText;

/// The one modal question box. Texts are terms or literal texts, and any action may be empty. An answer closes the
/// box after its action has run, so a follow-up question has to wait for a later frame.
class NuvPopup final : public Component {
public:
    using Action = std::function<void()>;

    Ref<SceneObject> windowHolder;
    CueName openSound, closeSound, noSound;
    Ref<Renderer> bg; ///< The backdrop. Its material's "_Cutoff" runs from 0 (invisible) to 1.
    Ref<StyledText> textHeader, textDescription;
    Ref<ButtonDeluxe> buttonYes, buttonYes2, buttonNo;

    void StartPopup(std::string title, std::string description, std::string textYes, Action yesAction);
    void StartPopup(std::string title, std::string description, std::string textYes, std::string textNo,
                    Action yesAction, Action noAction);
    /// An empty `textYes2` or `textNo` hides that button.
    void StartPopup(std::string title, std::string description, std::string textYes, std::string textYes2,
                    std::string textNo, Action yesAction, Action yes2Action, Action noAction);

    /// False from the moment of an answer, while the window is still closing.
    bool GetIsShowing() const { return _showing; }
    /// Closes at once, and runs no action.
    void ResetPopup();
    void SetPopup(bool show, bool animate);

    void OnPressYesButton();
    void OnPressYes2Button();
    void OnPressNoButton();

private:
    void OnStart() override;
    void OnUpdate() override;
    void Answer(Action action);
    void AnimateWindow(bool show);
    void SetBG(bool show, bool animate);
    void SetBGAmount(float t);
    Routine BGRoutine(bool show);

    Action _currentYesAction, _currentYes2Action, _currentNoAction;
    RoutineHandle _windowScaleEase, _BGRoutine;
    float _bgAmount = 0;
    bool _showing = false;
};
