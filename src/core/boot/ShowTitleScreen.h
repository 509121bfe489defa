#pragma once

#include "platform/scene/Component.h"
#include "presentation/sound/MusicTrack.h"

/// Chooses one of three title scenes by the player's progress, then opens the title menu.
class ShowTitleScreen final : public Component {
public:
    // The story is unfinished.
    MusicTrack defaultMusic{};
    Ref<SceneObject> defaultTitleScreen;
    EventList defaultEvent;

    // It was finished in this run.
    MusicTrack gameCompleteMusic{};
    Ref<SceneObject> gameCompleteTitleScreen;
    EventList gameCompleteEvent;

    // It was finished in an earlier one.
    MusicTrack gameRestartMusic{};
    Ref<SceneObject> gameRestartTitleScreen;
    EventList gameRestartEvent;

private:
    void OnStart() override;

    void Show(Ref<SceneObject> chosen, MusicTrack music, const EventList& event);
    Routine OpenMenuRoutine();
};
