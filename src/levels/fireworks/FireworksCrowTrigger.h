#pragma once

#include "platform/scene/Component.h"

#include <vector>

/// A row of crows that kick at every firework, until one hits them off their perch.
class FireworksCrowTrigger final : public Component {
public:
    std::vector<Ref<SceneObject>> crows; ///< Pinned hopping creatures, with the clip "BirdKick".

    void OnHit();
    void OnFireworkExplode();

private:
    Routine KickRoutine();
    /// False, with an error, for one that is gone.
    bool IsPerched(Ref<SceneObject> crow) const;

    bool wasHit = false;
};
