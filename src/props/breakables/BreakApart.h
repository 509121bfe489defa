#pragma once

#include "platform/scene/Component.h"

/// Splits into two smaller copies of itself at a touch, again and again, until the pieces crumble away.
class BreakApart final : public Component {
public:
    std::string breakerTag;
    float settleTimerMax = 2; ///< Seconds before a new piece can break.

    void Break();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    float _settleTimer = 0;
    bool _broken = false;
};
