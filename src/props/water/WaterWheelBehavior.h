#pragma once

#include "hole/substances/WaterReactiveBehavior.h"
#include "platform/audio/CueName.h"
#include "platform/audio/Sound.h"
#include "platform/base/Signal.h"

#include <vector>

class ParticleSystem;
class Rigidbody;

/// A hinged wheel that the hole's jet spins about its x, until it has turned far or fast enough.
class WaterWheelBehavior final : public WaterReactiveBehavior {
public:
    enum class BreakMode { NeverBreak, MaxRotation, MaxAngularVelocity };

    Ref<SceneObject> wheel; ///< Carries the body and the hinge.
    BreakMode wheelBreakMode = BreakMode::MaxRotation;
    float maxRotation = 100;       ///< About 2 for each turn made under water.
    float maxAngularVelocity = 50; ///< Radians a second, squared.
    float wheelRotTorque = 5;      ///< Radians a second gained in a second of the jet.
    bool breakJointOnComplete = true;
    float constantKinematicRotSpeed = 0; ///< Degrees a second, while the wheel is kinematic.

    std::vector<CueName> soundsToPlayOnTick{"Tick"};
    int soundTickFrequency = 1;      ///< Physics steps between ticks.
    CueName soundTensionLoop;        ///< Without it there are no tension particles either.
    float soundTensionThreshold = 5; ///< Radians a second.
    std::vector<Ref<ParticleSystem>> tensionParticles;

    Signal<> OnInitialBlast;
    Signal<float> UpdateWheelProgress; ///< Every physics step until it is complete.
    Signal<> OnWheelRotationComplete;

    void BlastStay() override;
    void InitialBlast() override { OnInitialBlast.Emit(); }
    /// Tears the wheel off its hinge.
    void BreakJoint();
    /// Even if it is complete already.
    void ForceComplete() { StartRoutine(CompleteRoutine()); }
    float GetCompletionAmount() const { return completion; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;
    void OnDisable() override { _tensionLoop.Stop(); }

    void MeasureProgress();
    void Tick();
    void ShowTension(bool tense);
    Routine CompleteRoutine();

    Ref<Rigidbody> _r;
    float currentRotation = 0;
    float lastRot = 0;
    float completion = 0;
    bool complete = false;
    float inWater = 0; ///< 1 in the jet, and 0 a second later.
    int currentSoundTick = 0;
    Sound _tensionLoop;
};
