/*
 * Lets the jet lift a broken piece until it reaches its goal height, then pins it there and tells
 * the listeners. The jet's callback only pushes, and the update watches the height.
 */
#include "levels/waterpark/LogFlumeTrackPiece.h"

#include "platform/audio/Audio.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(LogFlumeTrackPiece, BASE(WaterReactiveBehavior),
                   FIELDS(trackPiece, waterForce, goalHeight, trackFixed), OPERATIONS(OnFixed));

void LogFlumeTrackPiece::OnStart() {
    _r = trackPiece ? trackPiece->Get<Rigidbody>() : nullptr;
    if (!_r) {
        Log::Error("{}: a broken piece of track needs a body for the jet to lift", Owner().Path());
        SetEnabled(false);
    }
}

void LogFlumeTrackPiece::BlastStay() {
    // A jet still reaches a piece that is switched off.
    if (!trackFixed && _r)
        _r->AddForce(Vec3::UP * waterForce, ForceMode::Acceleration);
}

void LogFlumeTrackPiece::OnUpdate() {
    if (!trackFixed && trackPiece->Position().y >= goalHeight)
        OnFixed();
}

void LogFlumeTrackPiece::OnFixed() {
    trackFixed = true;
    // Kinematic from here on, so that gravity cannot pull it down again.
    _r->isKinematic = true;
    // The last step may have carried it past the goal, say to 2.07 for a goal of 2.
    trackPiece->SetPosition(WithY(trackPiece->Position(), goalHeight));
    Audio::Play("Tick");
    // Sent last, so that listeners find the piece fixed and in place.
    OnTrackFixed.Emit();
}
