#pragma once

#include "platform/scene/Component.h"

/// The ranger's danger meter: it rises with every alarm, sinks by itself, and breaks down when it runs over.
class RangerRadio final : public Component {
public:
    int dangerLevel = 1, minDangerLevel = 0, maxDangerLevel = 10;
    float deescalationTime = 1;         ///< Seconds for each level down.
    float escalationTime = 0.2f;        ///< Seconds for each level up.
    float freezeAfterDangerTime = 0.5f; ///< Seconds.

    void OnDangerEvent(int dangerPoints);
    void OnExceedMaxDangerLevel();
    void SetDangerLevelSign(int level);
};
