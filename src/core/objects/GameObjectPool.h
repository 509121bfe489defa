#pragma once

#include "platform/scene/Component.h"

/// Says whether one of a pool's copies is free.
class PoolableGameObject final : public Component {
public:
    bool reusable = true;
    float reusableTimer = 0; ///< Seconds from release until it is free; below 0 for at once.
    EventList onReset;       ///< When the pool hands it out.

    bool GetReusable() const { return reusable; }
    void SetReusable(bool free) { reusable = free; }
    /// Releases it.
    void OnReusable();
    void Reusable() { reusable = true; }
    void OnReused();
};

/// A fixed number of inactive copies of an object, made at the start.
class GameObjectPool final : public Component {
public:
    Ref<PoolableGameObject> objectTemplate;
    int poolSize = 25;

    /// The first free copy, for the caller to activate. Empty when all are taken.
    Ref<SceneObject> GetUsableObject();

private:
    void OnStart() override;

    std::vector<Ref<PoolableGameObject>> pool;
};
