#pragma once

#include "hole/substances/WaterReactiveBehavior.h"

/// A jet of water: while it blasts, what is in its trigger is pushed, wetted and watered.
class WaterBlast final : public Component {
public:
    float blastForce = 15;     ///< The push at the jet's axis, while the blast is on.
    float explosionRadius = 5; ///< The push fades to nothing this far from the jet's axis.

    /// Turning it off only stops the push: it goes on wetting until its time is up.
    void SetBlast(bool state, float seconds);
    /// For a jet of the scene's own, such as a sprinkler on a tap: blasts for that many seconds.
    void Spray(float seconds) { SetBlast(true, seconds); }
    bool IsBlasting() const { return _blastTime > 0; }

private:
    void OnUpdate() override;
    void OnTriggerStay(Collider& other) override;

    void Push(Collider& other) const;

    float _currentBlastForce = 0;
    float _blastTime = 0;
};

/// Fires events for the components beside it, every physics step in which a blasting jet is in its trigger.
class WaterBlastListener final : public WaterReactiveBehavior {
public:
    EventList OnWaterStay;

    void BlastStay() override { OnWaterStay.Invoke(); }
};
