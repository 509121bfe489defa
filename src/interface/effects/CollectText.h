#pragma once

#include "platform/scene/Component.h"

/// World text that pops in, at start or once a watched object is gone, and shrinks away again.
class CollectText final : public Component {
public:
    float timeTillRemove = 5; ///< Seconds from popping in.
    float fadeTime = 2;       ///< Seconds to grow, and to shrink.
    Ref<SceneObject> dontStartUntilThisIsGone;
    bool startInvisible = true;
    bool neverRemove = false;

    void Remove();
    void Destroy();

private:
    void OnStart() override;
    void OnUpdate() override;
    void PopInWhenDue();

    Vector3 originalScale{};
    bool startedScale = false;
};
