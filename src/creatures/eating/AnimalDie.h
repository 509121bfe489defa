#pragma once

#include "platform/scene/Component.h"

/// Adding this to a creature turns it into a plain prop.
class AnimalDie final : public Component {
    void OnStart() override;
};
