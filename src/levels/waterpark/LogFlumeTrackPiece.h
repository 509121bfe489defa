#pragma once

#include "hole/substances/WaterReactiveBehavior.h"
#include "platform/base/Signal.h"

class Rigidbody;

/// The flume's broken piece of track. The jet pushes it up, and once it reaches its place it stays there.
class LogFlumeTrackPiece final : public WaterReactiveBehavior {
public:
    Ref<SceneObject> trackPiece; ///< With a body.
    float waterForce = 5;        ///< Units a second gained in a second of the jet.
    float goalHeight = 2;        ///< The world height at which it is mended.
    bool trackFixed = false;

    Signal<> OnTrackFixed;

    void BlastStay() override;
    void InitialBlast() override {}
    bool GetTrackFixed() const { return trackFixed; }
    /// Puts it in its place for good.
    void OnFixed();

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<Rigidbody> _r;
};
