#pragma once

#include "platform/scene/Component.h"

/// The anchor on the hole that carries the launch gear.
class HoleShake final : public Component {
private:
    void OnStart() override;
};
