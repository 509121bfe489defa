/*
 * Queues a scene and a transition text on the first press, then changes the level at once or after
 * a delay.
 */
#include "core/buttons/ButtonLevel.h"

#include "core/RM.h"
#include "core/flow/SceneManager.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(ButtonLevel, BASE(Button), FIELDS(levelOverride, completeLevelOnDo, delay, textTransitionContent),
                   OPERATIONS(DoLevelChange));

void ButtonLevel::Do() {
    // The flag is not cleared again, so a second press during the delay cannot schedule another
    // change.
    if (std::exchange(doing, true))
        return;
    // `completeLevelOnDo` wins over `levelOverride`, which is then ignored.
    if (!completeLevelOnDo && !levelOverride.empty())
        RM::sceneManager->OnQueueLevel(levelOverride);
    RM::sceneManager->QueueTextTransition(textTransitionContent);
    if (delay > 0)
        CallAfter("DoLevelChange", delay);
    else
        DoLevelChange();
}

void ButtonLevel::DoLevelChange() {
    if (completeLevelOnDo)
        RM::sceneManager->OnLevelComplete(true);
    else
        RM::sceneManager->OnPlayQueuedLevel();
}
