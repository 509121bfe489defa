#pragma once

#include "platform/audio/CueName.h"
#include "platform/scene/Component.h"

class Rigidbody;

/// A window whose pane an event swaps for flying shards.
class GlassBreak final : public Component {
public:
    std::vector<Ref<Rigidbody>> shards;
    Ref<SceneObject> pane;
    CueName breakSound;
    Vector3 forceDir{}; ///< The impulse that each shard gets, in the world.

    void Break();
    /// Shows either the shards or the pane.
    void SetShardsActive(bool active);

private:
    void OnStart() override { SetShardsActive(_broken); }

    bool _broken = false;
};
