#pragma once

#include "core/motion/SpringVector3.h"
#include "platform/audio/Sound.h"
#include "platform/math/Curve.h"
#include "platform/scene/Component.h"

class Material;
class Mesh;
class Spline;
class SplineNode;
class SplineTube;

/// The tornado's funnel over the hole: a column of nodes, each trailing the one below it on a spring, with a twisted
/// tube along them. One amount, 0..1, sets its loop's volume, its material and its width.
class TornadoEffect final : public Component {
public:
    /// One link of the column.
    struct TornadoNode {
        static constexpr float CLAMP_DISTANCE = 4; ///< It never trails further than this behind its goal.

        Vector3 position{};
        Ref<SceneObject> _go;
        Ref<SplineNode> _splineNode;
        SpringVector3 spring;

        void Initialize() { spring = SpringVector3(); }
        void SetPosition(Vector3 point);
        void SetGoalPosition(Vector3 goal);
        void UpdateNode();
        void DebugUpdateSpring(float angularFrequency, float dampingRatio);
        Vector3 GetPosition() const { return position; }
        Ref<SplineNode> GetSplineNode() const { return _splineNode; }
    };

    static constexpr float TIME_EASE_SCALE = 0.9f; ///< Per second, of the tube's width.

    Ref<Material> mat;
    float trailBaseHeight = 10;
    int numNodes = 20;
    float currentSize = 1;
    float nodeAngFreq = 10;
    float nodeDamping = 1;
    bool followsHole = false;
    bool startActive = false;
    Ref<Mesh> splineMeshPiece;
    float splineTwistAmount = 0.5f;
    float splineTwistSpeed = 1;   ///< Turns a second.
    float splineMeshScale = 1.6f; ///< The tube's width at amount 1, in hole sizes.
    Curve splineMeshScaleCurve{{0, 1}, {1, 1}};
    int splineMeshSegments = 14;
    float trailFadeTime = 2;

    void SetTrail(bool trailOn);
    void DebugSetTrailOn() { SetTrail(true); }
    void DebugSetTrailOff() { SetTrail(false); }
    void SetAmount(float t);
    void GenerateSpline();
    void UpdateSplinePositions(bool force);

    float GetAmount() const { return _amount; }
    bool GetTrailIsActive() const { return _trailIsActive; }
    const std::vector<TornadoNode>& GetNodes() const { return _nodes; }
    float GetHeightIncrement() const { return _heightIncrement; }
    Ref<SplineTube> GetTube() const { return _splineMesh; }
    const Sound& GetSound() const { return _tornadoSound; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    Routine TrailRoutine(bool trailOn);
    float HeightIncrement() const;

    Ref<Spline> _spline;
    Ref<SplineTube> _splineMesh;
    std::vector<TornadoNode> _nodes;
    bool _trailIsActive = false;
    float _currentMeshScale = 1.6f;
    float _heightIncrement = 0;
    float _amount = 0;
    Sound _tornadoSound;
    RoutineHandle _trail;
};
