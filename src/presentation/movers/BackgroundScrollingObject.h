#pragma once

#include "platform/scene/Component.h"

/// Drifts its object along the world's x, and sends it round again when it gets too far.
class BackgroundScrollingObject final : public Component {
public:
    float scrollSpeed = 0;   ///< Units a second, along the world's x.
    float resetOnXValue = 0; ///< Beyond this it returns to where it was placed.
    float startOffset = 0;   ///< A head start, for the first pass only.

private:
    void OnCreate() override;
    void OnUpdate() override;

    float _startPosition = 0;
};
