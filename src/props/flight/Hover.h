#pragma once

#include "platform/scene/Component.h"

class Rigidbody;

/// Holds its body at a slowly wobbling height. Once that touches the hole's mouth, it is also drawn to what it follows.
class Hover final : public Component {
public:
    float hoverHeight = 0;        ///< World height of its pivot.
    float objectFollowHeight = 0; ///< Held instead while it is on the layer `Fall`.
    float spring = 100;           ///< Lift per unit below the height.
    float damp = 10;              ///< Lift lost per unit a second of rising.
    float followForce = 0;        ///< For each unit of distance.
    Ref<SceneObject> followObject;
    bool followHole = false;
    float heightWobble = 3; ///< Units above and below the height.
    float wobbleSpeed = 1;  ///< Radians a second.

    /// Pushes the body up at its pivot with a damped spring towards `height`, and makes it a fifth heavier.
    static void HoldAtHeight(Rigidbody& body, float height, float spring, float damp, float maxForce = INFINITE);

private:
    void OnPhysicsStep() override;
};
