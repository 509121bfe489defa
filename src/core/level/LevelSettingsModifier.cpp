/*
 * Hands its ambience and music to the music manager when Do is called, leaving alone a track whose
 * flag is off.
 */
#include "core/level/LevelSettingsModifier.h"

#include "core/RM.h"
#include "platform/scene/Register.h"
#include "presentation/sound/MusicManager.h"

REGISTER_COMPONENT(LevelSettingsModifier, FIELDS(setAmbientTrack, ambient, setMusicTrack, music), OPERATIONS(Do));

void LevelSettingsModifier::Do() {
    if (setAmbientTrack) {
        RM::musicManager->SetAmbient(ambient);
        Log::Info("setting ambient track");
    }
    if (setMusicTrack)
        RM::musicManager->SetMusic(music);
}
