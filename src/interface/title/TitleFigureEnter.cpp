/*
 * Moves its owner back and forth along x for as long as it lives, each slide scheduling the
 * opposite one by method name.
 */
#include "interface/title/TitleFigureEnter.h"

#include "platform/animation/Tween.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(TitleFigureEnter, FIELDS(moveX, time, timeBeforeSlideIn, timeBeforeReset),
                   OPERATIONS(SlideIn, SlideOut));

namespace {

/// It is away this many times as long as it stays.
constexpr float ABSENCE_FACTOR = 10;

} // namespace

void TitleFigureEnter::OnCreate() {
    startX = Owner().Position().x;
}

void TitleFigureEnter::OnStart() {
    CallAfter("SlideIn", timeBeforeSlideIn);
}

void TitleFigureEnter::SlideIn() {
    SlideTo(moveX);
    CallAfter("SlideOut", timeBeforeReset);
}

void TitleFigureEnter::SlideOut() {
    SlideTo(startX);
    // With the defaults it slides in at 8 seconds, out at 12, and in again 40 seconds later, at
    // 52.
    CallAfter("SlideIn", timeBeforeReset * ABSENCE_FACTOR);
}

void TitleFigureEnter::SlideTo(float x) {
    // Y and z are placeholders, since the tween touches x only.
    Tween::MoveTo(Owner(), {x, 0, 0}, time).Only(TweenAxes::X).Eased(EaseType::EaseOutCubic);
}
