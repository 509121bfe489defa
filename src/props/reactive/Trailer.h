#pragma once

#include "core/motion/SpringFloat.h"
#include "platform/scene/Component.h"

/// A home whose owner looks out of the roof hatch, and ducks when the hole comes near.
class Trailer final : public Component {
public:
    Ref<SceneObject> hatch;
    float hatchOpenRot = 30; ///< Degrees about its x axis.
    SpringFloat rotSpring;   ///< 0 shut, 1 open.
    Ref<SceneObject> character;
    Ref<SceneObject> characterBottomPos, characterTopPos;
    float distFromHole = 2; ///< The hatch shuts while the hole is nearer than this, in units.

    void SetOpen(bool isOpen);
    /// Shuts it for good.
    void OnCatchFire() { _forceStayClosed = true; }

private:
    void OnUpdate() override;

    bool _forceStayClosed = false;
    bool _lastOpen = true;
};
