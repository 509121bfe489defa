/*
 * Stores one fade and works out its colour from the clock when asked, so nothing has to run each
 * frame.
 */
#include "platform/render/effects/ColorOverlay.h"

#include "platform/base/Time.h"
#include "platform/render/PerScene.h"

namespace {

struct OverlayFade {
    Color from = Color::CLEAR, to = Color::CLEAR;
    double began = 0;
    float seconds = 0;
};

} // namespace

void ColorOverlay::Set(Color color) {
    // A fade of 0 seconds counts as over, so `Current` gives `to` and does not divide by 0.
    PerScene<OverlayFade>() = {color, color};
}

void ColorOverlay::FadeTo(Color color, float seconds) {
    // Starting from `Current()` lets a fade take over from an unfinished one without a jump.
    PerScene<OverlayFade>() = {Current(), color, Time::PreciseNow(), seconds};
}

void ColorOverlay::Flash(Color color, float seconds) {
    Set(color);
    FadeTo(color.WithAlpha(0), seconds);
}

Color ColorOverlay::Current() {
    const OverlayFade& fade = PerScene<OverlayFade>();
    const auto elapsed = static_cast<float>(Time::PreciseNow() - fade.began);
    return elapsed >= fade.seconds ? fade.to : Lerp(fade.from, fade.to, elapsed / fade.seconds);
}
