#pragma once

#include "core/motion/SpringVector3.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"

class LineRenderer;
class Material;

/// Draws a tongue whose end trails its tip on a spring.
class FrogTongue final : public Component {
public:
    Ref<SceneObject> tongueTip, tongueTipGraphic, tongueSource;
    Color c1{1, 0.92f, 0.016f, 1}, c2{1, 0, 0, 1}; ///< At the root, and at the end.
    Ref<Material> tongueMat;
    SpringVector3 tipSpring;

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<LineRenderer> _lineRenderer;
};
