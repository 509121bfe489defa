#pragma once

#include "platform/scene/Component.h"

#include <vector>

class Animator;

/// A platform on a cliff. Two fireworks each knock a chunk out of it, and the third brings it down.
class FireworksOverlook final : public Component {
public:
    Ref<SceneObject> platform, chunk1, chunk2;   ///< Kinematic bodies, like the props.
    std::vector<Ref<SceneObject>> overlookProps; ///< What stands on the platform.
    Ref<Animator> seagAnim;                      ///< The seagull's; optional.

    void OnHit();

private:
    void LoseChunk(SceneObject& chunk, Vector3 velocity) const;
    void Collapse() const;

    int hitTimes = 0;
};
