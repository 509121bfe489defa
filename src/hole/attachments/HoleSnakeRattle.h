#pragma once

#include "platform/audio/CueName.h"
#include "platform/audio/Sound.h"
#include "platform/scene/Component.h"

#include <vector>

/// The sounds of one link of the hole's snake: it rattles when it is whipped about, and when it hits something.
class HoleSnakeRattle final : public Component {
public:
    bool playsLoop = false;
    CueName loopName;
    float loopMagnitude = 5;     ///< The speed at which the loop is loudest.
    float loopVolumeEase = 10;   ///< Per second.
    float baseSFXVolume = 0.75f; ///< Of a hit.
    int numLastVelocities = 6;   ///< Physics steps of heading that its usual direction is averaged over; at least 1.

    void Mute(bool on);

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnContactEnter(const Contact& contact) override;

    /// Silent deep in the shaft, and full above the ground.
    float HeightVolume() const;

    Sound _loop;
    std::vector<Vector3> _lastDirections; ///< Newest first.
    bool _mute = false;
};
