#pragma once

#include "core/motion/SpringVector3.h"
#include "platform/scene/Component.h"

#include <vector>

class LineRenderer;
class Material;
class ParticleSystem;

/// One point of a smoke column.
class SmokeTrailNode {
public:
    /// At once.
    void SetPosition(Vector3 position);
    Vector3 GetPosition() const { return _spring.CurrentPos; }
    /// Never lets the node trail far behind, so a fast source drags its column along.
    void SetGoalPosition(Vector3 goal);
    void UpdateNode() { _spring.Update(); }
    void DebugUpdateSpring(float angularFrequency, float dampingRatio);

private:
    SpringVector3 _spring;
};

/// A column of smoke that rises from the burning hole, or from a burning thing, and sways behind it.
class SmokeTrail final : public Component {
public:
    Ref<Material> mat; ///< Has the number "_Amount": 0 is invisible, 1 full smoke.
    Ref<ParticleSystem> fireParticles;
    bool startActive = false;
    bool followsHole = false;
    Ref<SceneObject> followsTransform; ///< The trail also goes out while this is below the ground.
    float trailBaseHeight = 10;        ///< Units; the column is a quarter of this taller per unit of `currentSize`.
    float currentSize = 1;             ///< The source's size, and the column's width at its foot.
    float sizeRatio = 3;               ///< The width at the top over that at the foot.
    int numNodes = 20;
    int lineCornerVerts = 5;
    float nodeAngFreq = 10;  ///< Radians a second, as each node's spring's `AngularFrequency`.
    float nodeDamping = 1;   ///< Below 1 the nodes overshoot; above 1 they are sluggish.
    Vector3 windDirection{}; ///< Drift, times the square of a node's index.
    float trailFadeTime = 2; ///< Seconds.

    /// Fades it in or out, from wherever it is.
    void SetTrail(bool on);
    void SetFollowTransform(Ref<SceneObject> source);
    bool IsTrailActive() const { return _trailIsActive; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void GenerateTrail();
    void SwitchByHeight();
    void FollowSource();
    void UpdateTrailPositions();
    void SetFire(bool on);
    void SetAmount(float amount);
    Routine TrailRoutine(bool on);

    Ref<LineRenderer> _line;
    std::vector<SmokeTrailNode> _nodes;
    bool _trailIsActive = false;
    float _amount = 0;
    float _startEmissionRate = 0;
    Vector2 _startFlameSize{};
    RoutineHandle _fade;
};
