#pragma once

#include "platform/scene/Component.h"

#include <vector>

class ParticleSystem;
class Rigidbody;

/// A house's water wheel, which the jet turns. As it turns the window fills and the chimney coughs up what the house
/// keeps, one thing at a time; once it has turned far enough the door bursts open and throws out the rest.
///
/// Its measure is the y of the wheel's world rotation, summed: turn the house so that its axle does not lie along x,
/// and set `maxRotation` to suit.
class WaterWheel final : public Component {
public:
    Ref<SceneObject> wheel;             ///< With a body and a hinge; it joins this object when the house starts.
    float maxRotation = 100;            ///< The measure at which it is complete.
    float wheelRotTorque = 5;           ///< Radians a second gained in a second of `OnWheelGetHitByWaterBlast`.
    Ref<SceneObject> windowWaterHolder; ///< Its local y scale is the completion.
    Ref<SceneObject> chimneyLaunchPoint;
    Ref<SceneObject> doorLaunchPoint;             ///< Throws along its +z.
    std::vector<Ref<SceneObject>> chimneyObjects; ///< Hidden until thrown.
    std::vector<Ref<SceneObject>> doorObjects;    ///< Hidden until thrown.
    float launchForce = 5;                        ///< An impulse.
    Ref<SceneObject> door;                        ///< Optional.
    Ref<ParticleSystem> doorParticles;            ///< Optional.

    /// For the scene to bind to what sees the jet.
    void OnWheelGetHitByWaterBlast();
    void SpawnChimneyObject(Ref<SceneObject> obj);
    void SpawnDoorObject(Ref<SceneObject> obj);

    float GetCompletion() const { return completion; }
    bool GetComplete() const { return complete; }

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnUpdate() override;
    void OnTriggerStay(Collider& other) override;

    void ThrowDueChimneyObject();
    void Throw(SceneObject& obj, const SceneObject& from, Vector3 impulse);
    Routine CompleteRoutine();

    Ref<Rigidbody> _r;
    float currentRotation = 0;
    float lastRot = 0;
    float completion = 0;
    bool complete = false;
    int currentChimneyObj = 0;
    bool dump = false;
    float inWater = 0; ///< 1 while the jet is in its trigger, falling to 0 in a second.
};
