#pragma once

#include "platform/scene/Component.h"

/// A shaker or jug that tips into the hole when that is under it.
class SoupTrigger final : public Component {
public:
    enum class SoupTriggerType { salt, pepper, broth, bad };

    SoupTriggerType type = SoupTriggerType::salt;

    void SetContents(bool state);
    void Dump();
    void ResetTimer();
};
