#pragma once

#include "platform/scene/Component.h"

class Joint;
class LineRenderer;
class Material;

/// A crane whose arm turns after the hole while that is abreast of its vehicle.
class WreckingBall final : public Component {
public:
    Ref<SceneObject> vehicle, craneArm, ball;
    Ref<Joint> ballJoint; ///< The cable runs from its anchor to the ball.
    float turnSpeed = 2;  ///< The arm turns at up to a thirtieth of this, in radians a second.
    Ref<Material> lineMat;

private:
    void OnStart() override;
    void OnUpdate() override;

    Quaternion targetRot{};
    Ref<LineRenderer> line;
};
