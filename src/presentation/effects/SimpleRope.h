#pragma once

#include "core/motion/SpringVector3.h"
#include "platform/math/SplineCurve.h"
#include "platform/scene/Component.h"

class LineRenderer;

/// Draws a rope between two objects. Its middle hangs on a spring: the slacker the rope, the lower.
class SimpleRope final : public Component {
public:
    Ref<SceneObject> startPoint, endPoint;
    float ropeLength = 5;   ///< At this length it is taut.
    Ref<LineRenderer> line; ///< By default, this object's.
    int lineVertices = 10;
    SpringVector3 midSpring;

private:
    void OnStart() override;
    void OnLateUpdate() override;

    void SwingMiddle(Vector3 start, Vector3 end);

    SplineCurve _spline;
};
