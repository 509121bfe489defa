/*
 * Builds the funnel as a tube along a vertical chain of spline nodes and lets it trail behind the
 * hole. While the trail is active, OnUpdate pins the lowest node to this object and each higher
 * node springs towards the point above the one below, so sideways movement travels up the chain.
 * SetTrail starts and stops the visuals and the looping sound, and SetAmount sets loudness,
 * material and width together. As switching on resets the amount to 0, callers set their amount
 * after SetTrail.
 */
#include "finale/tornado/TornadoEffect.h"

#include "core/RM.h"
#include "hole/HoleScale.h"
#include "platform/audio/Audio.h"
#include "platform/geometry/Spline.h"
#include "platform/math/Easing.h"
#include "platform/render/materials/Material.h"
#include "platform/render/renderers/SplineTube.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(TornadoEffect,
                   FIELDS(mat, trailBaseHeight, numNodes, currentSize, nodeAngFreq, nodeDamping, followsHole,
                          startActive, splineMeshPiece, splineTwistAmount, splineTwistSpeed, splineMeshScale,
                          splineMeshScaleCurve, splineMeshSegments, trailFadeTime),
                   OPERATIONS(SetTrail, DebugSetTrailOn, DebugSetTrailOff, SetAmount));

namespace {

constexpr float ABOVE_HOLE = 0.25f;
constexpr float QUIETER_BEFORE_FULL = 0.8f; ///< The loop holds back until the amount reaches 1.
constexpr float FULL = 0.999f;

float HoleSize() {
    return RM::holeScale ? RM::holeScale->GetScale() : 1.0f;
}

} // namespace

// Moves the spring's current point and its target together, so the node doesn't swing back towards
// its old place.
void TornadoEffect::TornadoNode::SetPosition(Vector3 point) {
    position = point;
    if (_go)
        _go->SetPosition(point);
    spring.CurrentPos = point;
    spring.TargetValue = point;
}

// Limits how far a node may lag behind its goal, so a fast move can't tear the chain apart. Height
// is taken over directly, leaving the spring to act only sideways.
void TornadoEffect::TornadoNode::SetGoalPosition(Vector3 goal) {
    const Vector3 behind = spring.CurrentPos - goal;
    if (Length(behind) > CLAMP_DISTANCE)
        spring.CurrentPos = goal + Normalized(behind) * CLAMP_DISTANCE;
    spring.TargetValue = goal;
    spring.CurrentPos.y = goal.y;
}

void TornadoEffect::TornadoNode::UpdateNode() {
    spring.Update();
    position = spring.CurrentPos;
    if (_go)
        _go->SetPosition(position);
}

void TornadoEffect::TornadoNode::DebugUpdateSpring(float angularFrequency, float dampingRatio) {
    spring.AngularFrequency = angularFrequency;
    spring.DampingRatio = dampingRatio;
}

void TornadoEffect::OnCreate() {
    GenerateSpline();
    _currentMeshScale = splineMeshScale;
}

// The sound is a loop and would otherwise outlive this component.
void TornadoEffect::OnDestroy() {
    _tornadoSound.Stop();
}

// The spacing of the nodes: a base height of 10, a size of 4 and 20 nodes give 10 * 2 / 20 = 1.
// The lower bound of 1 avoids dividing by zero.
float TornadoEffect::HeightIncrement() const {
    return trailBaseHeight * (currentSize * 0.25f + 1) / static_cast<float>(std::max(1, numNodes));
}

void TornadoEffect::GenerateSpline() {
    _nodes.assign(static_cast<std::size_t>(std::max(0, numNodes)), {});
    _trailIsActive = true;
    _spline = &Owner().Add<Spline>();
    _spline->orientation = Spline::Orientation::Nodes;
    _heightIncrement = HeightIncrement();
    for (TornadoNode& node : _nodes) {
        node.Initialize();
        node._splineNode = &_spline->AddNode();
        node._go = &node._splineNode->Owner();
        node._go->SetRotation(Euler(90, 0, 0));
        node.SetPosition({});
    }
    _trailIsActive = startActive;
    _splineMesh = &Owner().Add<SplineTube>();
    // The funnel is drawn only while its trail runs: idle, it would stand over the hole at full width.
    _splineMesh->SetEnabled(startActive);
    _splineMesh->piece = splineMeshPiece;
    _splineMesh->segments = splineMeshSegments;
    if (mat) {
        _splineMesh->material = {mat};
        // Read back from the tube, so SetAmount writes to the material that the tube reports as
        // its own.
        mat = _splineMesh->GetMaterial();
    }
    UpdateSplinePositions(true);
}

void TornadoEffect::OnUpdate() {
    if (!_trailIsActive)
        return;
    if (followsHole)
        Owner().SetPosition(RM::holePos + Vec3::UP * ABOVE_HOLE);
    UpdateSplinePositions(false);
}

// Forcing puts the tube's scale and every node straight at their goals, for use when the funnel is
// built or reappears; otherwise both ease there.
void TornadoEffect::UpdateSplinePositions(bool force) {
    _splineMesh->twist = splineTwistAmount;
    _splineMesh->twistOffset += splineTwistSpeed * Time::Delta();
    _splineMesh->scaleCurve = splineMeshScaleCurve;
    const float goal = _currentMeshScale * HoleSize();
    if (force)
        _splineMesh->scale = {goal, goal};
    else
        _splineMesh->scale = Lerp(_splineMesh->scale, Vector2(goal, goal), Time::Delta() * TIME_EASE_SCALE);

    _heightIncrement = HeightIncrement();
    for (std::size_t i = 0; i < _nodes.size(); ++i) {
        TornadoNode& node = _nodes[i];
        if (i == 0) {
            node.SetPosition(Owner().Position());
        } else {
            // Nodes are updated from the bottom up, so the one below has already moved in this
            // frame.
            const Vector3 goalPosition = _nodes[i - 1].position + Vec3::UP * _heightIncrement;
            node.SetGoalPosition(goalPosition);
            if (force)
                node.SetPosition(goalPosition);
        }
        node.UpdateNode();
        node.DebugUpdateSpring(nodeAngFreq, nodeDamping);
    }
}

void TornadoEffect::SetAmount(float t) {
    _amount = t;
    // At the cap of 0.85 used before the tornado starts, the volume is 0.68 cubed, about 0.31,
    // while the width uses 0.85 cubed, about 0.61. At 1 both are full, so the sound leaps when the
    // tornado breaks loose.
    const float loud = t < FULL ? QUIETER_BEFORE_FULL * t : t;
    _tornadoSound.SetVolume(Easing::Evaluate(EaseType::EaseInCubic, loud));
    if (mat)
        mat->SetFloat("_Amount", Easing::Evaluate(EaseType::EaseInCubic, t));
    _currentMeshScale = splineMeshScale * Easing::Evaluate(EaseType::EaseInCubic, t);
}

void TornadoEffect::SetTrail(bool trailOn) {
    // A fade-out still running would go on lowering the amount and finally hide a trail that had
    // just been switched on.
    _trail.Stop();
    _trail = StartRoutine(TrailRoutine(trailOn));
}

Routine TornadoEffect::TrailRoutine(bool trailOn) {
    if (trailOn) {
        _trailIsActive = true;
        _splineMesh->SetEnabled(true);
        UpdateSplinePositions(true);
        // Switching on again must not leave the last loop running with nothing to stop it.
        _tornadoSound.Stop();
        _tornadoSound = Audio::Play("Tornado");
        SetAmount(0);
        co_return;
    }
    // The trail stays active during the fade, so the funnel keeps following the hole while it
    // narrows. Most of the change comes late: with half the time left, the curve still gives about
    // 0.97. A fade time of 0 skips straight to the end.
    for (float timer = trailFadeTime; timer > 0; timer -= Time::Delta()) {
        SetAmount(Easing::Evaluate(EaseType::EaseOutExpo, timer / trailFadeTime));
        co_await NextFrame();
    }
    SetAmount(0);
    _tornadoSound.Stop();
    _trailIsActive = false;
    _splineMesh->SetEnabled(false);
}
