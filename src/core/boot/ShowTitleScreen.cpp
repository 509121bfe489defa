/*
 * Picks a screen, its music and its event from the saved progress, switches the other screens off,
 * and opens the menu one frame later.
 */
#include "core/boot/ShowTitleScreen.h"

#include "core/RM.h"
#include "core/save/DataManager.h"
#include "interface/title/NuvTitleScreen.h"
#include "platform/scene/Register.h"
#include "presentation/sound/MusicManager.h"

REGISTER_COMPONENT(ShowTitleScreen,
                   FIELDS(defaultMusic, defaultTitleScreen, defaultEvent, gameCompleteMusic, gameCompleteTitleScreen,
                          gameCompleteEvent, gameRestartMusic, gameRestartTitleScreen, gameRestartEvent));

void ShowTitleScreen::OnStart() {
    // Completion is tested first, so `showBeachTitlescreen` matters only for a finished game.
    if (!DataManager::GetGameComplete())
        Show(defaultTitleScreen, defaultMusic, defaultEvent);
    else if (DataManager::showBeachTitlescreen())
        Show(gameCompleteTitleScreen, gameCompleteMusic, gameCompleteEvent);
    else
        Show(gameRestartTitleScreen, gameRestartMusic, gameRestartEvent);
    RM::musicManager->StartMusic();
    StartRoutine(OpenMenuRoutine());
}

void ShowTitleScreen::Show(Ref<SceneObject> chosen, MusicTrack music, const EventList& event) {
    // Comparing each field with the chosen screen, instead of hiding all and then showing one,
    // lets two fields name the same object and still leaves it on.
    for (const Ref<SceneObject> screen : {defaultTitleScreen, gameCompleteTitleScreen, gameRestartTitleScreen})
        if (screen)
            screen->SetActive(screen == chosen);
    RM::musicManager->SetMusic(music);
    event.Invoke();
}

// `RM::titleScreen` must be filled by the time the one-frame wait is over.
Routine ShowTitleScreen::OpenMenuRoutine() {
    co_await NextFrame();
    RM::titleScreen->SetTitleScreen(true);
}
