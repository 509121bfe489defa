#pragma once

#include "platform/scene/Component.h"

/// A figure that slides into the title scene along x, stays a moment, and comes back much later.
class TitleFigureEnter final : public Component {
public:
    float moveX = 6;             ///< World x to slide to.
    float time = 4;              ///< Seconds that a slide takes.
    float timeBeforeSlideIn = 8; ///< Seconds, the first time.
    float timeBeforeReset = 4;   ///< Seconds from sliding in to sliding out.

    void SlideIn();
    void SlideOut();

private:
    void OnCreate() override;
    void OnStart() override;
    void SlideTo(float x);

    float startX = 0;
};
