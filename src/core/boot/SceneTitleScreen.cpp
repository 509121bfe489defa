/*
 * Blanks the prompt, waits, shows it again, then polls for a press each frame before it hands the
 * chosen scene to the scene manager. The whole sequence is one routine started from `OnStart`.
 */
#include "core/boot/SceneTitleScreen.h"

#include "core/Globals.h"
#include "core/RM.h"
#include "core/flow/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/scene/Register.h"
#include "platform/text/StyledText.h"

REGISTER_COMPONENT(SceneTitleScreen, FIELDS(startText, delayBeforeInput, sceneToGoTo, sceneToGoToInFestivalMode));

namespace {

constexpr float PAUSE_AFTER_PRESS = 0.1f;

bool WasAnyButtonPressed() {
    return Input::ActiveGamepad().AnyButtonWasPressed() || Input::Pointer().WasPressed() ||
           Input::Mouse(MouseButton::Right).WasPressed();
}

} // namespace

Routine SceneTitleScreen::PromptRoutine() {
    // The text has to be saved first, because the label itself is blanked during the wait.
    const std::string startTextString = startText->text;
    if (Globals::festivalMode)
        sceneToGoTo = sceneToGoToInFestivalMode;

    startText->SetText("");
    co_await NextFrame();
    co_await Seconds(delayBeforeInput);
    startText->SetText(startTextString);

    // Presses during the delay are not looked at. While `debugMode` is on, the prompt stays and no
    // press leaves it.
    while (Globals::debugMode || !WasAnyButtonPressed())
        co_await NextFrame();
    startText->SetText("");
    co_await Seconds(PAUSE_AFTER_PRESS);
    RM::sceneManager->nextLevel = sceneToGoTo;
    RM::sceneManager->OnPlayQueuedLevel();
}
