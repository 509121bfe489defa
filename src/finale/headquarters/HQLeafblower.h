#pragma once

#include "core/motion/SpringFloat.h"
#include "core/motion/SpringVector3.h"
#include "platform/audio/Sound.h"
#include "platform/scene/Component.h"

#include <vector>

class ParticleSystem;
class SplineNode;

/// A leaf blower that roars while the hole sits in its volume: the sandbag on it sinks, sparks fly, its flame comes on,
/// the handle swings up and the tube wobbles.
class HQLeafblower final : public Component {
public:
    static constexpr float SANDBAG_MOVE_DIST = 0.5f;

    Ref<SceneObject> leafblowerHandle; ///< Turned about its local x.
    Vector2 handleRange{};             ///< Degrees: idle (x) and blowing (y).
    Ref<ParticleSystem> sparkParticles, fireParticles;
    Ref<SceneObject> flameTrigger;          ///< Active exactly while it blows.
    std::vector<Ref<SplineNode>> tubeNodes; ///< Each one's custom value scales its wobble.
    float tubeNodeDist = 0.25f, tubeNodeOmega = 1;
    Ref<SceneObject> sandbag;

    void OnHoleEnter();
    void OnHoleExit();
    void DebugToggleBlowing() { _isBlowing = !_isBlowing; }
    bool GetIsBlowing() const { return _isBlowing; }

private:
    SpringFloat _handleSpring{18, 0.5f};
    SpringVector3 _sandbagSpring{20, 0.5f};
    Vector3 _sandbagStartPos{};
    std::vector<Vector3> _tubeNodeOriginalPositions;
    bool _isBlowing = false;
    Sound _blowLoop;

    void OnStart() override;
    void OnUpdate() override;
};
