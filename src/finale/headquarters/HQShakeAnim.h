#pragma once

#include "platform/scene/Component.h"

/// The sounds of an earthquake animation, called by its events.
class HQShakeAnim final : public Component {
public:
    void OnJumpStart();
    void OnJumpEnd();
    void OnShake();
    void OnShakeEnd();
    void OnReveal();
};
