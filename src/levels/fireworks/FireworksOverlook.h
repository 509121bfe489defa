#pragma once

#include "platform/scene/Component.h"

#include <vector>

class Animator;

/// A platform on a cliff. Two fireworks each knock a chunk out of it, and the third brings it down with all that stands
/// on it. Hits count only from the third shot on.
class FireworksOverlook final : public Component {
public:
    Ref<SceneObject> platform, chunk1, chunk2;   ///< Swallowables, kinematic until they break off.
    std::vector<Ref<SceneObject>> overlookProps; ///< Swallowables on the platform; they ride it until it falls.
    Ref<Animator> seagAnim;                      ///< The seagull's, with the triggers "OnHit" and "OnFall"; optional.
    Ref<SceneObject> fakeShadow;                 ///< The platform's painted shadow; optional.
    Ref<SceneObject> eatingCorn;                 ///< What the seagull eats; optional.
    int hitTimes = 0;

    void OnHit();
    void Setup();

private:
    void OnStart() override;

    void BreakChunk(Ref<SceneObject> chunk, Vector3 extraVelocity) const;
    void Shake() const;
    void Collapse();
};
