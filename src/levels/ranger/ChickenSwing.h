#pragma once

#include "platform/scene/Component.h"

#include <vector>

class ChickenJumper;
class HingeJoint;

/// A swing that loses its ropes, and its chicken, when it goes over the bar.
class ChickenSwing final : public Component {
public:
    Ref<SceneObject> swing;             ///< Carries the hinge.
    Vector2 _hingeResetRange{-45, 45};  ///< Degrees. It must have hung within these...
    Vector2 _hingeFlipRange{-175, 175}; ///< ...before passing outside these counts.
    Ref<ChickenJumper> jumper;
    std::vector<Ref<SceneObject>> ropes; ///< Hidden afterwards.

    void CheckForFlip();
    void OnComplete();

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<HingeJoint> _hinge;
    float _lastAngle = 0;
    bool _canRegisterFlip = false;
    bool _complete = false;
};
