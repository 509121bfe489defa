#pragma once

#include "platform/audio/Sound.h"
#include "platform/scene/Component.h"

#include <vector>

class Drawstring;
class LineRenderer;
class Material;
class ParticleSystem;
class Renderer;
class SoupTrigger;

/// Runs the soup kitchen: the cord that refills the broth, the spice rack, the cockroaches, the stove and the window.
class SoupKitchenManager final : public Component {
public:
    Ref<Drawstring> drawstring;
    Ref<Material> ropeMat;
    float ropeWidth = 0.1f;                   ///< In units.
    std::vector<Ref<SceneObject>> ropePoints; ///< What the rope runs through, from the handle on.

    Ref<SoupTrigger> soupTrigger;       ///< Pours broth into the hole.
    Ref<SoupTrigger> soupFillerTrigger; ///< Pours it into `soupTrigger`.
    Ref<ParticleSystem> soupFillerParticles;
    Ref<SceneObject> spiceRackGroup; ///< Hidden until the first refill has ended.
    Ref<SceneObject> spiceRackDoor;

    Ref<Renderer> windowRenderer;
    float windowTargetAlpha = 1;      ///< The window's opacity it fades to, 0..1.
    float windowAlphaChangeSpeed = 1; ///< A rate per second.

    int maxLiveCockroaches = 10;
    Ref<SceneObject> cockroachPrefab;
    std::vector<Ref<SceneObject>> cockroachSpawnPositions; ///< At least one.

    void SetStovetopLoop(bool on);
    void SetWindowAlpha(bool opaque) { windowTargetAlpha = opaque ? 1 : 0; }
    /// Brings one out after a moment, unless there are too many by then.
    void SpawnCockroach();
    /// The delayed half of `SpawnCockroach`.
    void SpawnCockroachNow();

private:
    void OnStart() override;
    void OnUpdate() override;

    void AddRope();
    void UpdateDrawstring();
    void FadeWindow();
    void OnStringActivate();
    Routine FillSoups();
    void EnableSpiceRack();
    void PruneCockroaches();

    Ref<LineRenderer> _rope;
    Ref<Material> _windowMat;
    Sound _stoveLoop;
    std::vector<Ref<SceneObject>> _liveCockroaches;
    bool _filling = false;
};
