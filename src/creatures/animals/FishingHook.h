#pragma once

#include "platform/scene/Component.h"

class SimpleRope;

/// Keeps the end of a line on its catch, and reels it in once the catch has gone down the hole.
class FishingHook final : public Component {
public:
    Ref<SimpleRope> rope;
    Ref<SceneObject> target;

private:
    void OnUpdate() override;
};
