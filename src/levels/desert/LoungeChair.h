#pragma once

#include "platform/scene/Component.h"

class Animation;
class Collider;

/// A folding lounge chair with a sleeper on it, whose legs and back bend with the chair's.
class LoungeChair final : public Component {
public:
    Ref<SceneObject> foot, otisJoint; ///< The foot rest's x angle turns the sleeper's knees about their y.
    Ref<SceneObject> back, otisBackJoint;
    Ref<Collider> baseCollider, backCollider;
    Ref<Animation> snoreAnim; ///< Its default clip calls `SnoreSound`.

    void SnoreSound();

private:
    void OnStart() override;
    void OnUpdate() override;
};
