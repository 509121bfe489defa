#pragma once

#include "platform/math/Curve.h"
#include "platform/scene/Component.h"

class Material;

/// The light that shines out of the hole once it has swallowed a flashlight or a battery. Its one battery comes back
/// each time the light goes out, at a point in the room, and once the blinds are open at a point by the window.
class Flashlight final : public Component {
public:
    Ref<SceneObject> cone; ///< Carries the beam's renderer, and rides above the hole at its size.
    float upOffset = 0;    ///< The cone's height above the hole.
    bool turnedOn = false;
    float timePerBattery = 6;         ///< Seconds.
    float timeLeft = 0;               ///< Seconds.
    float batteryWaitTime = 2.2f;     ///< Seconds between the light going out and the battery coming back.
    Ref<Material> lightMat;           ///< White at full strength, black when spent.
    Curve lightCurve{{0, 0}, {1, 1}}; ///< Strength by the share of a battery that is left.
    Ref<SceneObject> battery;         ///< A swallowable, hidden until the light first goes out.
    Ref<SceneObject> batteryRespawnPosition, batteryRespawnFinalPosition;
    bool usesTimer = false; ///< Without it, a battery never runs below three quarters.
    bool allowBatteryRespawn = true;

    void OnCollectBattery();
    /// For good: the light is off and its battery stays where it is.
    void TurnOff();
    void DisableBatteryRespawning();
    /// Puts the battery by the window at once. From then on it comes back there whenever the light goes out, until
    /// `TurnOff`, so that the light can always be had while the cat still needs it.
    void SpawnFinalBattery();

private:
    void OnStart() override;
    void OnUpdate() override;

    void FollowHole();
    void SpendBattery();
    void OnLightChanged();
    /// Matches the cone to `turnedOn`.
    void ShowCone();
    Routine RespawnBatteryRoutine(bool final);
    void PlaceBattery(const Ref<SceneObject>& point);

    bool _final = false; ///< The blinds are open.
    bool _offForGood = false;
    bool _shown = false; ///< What the cone's renderer shows.
    RoutineHandle _respawn;
};
