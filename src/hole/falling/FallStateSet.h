#pragma once

#include "platform/scene/EventList.h"

#include <set>
#include <string>
#include <vector>

class FallState;
enum class MusicAction;
enum class MusicTrack;

/// A group of swallowables that moves the level on once all of them are in the hole.
class FallStateSet {
public:
    FallStateSet();

    std::string setName = "New FSS";
    std::vector<Ref<FallState>> fallStates;
    int goToCamera = 0; ///< The shot to go to on completion; negative for none.
    bool onlyCompleteOnce = true;
    MusicAction musicActionOnComplete{};
    MusicTrack newMusicTrack;
    EventList eventOnComplete;

    bool completed = false;

    void Setup() { _collected.clear(); }
    void TryCollect(Ref<FallState> fallState);
    /// Does not undo a completion.
    void TryRemove(Ref<FallState> fallState) { _collected.erase(fallState); }
    void CheckComplete();
    void Complete();
    /// Swallows every member.
    void DebugComplete();

private:
    void ChangeMusic();

    std::set<Ref<FallState>> _collected;
};
