#include "platform/base/Time.h"

#include <algorithm>

namespace {

/// Keeps rounding from putting off a step that is due exactly at the end of a frame.
constexpr double SLACK = 1e-6;

} // namespace

Time::Clocks Time::_clocks;

float Time::StepFraction() {
    return std::clamp(static_cast<float>((_clocks.now - _clocks.steppedTo) / STEP), 0.0f, 1.0f);
}

void Time::BeginFrame(float seconds) {
    _clocks.realDelta = std::max(seconds, 0.0f);
    _clocks.unscaledDelta = std::min(_clocks.realDelta, LONGEST_FRAME);
    _clocks.delta = _clocks.unscaledDelta * _clocks.scale;
    _clocks.unscaledNow += _clocks.unscaledDelta;
    _clocks.now += _clocks.delta;
    ++_clocks.frame;
}

bool Time::BeginStep() {
    if (_clocks.scale == 0 || _clocks.steppedTo + STEP > _clocks.now + SLACK)
        return false;
    _clocks.steppedTo += STEP;
    ++_clocks.steps;
    _clocks.inStep = true;
    return true;
}
