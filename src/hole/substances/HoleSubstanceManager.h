#pragma once

#include "platform/scene/Component.h"

class ParticleSystem;

enum class Substance { None, Water, Cement };

/// Plugs the hole with cement, and breaks it out again. Water is `HoleContents`' business, and only recorded here.
class HoleSubstanceManager final : public Component {
public:
    Ref<SceneObject> cementHolder; ///< Rises into the hole with the next two.
    Ref<SceneObject> cementSurface;
    Ref<SceneObject> cementCollision;
    Ref<ParticleSystem> cementBreakParticles;

    /// Cement on cement breaks out the old fill first.
    void SetSubstance(Substance substance);
    Substance GetSubstance() const { return _currentSubstance; }
    void ClearSubstance(Substance substance, bool immediate);
    void ClearAllSubstances(bool immediate);

    void DebugSetSubstanceNone() { SetSubstance(Substance::None); }
    void DebugSetSubstanceCement() { SetSubstance(Substance::Cement); }

private:
    void OnStart() override;

    void SetCement(bool on);
    /// 0 when freshly poured, 1 when set.
    void SetCementSolidity(float solidity);
    void HideCement();
    Routine FillRoutine();
    Routine BreakOutRoutine();

    Substance _currentSubstance = Substance::None;
    RoutineHandle _cementRoutine;
};
