/*
 * Draws smoke as a line through a chain of springy nodes: the first sits at the source, and each
 * later one chases a point above the node before it. An update takes the source's position and
 * size, then scales the fire and moves the chain. Switching sets `_trailIsActive` and the fire at
 * once, while a routine fades `_amount`, which goes to the material. An inactive trail skips the
 * chain's update, so a column that is fading out stands still.
 */
#include "presentation/effects/SmokeTrail.h"

#include "core/RM.h"
#include "core/util/Extensions.h"
#include "core/util/Utils.h"
#include "hole/HoleScale.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/materials/Material.h"
#include "platform/render/renderers/LineRenderer.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"
#include "props/PropUnits.h"

REGISTER_COMPONENT(SmokeTrail,
                   FIELDS(mat, fireParticles, startActive, followsHole, followsTransform, trailBaseHeight, currentSize,
                          sizeRatio, numNodes, lineCornerVerts, nodeAngFreq, nodeDamping, windDirection, trailFadeTime),
                   OPERATIONS(SetTrail, SetFollowTransform));

namespace {

constexpr float CLAMP_DISTANCE = 4;
constexpr float HEIGHT_PER_SIZE = 0.25f; ///< As a share of the base height.
constexpr Vector3 ABOVE_HOLE{0, 0.25f, 0};
constexpr float SIZE_PER_HOLE_SCALE = 1.75f;

} // namespace

// Moves position and target together, so the spring has no distance left to close.
void SmokeTrailNode::SetPosition(Vector3 position) {
    _spring.CurrentPos = _spring.TargetValue = position;
}

void SmokeTrailNode::SetGoalPosition(Vector3 goal) {
    // A node 10 units from its goal is brought to 4 on the same side, and the spring closes the
    // rest.
    _spring.CurrentPos = goal + ClampLength(_spring.CurrentPos - goal, CLAMP_DISTANCE);
    _spring.TargetValue = goal;
}

void SmokeTrailNode::DebugUpdateSpring(float angularFrequency, float dampingRatio) {
    _spring.AngularFrequency = angularFrequency;
    _spring.DampingRatio = dampingRatio;
}

void SmokeTrail::OnCreate() {
    if (!fireParticles)
        return;
    // These stand for a `currentSize` of 1. Updates scale from them, not from their own last
    // result, so the scaling does not pile up.
    _startEmissionRate = fireParticles->rate;
    _startFlameSize = fireParticles->size;
}

void SmokeTrail::OnStart() {
    GenerateTrail();
    // `SetTrail` may have been called already.
    if (!_fade) {
        _trailIsActive = startActive;
        SetFire(startActive);
        SetAmount(startActive ? 1 : 0);
    }
}

void SmokeTrail::OnUpdate() {
    // Comes before the check for an inactive trail, since this is what can switch such a trail on.
    if (!followsHole && followsTransform)
        SwitchByHeight();
    if (!_trailIsActive)
        return;
    FollowSource();
    if (fireParticles) {
        fireParticles->radius = currentSize / 2;
        fireParticles->rate = _startEmissionRate * currentSize;
        // Flames that kept their size would be sparks on a large fire; ones that kept pace would hide it.
        fireParticles->size = _startFlameSize * std::sqrt(std::max(currentSize, 0.0f));
    }
    UpdateTrailPositions();
}

void SmokeTrail::GenerateTrail() {
    FollowSource();
    _line = World::Create("LineHolder", Owner()).Add<LineRenderer>();
    _line->SetMaterial(mat);
    _line->cornerVertices = lineCornerVerts;
    // Hands the line an amount that was set before there was a line.
    SetAmount(_amount);

    _nodes.resize(std::max(numNodes, 0));
    for (SmokeTrailNode& node : _nodes)
        node.SetPosition(Owner().Position());
    UpdateTrailPositions();
}

void SmokeTrail::SwitchByHeight() {
    const float height = followsTransform->Position().y;
    // For a followed object, height overrules `SetTrail`: above 0, an inactive trail is switched
    // on again.
    if (_trailIsActive ? height < BELOW_GROUND_Y : height > 0)
        SetTrail(!_trailIsActive);
}

void SmokeTrail::FollowSource() {
    if (followsHole) {
        Owner().SetPosition(RM::holePos + ABOVE_HOLE);
        currentSize = RM::holeScale->GetScale() * SIZE_PER_HOLE_SCALE;
    } else if (followsTransform) {
        Owner().SetPosition(followsTransform->Position());
        currentSize = Utils::GetRendererSizeByTransform(followsTransform);
    }
}

void SmokeTrail::UpdateTrailPositions() {
    // At the defaults, a size of 1 gives 10 * 1.25 = 12.5 units, or a step of 0.625 for each of
    // the 20 nodes.
    const float height = trailBaseHeight * (currentSize * HEIGHT_PER_SIZE + 1);
    const Vector3 rise = Vec3::UP * (height / static_cast<float>(numNodes));

    _line->positions.resize(_nodes.size());
    // Goes from the foot up, because each goal is built on where the node before has just moved.
    for (std::size_t i = 0; i < _nodes.size(); ++i) {
        SmokeTrailNode& node = _nodes[i];
        if (i == 0)
            node.SetPosition(Owner().Position());
        else
            node.SetGoalPosition(_nodes[i - 1].GetPosition() + rise);
        node.UpdateNode();
        node.DebugUpdateSpring(nodeAngFreq, nodeDamping);
        // The wind shifts the drawn point and not the node, so it does not add up over the
        // updates. Node 0 stays put, and node 3 is shifted by 9 times `windDirection`.
        _line->positions[i] = node.GetPosition() + windDirection * static_cast<float>(i * i);
    }
    _line->startWidth = currentSize;
    _line->endWidth = currentSize * sizeRatio;
}

void SmokeTrail::SetFollowTransform(Ref<SceneObject> source) {
    // `FollowSource` looks at the hole first, so this must be off for the new source to count.
    followsHole = false;
    followsTransform = source;
}

void SmokeTrail::SetTrail(bool on) {
    // Without this, an older fade would go on writing `_amount` against the new one. The handle
    // kept below also tells `OnStart` to leave the state alone.
    _fade.Stop();
    _fade = StartRoutine(TrailRoutine(on));
}

Routine SmokeTrail::TrailRoutine(bool on) {
    _trailIsActive = on;
    SetFire(on);
    const float from = _amount, to = on ? 1 : 0;
    for (float remaining = trailFadeTime; remaining > 0; remaining -= Time::Delta()) {
        // `remaining` runs down, so the blend moves from `from` to `to`: halfway through a fade
        // from 0.5 to 1 the amount is 0.75.
        SetAmount(Lerp(to, from, remaining / trailFadeTime));
        co_await NextFrame();
    }
    // Lands exactly on the end value, and is the only step taken when `trailFadeTime` is 0.
    SetAmount(to);
}

void SmokeTrail::SetFire(bool on) {
    Extensions::SetPlaying(fireParticles, on);
}

void SmokeTrail::SetAmount(float amount) {
    // Kept even without a line, for `GenerateTrail` to apply.
    _amount = amount;
    if (!_line)
        return;
    _line->PropertyBlock().SetFloat("_Amount", amount);
    _line->SetEnabled(amount > 0);
}
