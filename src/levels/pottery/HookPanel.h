#pragma once

#include "platform/scene/Component.h"

class Collider;
class ParticleSystem;
class SimpleRope;

/// One of the slabs that a balloon is tied to. It rattles under the strain, and is torn out of the ground at last.
struct HookPanel {
    Ref<SimpleRope> rope;
    Ref<ParticleSystem> dustParticles, sparkParticles;
    Ref<SceneObject> hookPanel;                  ///< A swallowable, frozen until the break.
    float heightOffsetFactor = 0.1f;             ///< Height of the rattle.
    float omegaY = 4;                            ///< Radians a second, at full strain.
    std::vector<Ref<SceneObject>> debrisObjects; ///< Frozen swallowables that come loose with it.
    Ref<Collider> attachedCollider;              ///< The debris passes through this.
    float panelDislodgeForce = 5;                ///< Speed along the panel's up.
    float panelDislodgeTorque = 10;              ///< Radians a second.

    void Setup();
    /// `strain` is 0..1.
    void UpdatePanel(float strain);
    void OnBreakStart() const;
    void OnBreakEnd() const;

private:
    void Dislodge(const SceneObject& piece, Vector3 up) const;

    Vector3 startPos{};
};
