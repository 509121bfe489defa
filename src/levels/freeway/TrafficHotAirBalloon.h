#pragma once

#include "platform/scene/Component.h"

#include <vector>

class ConfigurableJoint;
class RaccoonCopGrabber;
class Rigidbody;

/// A place on the balloon where one cop can hang.
struct TrafficHotAirBalloonGrabPoint {
    Ref<SceneObject> pointTransform;       ///< Its first child, if any, is a marker for placing it.
    Ref<RaccoonCopGrabber> currentGrabber; ///< Empty while the point is free.

    void Setup() const;
    bool HasGrabber() const { return bool(currentGrabber); }
    Vector3 GetPosition() const { return pointTransform->Position(); }
    Ref<SceneObject> GetTransform() const { return pointTransform; }
    void OnGrab(Ref<RaccoonCopGrabber> grabber) { currentGrabber = grabber; }
};

/// The hot-air balloon tethered over the freeway. It holds its height on a spring; cops that have been down the hole
/// grab its free points as they fly past. Once every cop of the scene hangs on it and their weight has dragged it low
/// enough, the tether lets go.
class TrafficHotAirBalloon final : public Component {
public:
    std::vector<TrafficHotAirBalloonGrabPoint> grabPoints;
    Ref<ConfigurableJoint> _configJoint;          ///< The tether, on the balloon's body.
    std::vector<Ref<RaccoonCopGrabber>> grabbers; ///< Every cop of the scene, found at the start.
    float grabDistance = 2;                       ///< How near a free point a ready cop must come.
    Ref<Rigidbody> balloonRigidbody;
    float desiredHeight = 0;              ///< The body's height at the start.
    float hoverSpring = 0, hoverDamp = 0; ///< Of the height hold, per unit of height and of speed.
    float hoverMaxForce = 0;              ///< The largest lift the hover spring may add, up or down, as a force.
    int _numGrabbersHanging = 0;
    bool _hasBeenPulledDown = false;
    float balloonPulledDownHeight = 1; ///< Below this, the full load of cops pulls it free.

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnUpdate() override;

    void HoldHeight() const;
    void TestPullDown();
    void OfferGrabPoints();
};
