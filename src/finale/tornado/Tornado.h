#pragma once

#include "core/motion/SpringFloat.h"
#include "platform/scene/Component.h"
#include "presentation/sound/MusicTrack.h"

class ButtonToCam;
class Camera;
class ForceGenerator;
class ForceMask;
class HandheldCamera;
class ParticleSystem;
class Renderer;
class TornadoDestructable;
class TornadoEffect;

/// The tornado's camera: it sways between two yaws, and shakes only while some scenery is being torn at.
class TornadoCameraController final : public Component {
public:
    Ref<SceneObject> holder; ///< Carries the camera; its yaw sways.
    Ref<Camera> cam;
    SpringFloat rotSpring;
    Vector2 frontBounds{};    ///< The two yaws, in degrees.
    Ref<ButtonToCam> backBTC; ///< The shot of the second stage.
    float pingPongSpeed = 2;

    /// Keeps the camera shaking for a tenth of a second more.
    void UpdateDestructableTriggered() { _triggerTimer = 0.1f; }
    float GetShake() const { return _shakeSpring.CurrentValue; }

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<HandheldCamera> _hhc;
    float _hhcStartShakeAmount = 0;
    SpringFloat _shakeSpring{20, 0.6f};
    float _triggerTimer = 0;
};

/// The rings and dust of the tornado, switched by the scene.
class TornadoFX final : public Component {
public:
    Ref<SceneObject> fxHolder;
    std::vector<Ref<Renderer>> ringRenderers;
    Ref<ParticleSystem> particles;
    float animateInTime = 3;
    float animateOutTime = 5;

    void SetEffectsOn(bool animate) { SetEffects(true, animate); }
    void SetEffectsOff(bool animate) { SetEffects(false, animate); }
    void SetRingAmount(float t);

private:
    void OnStart() override;
    void SetEffects(bool on, bool animate);
    Routine SetEffectsRoutine(bool on);
};

/// The whirlwind that the hole works up by swallowing rotors. Once it blows it follows the hole and tears the scenery
/// down, in two stages, for at most `maxTornadoTime`; then the screen flashes white and the fight is won. While it
/// blows, nothing can be launched.
class Tornado final : public Component {
public:
    enum class TornadoMode { Pre, During, Post };

    Ref<TornadoCameraController> camController;
    float rotSpeed = 5;                         ///< Degrees a frame.
    Ref<SceneObject> mesh;                      ///< The funnel.
    Ref<SceneObject> force;                     ///< The frame of the forces and their masks.
    std::vector<Ref<ForceGenerator>> forceGens; ///< On only while it blows.
    std::vector<Ref<ForceMask>> forceMasks;
    float maxTornadoTime = 18;
    Ref<ParticleSystem> dirtParticles;
    std::string musicName = "mus_rushhour";
    Ref<SceneObject> preTornadoObject;
    Ref<SceneObject> duringTornadoObject;
    int numRotorsRequired = 4;
    int gotoCam = 1;
    EventList onCompleteEvent;
    Ref<TornadoEffect> tornadoEffect;
    AmbientTrack ambientTrackAfterTornado{};
    std::vector<Ref<TornadoDestructable>> destructableStageOne; ///< Broken by force when stage one runs too long.
    std::vector<Ref<TornadoDestructable>> destructableStageTwo;

    void OnCollectRotor();
    bool GetActivated() const { return _activated; }
    bool RotorCollectVisibility() const { return !_activated; }
    void StartTornadoSequence();
    void OnTornadoDestructableDestroyed() { ++_numDestructables; }
    void ForceCompleteTornadoSequence() { _numDestructables = _numDestructablesRequired; }
    void SetActivated(bool state);
    void SetObjects(TornadoMode mode);

    int GetRotors() const { return _numRotors; }
    int GetDestructables() const { return _numDestructables; }
    int GetDestructablesRequired() const { return _numDestructablesRequired; }
    float GetTimer() const { return _timer; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    Routine SequenceRoutine();
    static void ForceDestruct(const std::vector<Ref<TornadoDestructable>>& stage);

    Vector3 _targetScale{}, _maxScale{}, _minScale{};
    bool _activated = false;
    bool _hasActivated = false;
    float _timer = 0;
    int _numRotors = 0;
    int _numDestructablesRequired = 0;
    int _numDestructables = 0;
    std::vector<Ref<TornadoDestructable>> _destructables;
};
