#pragma once

#include "platform/audio/Sound.h"
#include "platform/scene/Component.h"

#include <vector>

class FallState;
class IndicatorLight;
class ParticleSystem;
class WaterVolume;

/// The building's alarm. Switched on it tints the screen and sounds; with sprinklers it also knocks the fire-alarm
/// box off the wall and fills the sprinklers' pools one after another, and once they are all full the heads drop and
/// the alarm falls silent by itself. The box's lamp blinks meanwhile, and sparks and beeps when a firework misses.
class HQAlarm final : public Component {
public:
    static constexpr const char* SFX_NAME = "HQ Alarm";
    static constexpr const char* SFX_NAME_END = "HQ Alarm Complete";
    static constexpr const char* SFX_NAME_SPRINKLER = "Sprinkler";
    static constexpr const char* SFX_LIGHT_BEEP = "Beep";
    static constexpr const char* SFX_LIGHT_SPARK = "Spark";

    bool useSprinklers = true;
    std::vector<Ref<ParticleSystem>> sprinklerParticles;
    std::vector<Ref<WaterVolume>> waterVolumes; ///< Switched on in order.
    EventList onAlarmRoutineComplete;           ///< Once the last pool is full and the heads have dropped.
    Ref<FallState> fireAlarmFallState;
    std::vector<Ref<FallState>> sprinklerFallStates;
    Ref<IndicatorLight> fireAlarmIndicatorLight; ///< Optional.
    float fireAlarmIndicatorBlinkTime = 0.8f;    ///< Seconds.
    Ref<ParticleSystem> fireAlarmSparkParticles; ///< Optional.

    void SetAlarm(bool on);
    /// The lab's first firework went astray: sparks and four beeps, started afresh if they are already going.
    void OnFirstRocketMissed();
    void SetUseSprinklers(bool use) { useSprinklers = use; }
    void DebugToggleAlarm() { SetAlarm(!_alarmOn); }
    bool GetAlarmOn() const { return _alarmOn; }

private:
    void OnStart() override;
    void OnUpdate() override;
    Routine SprinklerRoutine();
    Routine BeepRoutine();

    Sound _alarmAudioObj; ///< Kept once an alarm has sounded.
    Sound _sprinklerLoop;
    bool _alarmOn = false;
    float _fireAlarmBlinkTimer = 0;
    bool _updateFireAlarmBlink = true;
    RoutineHandle _alarmBeepRoutine;
};
