#pragma once

#include "platform/scene/Component.h"

/// Adding this to a swallowable sets it alight.
class Burning final : public Component {
public:
    float lifetime = 1.5f; ///< Seconds until it has burned.
};
