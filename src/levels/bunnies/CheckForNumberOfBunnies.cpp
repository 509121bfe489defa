/*
 * Keeps two tallies that do not affect each other: sets cleared, found by polling the heights of
 * their bunnies, and bunnies held, moved up and down by outside calls.
 */
#include "levels/bunnies/CheckForNumberOfBunnies.h"

#include "platform/scene/Register.h"

REGISTER_RECORD(BunnySet, FIELDS(bunnies, kidBunnyYield));
REGISTER_COMPONENT(CheckForNumberOfBunnies,
                   FIELDS(bunnySets, kidBunnies, behavior, numBunniesToStartSequence, onCompleteEvent),
                   OPERATIONS(SetWaitForCutscene));

namespace {

constexpr float SWALLOWED_HEIGHT = -4, PARKED_HEIGHT = 900;

// A missing bunny is gone, and so is one at -4 or lower or at 900 or higher; one at -3.9 still
// counts as present.
bool IsGone(Ref<SceneObject> bunny) {
    return !bunny || bunny->Position().y <= SWALLOWED_HEIGHT || bunny->Position().y >= PARKED_HEIGHT;
}

} // namespace

void CheckForNumberOfBunnies::OnStart() {
    StartRoutine(HideKidsRoutine());
}

Routine CheckForNumberOfBunnies::HideKidsRoutine() {
    // By then they have started, and are ready to be swallowed the moment that they are born.
    co_await EndOfFrame();
    for (const Ref<SceneObject> kid : kidBunnies)
        kid->SetActive(false);
}

void CheckForNumberOfBunnies::OnUpdate() {
    // At most one set is cleared a frame, and a later set emptied early waits its turn. An empty
    // set clears at once. The size check comes first, since the index ends one past the last set.
    if (_currentBunnySet < std::ssize(bunnySets) && std::ranges::all_of(bunnySets[_currentBunnySet].bunnies, IsGone)) {
        Log::Info("collected bunnies");
        ++_currentBunnySet;
    }
}

void CheckForNumberOfBunnies::OnCollectBunny() {
    Log::Often("Collected bunny");
    ++_numBunniesCollected;
}

void CheckForNumberOfBunnies::OnRemoveBunny() {
    Log::Often("Removed bunny");
    --_numBunniesCollected;
}

const BunnySet* CheckForNumberOfBunnies::GetCurrentBunnySet() const {
    return _currentBunnySet > 0 ? &bunnySets[GetCurrentBunnySetIndex()] : nullptr;
}
