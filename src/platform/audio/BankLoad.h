#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

class ClipBuffer;
class CueIndex;
class SoundOutput;

/// Gets every cue ready before it is first played: reads its text, and has the output render its short clips on a
/// thread of the output's own. It keeps to a schedule of the game's clock, so that it ends on the same frame with or
/// without an output, however busy the machine is: a clip that the thread has yet to finish when it falls due is
/// finished on the main thread.
class BankLoad {
public:
    /// Does nothing if it has begun already.
    void Begin(const CueIndex& index);
    /// Once a frame, with that frame's unscaled time.
    void Advance(float seconds, CueIndex& index, SoundOutput* output);

    bool IsDone() const { return _isBegun && _next == _names.size() && _clock >= _lastDue; }

private:
    struct Due {
        float time;
        std::shared_ptr<ClipBuffer> buffer;
    };

    void ReadWithinBudget(CueIndex& index, SoundOutput* output);
    void FinishWhatIsDue();

    bool _isBegun = false;
    std::vector<std::string> _names;
    size_t _next = 0;
    float _clock = 0;  ///< Seconds since it began.
    float _budget = 0; ///< Seconds of sound that it may yet hand to the output.
    float _lastDue = 0;
    std::deque<Due> _due; ///< Soonest first.
};
