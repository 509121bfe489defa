#pragma once

#include "platform/scene/Component.h"

class ButtonDeluxe;
class NuvDelivery;

/// The title menu. It hides on every scene load, and the title scene shows it again.
class NuvTitleScreen final : public Component {
public:
    enum class Mode { Normal, Festival };

    Ref<NuvDelivery> newGameDelivery; ///< The first of the list, unless given.
    Ref<ButtonDeluxe> buttonQuit, buttonNewGame, buttonContinue, buttonOptions;
    Ref<ButtonDeluxe> buttonLevelSelect, buttonCredits, buttonEncyclopedia;
    Ref<SceneObject> titleScreenHolder;
    Ref<SceneObject> rightSideHolder; ///< Shown once the game is complete.

    void SetTitleScreen(bool visible);
    void UpdateButtons();
    void ActivateAllButtons() { SetAllButtonsActive(true); }
    void DeactivateAllButtons() { SetAllButtonsActive(false); }

    void OnPressButtonContinue();
    void OnPressButtonNewGame();
    void OnConfirmedNewGame();
    void OnPressButtonOptions();
    void OnPressButtonLevelSelect();
    void OnPressButtonCredits();
    void OnPressButtonEncyclopedia();
    void OnPressButtonQuit();
    void EscButtonController();

private:
    void OnStart() override;
    void SetAllButtonsActive(bool active);
    Routine NewItemsRoutine();
    Routine RecoverRoutine();

    Mode _currentMode = Mode::Normal;
};
