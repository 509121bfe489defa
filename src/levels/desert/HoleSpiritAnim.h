#pragma once

#include "platform/scene/Component.h"

/// A spirit that pops up, with the clip "popup", and is gone a little later.
class HoleSpiritAnim final : public Component {
public:
    float timeBeforeAnimation = 1; ///< Seconds from its start.
    float timeBeforeDestroy = 6;   ///< Likewise.

    void PlayAnimation();
    void Destroy() { Owner().Destroy(); }

private:
    void OnStart() override;
};
