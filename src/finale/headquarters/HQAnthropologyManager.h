#pragma once

#include "core/motion/SpringFloat.h"
#include "platform/audio/Sound.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"

#include <vector>

class Animation;
class FireworkDispenser;
class FracturedObject;
class HQAlarm;
class HQVentTrigger;
class IndicatorLight;
class NuvDialogActor;
class ParticleSystem;

/// The anthropology lab, a chain of puzzles. A firework into the vent sets the alarm off, whose sprinklers give the
/// hole water, and sinks the door before the turntable. Water held in the electricity volume charges the turntable,
/// which then turns once round and lets the dispenser launch fireworks while it faces the right way. A firework into
/// the monitor breaks it, and from then on the villain speaks through the loudspeakers.
class HQAnthropologyManager final : public Component {
public:
    static constexpr float DOOR_DROP = 3.84f, DOOR_DROP_TIME = 3;

    Ref<SceneObject> labRotator; ///< Turns about its local up.
    float labRotSpeed = 30;      ///< Degrees a second at full drive.
    SpringFloat labRotSpring{10, 1};
    Ref<FireworkDispenser> fireworkDispenser;
    /// Local y angles, in degrees from 0 to 360, strictly between which the turning table may launch: (upper, lower).
    Vector2 fireworkDispensorRange{0.4f, 0.15f};
    float _rotAmountPerCycle = 360; ///< Degrees of one charge.
    Ref<IndicatorLight> electricityIndicator;
    std::vector<Ref<IndicatorLight>> chargeIndicators; ///< In order of lighting.
    float chargeSpeed = 0.1f;                          ///< Charge a second.
    Ref<SceneObject> labRotatorDoor;
    std::vector<Ref<SceneObject>> enableOnDoorUp; ///< Active exactly while the door is not raised.
    Ref<SceneObject> electricityMeter;            ///< Its local y scale shows the charge.
    Ref<HQAlarm> alarm;
    Ref<SceneObject> vent; ///< Held up by a fixed joint.
    Ref<HQVentTrigger> ventTrigger;
    Ref<ParticleSystem> ventSparkParticles;
    Ref<HQVentTrigger> monitorTrigger;
    Ref<FracturedObject> monitorFracturedObject;
    Ref<ParticleSystem> monitorExplosionParticles;
    Ref<Animation> speakerLeft;
    Ref<Animation> speakerRight;
    std::vector<Ref<ParticleSystem>> speakerParticles;
    Ref<NuvDialogActor> baronActor;

    void OnRocketExplode();
    void OnFirstRocketHitVent();
    void OnRocketHitMonitor();
    /// Only once the monitor is broken.
    void SetSpeakerTalk(bool talk);
    void OnHoleEnterElectricityTrigger();
    void OnHoleStayElectricityTrigger();
    void OnHoleExitElectricityTrigger();
    void SetDoor(bool up);
    void SetLabRotator(bool on);
    void UpdateFireworkCanSpawn();

    float GetCharge() const { return _chargeAmount; }
    bool GetCharging() const { return _charging; }
    bool GetLabRotationOn() const { return _labRotationOn; }
    bool GetDoorUp() const { return _doorUp; }
    bool GetAlarmSet() const { return _alarmSet; }
    bool GetHasDestroyedMonitor() const { return _hasDestroyedMonitor; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void Turn();
    void UpdateCharge();
    void UpdateLights();
    void SetElectrified(bool on);
    Routine ForceFireworkRoutine();
    Routine VentRoutine();
    Routine MonitorRoutine();

    Quaternion _labStartRotation;
    float _chargeAmount = 0;
    bool _charging = false;
    bool _doorUp = true;
    float _labRotationSpinAmount = 0;
    bool _labRotationOn = false;
    bool _alarmSet = false;
    bool _hasDestroyedMonitor = false;
    Sound _sfxElectricityLoop;
    std::vector<float> _chargeTargets; ///< What each charge light was last set to.
};
