/*
 * Hands out ready-made copies of one scene object instead of creating them on demand. A copy
 * handed out is marked as taken, and stays so until its own release, at once or after a delay,
 * sets the flag again.
 */
#include "core/objects/GameObjectPool.h"

#include "platform/scene/Register.h"
#include "platform/scene/World.h"

REGISTER_COMPONENT(PoolableGameObject, FIELDS(reusable, reusableTimer, onReset),
                   OPERATIONS(SetReusable, OnReusable, Reusable));
REGISTER_COMPONENT(GameObjectPool, FIELDS(objectTemplate, poolSize));

void PoolableGameObject::OnReusable() {
    // A timer of 0 still goes through `CallAfter`; only a value below 0 frees the copy within this
    // call.
    if (reusableTimer >= 0)
        CallAfter("Reusable", reusableTimer);
    else
        Reusable();
}

void PoolableGameObject::OnReused() {
    reusable = false;
    onReset.Invoke();
}

void GameObjectPool::OnStart() {
    SceneObject& original = objectTemplate->Owner();
    for (int i = 0; i < poolSize; ++i) {
        SceneObject& copy = World::Instantiate(original, original.Parent());
        copy.SetActive(false);
        pool.push_back(copy.Get<PoolableGameObject>());
    }
    // The original is only the pattern: it is not in `pool`, so it is never handed out.
    original.SetActive(false);
}

Ref<SceneObject> GameObjectPool::GetUsableObject() {
    for (const Ref<PoolableGameObject> copy : pool) {
        if (copy && copy->GetReusable()) {
            copy->OnReused();
            return copy->Owner();
        }
    }
    return {};
}
