#pragma once

#include "platform/scene/Component.h"

#include <string>
#include <vector>

class FallState;

/// A display case whose bars stay put until the scene breaks it; then they fly apart and what was on show is free.
class DisplayCage final : public Component {
public:
    Ref<FallState> heldFallState;
    Ref<SceneObject> barsHolder; ///< The bars are the swallowables within it.
    float barExplosionForce = 3;
    std::string barBreakSound = "Metal Break"; ///< Empty for none.

    void BreakCage();
    bool GetBroken() const { return _broken; }

private:
    std::vector<Ref<FallState>> _bars;
    bool _broken = false;

    void OnStart() override;
};
