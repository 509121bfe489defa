#pragma once

#include "platform/audio/CueName.h"
#include "platform/scene/Component.h"
#include "platform/scene/EventList.h"

class ParticleSystem;

/// A container that breaks on a hard landing, scatters debris and frees the swallowables inside it.
class Crate final : public Component {
public:
    // What is inside
    std::vector<Ref<SceneObject>> contents;
    bool hideContentsUntilBreak = true;    ///< Otherwise they show, frozen and without collision.
    bool preserveContentsPosition = false; ///< They are freed where they are, and not scattered through the crate.
    bool keepContentsInOriginalPositionEveryFrameHack = false;
    bool dispenseContents = true;
    float contentsExplosionForce = 1; ///< Impulse for each unit of distance from the crate.

    // The break
    float breakForce = 10; ///< The landing speed that breaks it. Blows from the side or from above never do.
    bool canBreak = true;  ///< By landing; `Break` always works.
    bool destroyAfterBreak = false;
    CueName breakSound = "Wood Break";
    EventList invokeOnBreak;

    // What it leaves behind
    Ref<SceneObject> debris; ///< Optional. Copies go beside it, so it must not be inside the crate.
    int numDebrisToSpawn = 6;
    Ref<ParticleSystem> breakParticles; ///< Optional.
    int particlesToEmit = 12;
    bool playParticlesInstead = false;
    bool cleanupParticlesAfterUse = true;

    void Break();
    /// Makes it breakable again, but empty. The caller reactivates it.
    void ResetBreak();
    bool IsBroken() const { return _broken; }
    void SetCanBreak(bool breakable) { canBreak = breakable; }
    void SetDispenseContents(bool dispense) { dispenseContents = dispense; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnContactEnter(const Contact& contact) override;

    void Stow(SceneObject& content) const;
    void Release(SceneObject& content) const;
    void SpawnDebris() const;
    void PuffDust() const;
    void ShowShadow(bool show) const;
    /// Above the ground, if such a place can be found.
    Vector3 RandomPlaceInside() const;

    std::vector<Vector3> _contentsPosition; ///< Local, at the start.
    Vector3 _lastVelocity{};
    bool _broken = false;
};
