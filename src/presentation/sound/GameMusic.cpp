/*
 * One component starts its track shortly after its scene begins; the other removes an object by
 * name and keeps its own across scenes.
 */
#include "presentation/sound/GameMusic.h"

#include "platform/audio/Audio.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"
#include "presentation/sound/MusicManager.h"

REGISTER_COMPONENT(GameMusic, FIELDS(audioTrackName), OPERATIONS(PlayMusic));
REGISTER_COMPONENT(MenuMusic);

void GameMusic::OnStart() {
    constexpr float START_DELAY = 0.01f;
    CallAfter("PlayMusic", START_DELAY);
}

void GameMusic::PlayMusic() {
    const std::string cue = MusicManager::CueOf(audioTrackName);
    // The cue is looked up first, so a track without one is logged and leaves the music as it was.
    if (Audio::FindCue(cue))
        Audio::PlayMusic(cue);
    else
        Log::Info("Invalid or no music name specified: {}", cue);
}

void MenuMusic::OnCreate() {
    if (const Ref<SceneObject> gameMusic = World::Find("GameMusic"))
        gameMusic->Destroy();
    Owner().KeepAcrossScenes();
}
