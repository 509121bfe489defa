#include "platform/audio/BankLoad.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/CueIndex.h"
#include "platform/audio/output/ClipBuffer.h"
#include "platform/audio/output/SoundOutput.h"

#include <utility>

namespace {

/// Seconds of sound handed to the output for each second of the game. Its thread renders the game's effects at about
/// 80 times their length on one core, so it keeps ahead of this, and the whole bank takes some four seconds.
constexpr float RENDERED_SECONDS_PER_SECOND = 60;
/// How long the output's thread has for a clip before the main thread takes it over.
constexpr float GRACE_SECONDS = 0.5f;

} // namespace

void BankLoad::Begin(const CueIndex& index) {
    if (!std::exchange(_isBegun, true))
        _names = index.Names();
}

void BankLoad::Advance(float seconds, CueIndex& index, SoundOutput* output) {
    if (!_isBegun || IsDone())
        return;
    _clock += seconds;
    _budget += seconds * RENDERED_SECONDS_PER_SECOND;
    ReadWithinBudget(index, output);
    FinishWhatIsDue();
}

void BankLoad::ReadWithinBudget(CueIndex& index, SoundOutput* output) {
    while (_budget > 0 && _next < _names.size()) {
        const Cue* cue = index.Find(_names[_next++]);
        if (!cue)
            continue;
        for (const auto& clip : cue->variants) {
            if (ClipCache::IsLong(*clip))
                continue; // Rendered when first played, as only a few of them are kept.
            _budget -= clip->Duration();
            _lastDue = _clock + GRACE_SECONDS;
            if (output)
                _due.push_back({_lastDue, output->RenderAhead(*clip)});
        }
    }
}

void BankLoad::FinishWhatIsDue() {
    for (; !_due.empty() && _due.front().time <= _clock; _due.pop_front())
        _due.front().buffer->Fill();
}
