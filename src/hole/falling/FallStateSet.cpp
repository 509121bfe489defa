/*
 * Keeps track of which members have been swallowed and, once none holds the set back, moves the
 * camera, fires the events and changes the music. TryCollect leads to CheckComplete and that to
 * Complete, which can also be called directly.
 */
#include "hole/falling/FallStateSet.h"

#include "core/RM.h"
#include "hole/FallState.h"
#include "platform/scene/Register.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/sound/MusicManager.h"

REGISTER_RECORD(FallStateSet, FIELDS(setName, fallStates, goToCamera, onlyCompleteOnce, musicActionOnComplete,
                                     newMusicTrack, eventOnComplete));

FallStateSet::FallStateSet() : newMusicTrack(MusicTrack::none) {}

void FallStateSet::TryCollect(Ref<FallState> fallState) {
    if (std::ranges::find(fallStates, fallState) == fallStates.end())
        return;
    _collected.insert(fallState);
    CheckComplete();
}

void FallStateSet::CheckComplete() {
    // A member that is destroyed or collected does not hold the set back, nor does an inactive one
    // unless it must be active. With one member collected, one destroyed and one merely inactive,
    // the set completes. An empty list completes as well.
    const auto holdsBack = [this](Ref<FallState> member) {
        return member && !_collected.contains(member) && (member->Owner().IsActive() || member->mustBeActiveInSet);
    };
    if (std::ranges::none_of(fallStates, holdsBack))
        Complete();
}

void FallStateSet::Complete() {
    // The flag is set on the first call; later calls go through just when the set may complete
    // repeatedly.
    if (std::exchange(completed, true) && onlyCompleteOnce)
        return;
    if (goToCamera >= 0)
        RM::cameraManager->GoToCamera(goToCamera);
    eventOnComplete.Invoke();
    ChangeMusic();
}

void FallStateSet::ChangeMusic() {
    if (musicActionOnComplete == MusicAction::SetTrack) {
        RM::musicManager->SetMusic(newMusicTrack);
    } else if (musicActionOnComplete == MusicAction::StopMusic) {
        RM::musicManager->StopMusic();
    } else if (musicActionOnComplete == MusicAction::StartMusic) {
        if (newMusicTrack != MusicTrack::none)
            RM::musicManager->SetMusic(newMusicTrack);
        RM::musicManager->StartMusic();
        // Cleared so that a set that completes again does not start the music a second time.
        musicActionOnComplete = MusicAction::None;
    }
}

void FallStateSet::DebugComplete() {
    for (const Ref<FallState> member : fallStates) {
        member->SetInHole(true);
        member->OnCollected();
        // Switched off last, after the member has handled its own collection.
        member->Owner().SetActive(false);
    }
}
