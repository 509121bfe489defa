/*
 * Runs the title menu: it publishes itself through RM, decides which buttons exist for the current
 * mode and save, and turns each press into a scene change, a popup or another window.
 * SetTitleScreen is the way in, and each showing recomputes the buttons from DataManager. A button
 * is governed twice: UpdateButtons switches its object on or off, while SetAllButtonsActive
 * shrinks or restores the ones that are running. Continue shuts them all down before it asks for a
 * scene, and RecoverRoutine brings them back if the title is still up after loading.
 */
#include "interface/title/NuvTitleScreen.h"

#include "core/Globals.h"
#include "core/RM.h"
#include "core/deliveries/NuvDelivery.h"
#include "core/flow/SceneManager.h"
#include "core/save/DataManager.h"
#include "core/util/Utils.h"
#include "dialogue/script/NuvDialogBlock.h"
#include "interface/encyclopedia/NuvInventoryManager.h"
#include "interface/levelselect/NuvLevelSelect.h"
#include "interface/pause/NuvOptionsMenu.h"
#include "interface/widgets/ButtonDeluxe.h"
#include "interface/windows/NuvPopup.h"
#include "platform/input/Input.h"
#include "platform/scene/Register.h"
#include "platform/scene/Scenes.h"

REGISTER_COMPONENT(NuvTitleScreen,
                   FIELDS(newGameDelivery, buttonQuit, buttonNewGame, buttonContinue, buttonOptions, buttonLevelSelect,
                          buttonCredits, buttonEncyclopedia, titleScreenHolder, rightSideHolder),
                   OPERATIONS(SetTitleScreen, ActivateAllButtons, DeactivateAllButtons, OnPressButtonContinue,
                              OnPressButtonNewGame, OnConfirmedNewGame, OnPressButtonOptions, OnPressButtonLevelSelect,
                              OnPressButtonCredits, OnPressButtonEncyclopedia, OnPressButtonQuit, EscButtonController));

void NuvTitleScreen::OnStart() {
    RM::titleScreen = this;
    // The mode has to be settled before the first UpdateButtons, which reads it.
    if (Globals::festivalMode)
        _currentMode = Mode::Festival;
    UpdateButtons();
    Scenes::Loaded().Subscribe(*this, [this](auto&&...) { SetTitleScreen(false); });
    SetTitleScreen(false);
}

void NuvTitleScreen::SetTitleScreen(bool visible) {
    titleScreenHolder->SetActive(visible);
    rightSideHolder->SetActive(visible);
    if (!visible)
        return;
    Log::Info("Tittle screen is visible");
    // Must follow the two SetActive calls above: in Normal mode it switches the right side off
    // again while the game is incomplete. It also comes before ActivateAllButtons, which passes
    // over buttons that are not running.
    UpdateButtons();
    ActivateAllButtons();
    (buttonContinue->Owner().IsActive() ? buttonContinue : buttonNewGame)->Offer();
    if (DataManager::GetGameComplete() && !DataManager::GetNewItemsPopupShown())
        StartRoutine(NewItemsRoutine());
}

void NuvTitleScreen::UpdateButtons() {
    const bool normal = _currentMode == Mode::Normal;
    buttonQuit->Owner().SetActive(false);
    buttonNewGame->Owner().SetActive(true);
    buttonOptions->Owner().SetActive(normal);
    // Delivery 0 counts as no progress, so Continue is absent and SetTitleScreen offers New Game
    // instead. At delivery 3 Continue appears, though not in Festival mode.
    buttonContinue->Owner().SetActive(normal && DataManager::GetCurrentDelivery() > 0);
    if (!normal)
        return;
    const bool complete = DataManager::GetGameComplete();
    for (const Ref<ButtonDeluxe> button : {buttonLevelSelect, buttonCredits, buttonEncyclopedia})
        button->Owner().SetActive(complete);
    rightSideHolder->SetActive(complete);
}

// Works through each button's scale and collider, not its object, so it never brings back a button
// that UpdateButtons has switched off.
void NuvTitleScreen::SetAllButtonsActive(bool active) {
    for (const Ref<ButtonDeluxe> button : {buttonQuit, buttonOptions, buttonContinue, buttonNewGame, buttonLevelSelect,
                                           buttonCredits, buttonEncyclopedia})
        if (button->IsRunning())
            button->SetButtonActive(active, true);
}

// The flag is stored only after the popup has been started, so a routine stopped during the two
// frames of waiting leaves the announcement for a later showing.
Routine NuvTitleScreen::NewItemsRoutine() {
    co_await NextFrame();
    co_await NextFrame();
    RM::nuvpopup->StartPopup(
        Utils::GetLoc("Menus/NEWITEMS_POPUP_TITLE"), Utils::GetLoc("Menus/NEWITEMS_POPUP_DESC"),
        Utils::GetLoc("Menus/YES"), Utils::GetLoc("Menus/NO"),
        [self = Ref(this)] { self->OnPressButtonEncyclopedia(); }, [] { Log::Info("Skipped Trash"); });
    DataManager::SetNewItemsPopupShown(1);
}

void NuvTitleScreen::OnPressButtonContinue() {
    // Comes before the load request so that no second press lands while the scene is loading.
    DeactivateAllButtons();
    Log::Info("Pressed Continue");
    const NuvDelivery& delivery = *DataManager::GetCurrentDeliveryData();
    RM::sceneManager->Play(delivery.messageBeforePlay ? "underground" : delivery.scene);
    // Started after Play, because the routine's loop ends as soon as no load is in progress.
    StartRoutine(RecoverRoutine());
}

/// A scene that cannot be loaded gives the title back, and its buttons must work again.
Routine NuvTitleScreen::RecoverRoutine() {
    while (RM::sceneManager->GetIsLoadingScene())
        co_await NextFrame();
    // A load that succeeds hides the title through the Loaded subscription, so an active holder
    // here means that the menu is still in use.
    if (titleScreenHolder->IsActive())
        ActivateAllButtons();
}

void NuvTitleScreen::OnPressButtonNewGame() {
    Log::Info("Pressed New Game");
    // With no progress to overwrite, or in Festival mode, the question is skipped and the new game
    // starts directly.
    if (DataManager::GetCurrentDelivery() <= 0 || _currentMode == Mode::Festival)
        return OnConfirmedNewGame();
    RM::nuvpopup->StartPopup("Menus/TITLESCREEN_NEWGAME", "Menus/TITLESCREEN_OVERWRITESAVE", "Menus/OKAY", "Menus/NO",
                             [self = Ref(this)] { self->OnConfirmedNewGame(); }, {});
}

void NuvTitleScreen::OnConfirmedNewGame() {
    // The loader would ignore the request, and the progress would be lost for nothing.
    if (RM::sceneManager->GetIsLoadingScene())
        return;
    const Ref<NuvDelivery> first = newGameDelivery ? newGameDelivery : DataManager::GetDeliveryData(0);
    DataManager::SetHasSeenGameOverCutscene(0);
    // The saved progress is replaced here, before the scene is requested, so whatever reads the
    // current delivery afterwards finds the new one.
    DataManager::SetCurrentDelivery(first);
    RM::sceneManager->Play(first->scene);
}

void NuvTitleScreen::OnPressButtonOptions() {
    Log::Info("Pressed Options");
    RM::pauseMenu->PauseGame();
    RM::pauseMenu->SetState(NuvOptionsMenu::State::Options, false);
}

void NuvTitleScreen::OnPressButtonLevelSelect() {
    RM::nuvLevelSelect->SetLevelSelectWindow(true, true);
}

void NuvTitleScreen::OnPressButtonCredits() {
    RM::sceneManager->Play("scn_credits");
}

void NuvTitleScreen::OnPressButtonEncyclopedia() {
    RM::pauseMenu->PauseGame();
    RM::nuvInventoryManager->SetInventoryWindow(true, false, true);
}

void NuvTitleScreen::OnPressButtonQuit() {
    Log::Info("Pressed Quit");
    RM::nuvpopup->StartPopup("Menus/QUIT_MESSAGE", "Menus/QUIT_CONFIRM", "Menus/QUIT", "Menus/CANCEL", {}, {});
}

void NuvTitleScreen::EscButtonController() {
    // Runs on every call, ahead of the key check, so the pause button is hidden on the title
    // whether or not Escape is pressed.
    if (NuvOptionsMenu::IsOnTitleScreen())
        RM::pauseMenu->pauseHUDButton->SetActive(false);
    if (!Input::Key(KeyCode::Escape).WasPressed())
        return;
    Log::Info("pressed escape");
    if (RM::nuvpopup->GetIsShowing())
        RM::nuvpopup->ResetPopup();
}
