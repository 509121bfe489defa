/*
 * Holds the balloon at its starting height with a damped spring until enough cops hang on it. Each
 * update either offers free grab points to cops in reach or, once the hanging count matches the
 * number of cops found at start, checks whether the body has sunk low enough. Passing that check
 * sets a flag that ends both the height hold and the updates, and removes the joint.
 */
#include "levels/freeway/TrafficHotAirBalloon.h"

#include "levels/freeway/RaccoonCopGrabber.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/joints/ConfigurableJoint.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"

REGISTER_RECORD(TrafficHotAirBalloonGrabPoint, FIELDS(pointTransform, currentGrabber));
REGISTER_COMPONENT(TrafficHotAirBalloon, FIELDS(grabPoints, _configJoint, grabbers, grabDistance, balloonRigidbody,
                                                desiredHeight, hoverSpring, hoverDamp, hoverMaxForce,
                                                _numGrabbersHanging, _hasBeenPulledDown, balloonPulledDownHeight));

namespace {
constexpr float GRAVITY_SHARE = 0.2f; ///< Of its weight, always pulling down against the height hold.
} // namespace

void TrafficHotAirBalloonGrabPoint::Setup() const {
    if (pointTransform && pointTransform->ChildCount() > 0)
        pointTransform->Child(0)->SetActive(false);
}

void TrafficHotAirBalloon::OnStart() {
    _configJoint = balloonRigidbody->Owner().Get<ConfigurableJoint>();
    // Whatever was set in the scene is replaced here, so the hold pulls towards where the body was
    // placed.
    desiredHeight = balloonRigidbody->Owner().Position().y;
    grabbers = World::FindAll<RaccoonCopGrabber>();
    for (const TrafficHotAirBalloonGrabPoint& point : grabPoints) {
        if (!point.pointTransform)
            Log::Error("{}: a grab point has no place", Owner().Path());
        point.Setup();
    }
}

void TrafficHotAirBalloon::OnPhysicsStep() {
    if (!_hasBeenPulledDown)
        HoldHeight();
}

void TrafficHotAirBalloon::HoldHeight() const {
    Rigidbody& body = *balloonRigidbody;
    const Vector3 position = body.Owner().Position();
    // With a spring of 10, damping of 2, the body 0.5 too low and rising at 1, the lift is 5 - 2 =
    // 3 upwards. Clamping keeps a large offset from giving an unbounded force.
    const float lift =
        std::clamp(hoverSpring * (desiredHeight - position.y) - body.PointVelocity(position).y * hoverDamp,
                   -hoverMaxForce, hoverMaxForce);
    // The share of weight is added after the clamp, so hoverMaxForce does not limit it.
    body.AddForceAtPosition(Physics::GRAVITY * body.mass * GRAVITY_SHARE + Vec3::UP * lift, position);
}

void TrafficHotAirBalloon::OnUpdate() {
    if (_hasBeenPulledDown)
        return;
    // If no cops were found, 0 >= 0 holds and the height test runs from the first update.
    if (_numGrabbersHanging >= static_cast<int>(grabbers.size()))
        TestPullDown();
    else
        OfferGrabPoints();
}

void TrafficHotAirBalloon::TestPullDown() {
    if (balloonRigidbody->Owner().Position().y >= balloonPulledDownHeight)
        return;
    _hasBeenPulledDown = true;
    if (_configJoint)
        _configJoint->DestroyComponent();
    Log::Info("Balloon was successfully pulled down");
}

void TrafficHotAirBalloon::OfferGrabPoints() {
    for (TrafficHotAirBalloonGrabPoint& point : grabPoints) {
        if (point.HasGrabber() || !point.pointTransform)
            continue;
        for (const Ref<RaccoonCopGrabber> cop : grabbers) {
            if (!cop || Distance(point.GetPosition(), cop->Owner().Position()) >= grabDistance)
                continue;
            // Only a grab the cop accepts takes the point and raises the count; after a refusal
            // the next cop in reach is tried.
            if (cop->TryGrab(balloonRigidbody, point.pointTransform)) {
                point.OnGrab(cop);
                ++_numGrabbersHanging;
                break; // One cop to a point.
            }
        }
    }
}
