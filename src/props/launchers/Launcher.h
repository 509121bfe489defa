#pragma once

#include "platform/audio/CueName.h"
#include "platform/scene/Component.h"

#include <functional>
#include <vector>

class ParticleSystem;
class ReusableSound;

/// Throws objects, which may be inactive or kinematic until then, from a launch point.
/// A maximum that is not above 0 means exactly the value before it; otherwise one is drawn between the two.
class Launcher : public Component {
public:
    using Action = std::function<void()>;

    Ref<SceneObject> launchPoint;                         ///< Things leave along its +z.
    std::vector<Ref<SceneObject>> additionalLaunchPoints; ///< A sequence picks among these too.
    Ref<ParticleSystem> particles;                        ///< Optional, like the next two.
    CueName soundEffect;
    Ref<ReusableSound> reusableSound;

    /// `force` is a speed.
    void Launch(Ref<SceneObject> obj, float force, float forceMax = 0);
    /// On the arc that lands it there after `airtime` seconds.
    void LaunchToPosition(Ref<SceneObject> obj, Vector3 landingPosition, float airtime, float airtimeMax = 0);
    /// One after another, with a wait after each.
    Routine LaunchSequence(std::vector<Ref<SceneObject>> objects, Vector2 timeBetweenShots, float force, float forceMax,
                           Action onComplete = {});
    /// Starts a sequence of copies; `obj` itself stays.
    void LaunchSequenceWithDuplicates(Ref<SceneObject> obj, int numDuplicates, Vector2 timeBetweenShots, float force,
                                      float forceMax, Action onComplete = {});

private:
    void LaunchFrom(const SceneObject& point, SceneObject& obj, float speed) const;
    void Throw(SceneObject& obj, Vector3 from, Vector3 velocity) const;
    const SceneObject& AnyLaunchPoint() const;
};
