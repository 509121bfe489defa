#pragma once

#include "platform/audio/Sound.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"

#include <vector>

class Animator;
class Renderer;

/// One material of a gecko's skin. Its shader has "_Amount" and "_ColorCamo".
struct GeckoMaterial {
    Ref<Renderer> _r;
    int _submesh = 0;
    RoutineHandle _currentCoroutine;

    void SetColor(Color color, float camoAmount) const;
    /// Eased, on `caller`. It takes over from an earlier change.
    void SetColor(Color color, float camoAmount, float time, Component& caller);
};

/// Takes the ground's colour while it hides, and tires while it runs from the hole, which is how it gets caught.
class GeckoBehavior final : public Component {
public:
    enum class State { Hiding, Running };

    Ref<Animator> anim; ///< It is given "Running" and "RunSpeed".
    std::vector<GeckoMaterial> mats;
    float camoChangeTime = 1;                                    ///< Seconds to take on or lose the ground's colour.
    float _energyRecoverySpeed = 0.75f, _energyLossSpeed = 0.4f; ///< Per second, of a store of 1.
    /// Seconds that a state must last before it shows.
    float _stateSwitchTimeHiding = 0.5f, _stateSwitchTimeRunning = 0.2f;

    void OnAIStartedEscaping();
    void OnAIStoppedEscaping();
    /// With `force`, the new state's colours and sounds are left out.
    void SetState(State newState, bool force);
    /// With `force`, at once.
    void SetCamoflague(bool on, bool force);
    void DebugCamoOn() { SetCamoflague(true, false); }
    void DebugCamoOff() { SetCamoflague(false, false); }
    Color GetCamoColor() const;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override { _runLoop.Stop(); }

    void ShowState();
    void ApplyEnergy();

    Sound _runLoop;
    State _currentState = State::Hiding;
    float _stateTimer = 0;
    float _currentEnergy = 1;
    float _startStepSpeed = 0, _startStepTime = 0;
    bool _switched = false;
};
