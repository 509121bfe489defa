#pragma once

#include "platform/audio/CueName.h"
#include "platform/scene/Component.h"
#include "platform/scene/EventList.h"

class Animation;
class ParticleSystem;

/// A place that the kid guards.
struct PotterKidBarkSpot {
    Vector3 worldPosition{};
    float size = 1; ///< Times the kid's `_barkSpotThreshold`.
    bool onlyUseOnce = false;
    bool used = false;

    void OnUse() { used = used || onlyUseOnce; }
};

/// A kid who is being a dog today, and barks when the hole comes near certain spots.
class PotterKid final : public Component {
public:
    std::vector<PotterKidBarkSpot> barkSpots;
    float _barkSpotThreshold = 1; ///< A spot's radius is this times its size.
    float barkMinTime = 1.66f;    ///< Seconds between barks, at the least.
    Vector2 barkTime{0, 0.33f};   ///< The range of seconds added to that.
    Ref<ParticleSystem> barkParticles;
    CueName barkSFX{"Dog Bark"};
    bool useAnimation = true;
    bool startDisabled = false; ///< Switches its object off as it starts.
    EventList barkEvent;

    void OnBark();

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<Animation> _anim;
    bool _canBark = true;
    float _barkTimer = 0; ///< Seconds left.
};
