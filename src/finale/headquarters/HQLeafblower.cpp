/*
 * Turns the hole's arrival and departure into a flag and a spring target, which OnUpdate follows
 * frame by frame. OnHoleEnter and OnHoleExit handle the particles, the sound and the sandbag's
 * target themselves, while the flame, handle and tube are derived from _isBlowing in each update.
 * DebugToggleBlowing flips that flag alone, so it moves only the derived parts.
 */
#include "finale/headquarters/HQLeafblower.h"

#include "core/util/Extensions.h"
#include "core/util/Utils.h"
#include "platform/audio/Audio.h"
#include "platform/geometry/Spline.h"
#include "platform/math/Random.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(HQLeafblower,
                   FIELDS(leafblowerHandle, handleRange, sparkParticles, fireParticles, flameTrigger, tubeNodes,
                          tubeNodeDist, tubeNodeOmega, sandbag),
                   OPERATIONS(OnHoleEnter, OnHoleExit, DebugToggleBlowing));

namespace {
constexpr int SPARKS_MIN = 5, SPARKS_MAX = 10; // 5 to 9.
constexpr float NODE_SEED_STEP = 100;
} // namespace

void HQLeafblower::OnStart() {
    if (sandbag) {
        _sandbagStartPos = sandbag->LocalPosition();
        // Target and position are set together, so the sandbag starts at rest.
        _sandbagSpring.TargetValue = _sandbagSpring.CurrentPos = _sandbagStartPos;
    }
    // An empty node still gets an entry, which keeps index i the same in both lists for OnUpdate.
    for (const Ref<SplineNode> node : tubeNodes)
        _tubeNodeOriginalPositions.push_back(node ? node->Owner().LocalPosition() : Vector3{});
}

void HQLeafblower::OnUpdate() {
    if (sandbag) {
        _sandbagSpring.Update();
        sandbag->SetLocalPosition(_sandbagSpring.CurrentPos);
    }
    if (flameTrigger && flameTrigger->IsActiveSelf() != _isBlowing)
        flameTrigger->SetActive(_isBlowing);

    _handleSpring.TargetValue = _isBlowing ? handleRange.y : handleRange.x;
    _handleSpring.Update();
    if (leafblowerHandle)
        Extensions::SetRotationX(leafblowerHandle, _handleSpring.CurrentValue, true);

    const float span = handleRange.y - handleRange.x;
    // How far the handle has swung, which scales the wobble: with a range of 10 to 50 and the
    // spring at 30 it is 0.5. Equal ends would divide by zero, so they count as 0.
    const float raised = span == 0 ? 0 : (_handleSpring.CurrentValue - handleRange.x) / span;
    for (std::size_t i = 0; i < tubeNodes.size(); ++i) {
        SplineNode* node = tubeNodes[i].Get();
        if (!node)
            continue;
        SceneObject& object = node->Owner();
        // Worked out from the stored position and not the current one, so the offsets don't pile
        // up.
        object.SetLocalPosition(Utils::GetSineOffsetPosition(_tubeNodeOriginalPositions[i], object.Up(), tubeNodeDist,
                                                             tubeNodeOmega, raised * node->customValue,
                                                             static_cast<float>(i) * NODE_SEED_STEP));
    }
}

void HQLeafblower::OnHoleEnter() {
    _sandbagSpring.TargetValue = _sandbagStartPos + Vec3::DOWN * SANDBAG_MOVE_DIST;
    _isBlowing = true;
    if (sparkParticles)
        sparkParticles->Emit(Random::RangeInt(SPARKS_MIN, SPARKS_MAX));
    Audio::Play("Spark");
    if (fireParticles)
        fireParticles->Play();
    if (!_blowLoop)
        _blowLoop = Audio::Play("Leafblower");
}

void HQLeafblower::OnHoleExit() {
    _sandbagSpring.TargetValue = _sandbagStartPos;
    _isBlowing = false;
    if (fireParticles)
        fireParticles->Stop();
    _blowLoop.Stop();
    // OnHoleEnter starts a loop only when this handle is empty, so it has to be cleared for the
    // next visit to be heard.
    _blowLoop = {};
}
