#pragma once

#include "platform/scene/Component.h"

class BunniesManager;
class CheckForNumberOfBunnies;

/// Bunnies multiply in the hole: a wave of breeding for each set that the player clears, and then they all burst out.
/// `HoleContents` adds it beside itself when the first two meet.
class BunnySequence final : public Component {
public:
    void Begin();

private:
    Routine AddBunnies();
    Routine WaveRoutine(int setIndex);
    Routine InterludeRoutine(int setIndex);
    Routine CutsceneRoutine();
    Routine BurstRoutine();

    bool IsAtHeadquarters() const;
    int SetCount() const;
    void PlayBand(int setIndex) const;
    void Swell() const;
    void ReleaseKid();

    Ref<CheckForNumberOfBunnies> _counter;
    Ref<BunniesManager> _manager;
    std::size_t _numBunnies = 0; ///< Kids released so far.
};
