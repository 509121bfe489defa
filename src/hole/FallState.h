#pragma once

#include "hole/respawn/RespawnInfo.h"
#include "platform/base/Signal.h"
#include "platform/scene/Component.h"

#include <vector>

class FakeShadow;
class FixedJoint;
class Rigidbody;
struct Bounds;
enum class MusicAction;

/// Makes an object swallowable. It sits on the root, beside the body and one collider, and watches the object's fall:
/// it keeps it inside the shaft, and reports it to the level and the hole once it is deep enough.
class FallState final : public Component {
public:
    static constexpr float COLLECT_Y_POS = -7.284355f; ///< Below this, and still falling, it is swallowed.
    static constexpr float FLOOR_Y_POS = -60;          ///< Where swallowed things come to rest.

    // What swallowing it does

    bool winOnCollected = false;        ///< The level is not won without it.
    bool forceWinOnCollected = false;   ///< Swallowing it wins the level at once.
    bool dontCountInTotal = false;      ///< Where it lies never holds back a win.
    float scaleModifier = 1;            ///< The hole grows by half of this.
    bool dontScaleHole = false;         ///< Leaving the hole does not shrink it.
    bool detailObject = true;           ///< Counts, but is not kept, so it cannot be launched.
    Ref<SceneObject> holdsObjectInside; ///< What the hole keeps in its place.
    bool ignoreCollection = false;      ///< Never reported as swallowed.
    bool mustBeActiveInSet = false;     ///< Holds back its collection set even while inactive.
    bool stickInHole = false;           ///< Plugs the mouth until it is eaten free.
    MusicAction musicAction{};
    bool onlyInvokeOnCollectedOnce = true;
    EventList onCollected;

    // Launching

    float throwForceMod = 1; ///< Scales the launch speed.
    bool launchWithRandomRotation = true;
    bool launchVertically = false; ///< Leaves rolled onto its side.
    float overrideHoleUISize = -1; ///< Its size in the HUD's panel; measured if not above 0.

    // Holding still

    bool isPinned = false; ///< Fixed to the world by a joint.
    bool startSleeping = false;
    bool startsFlying = false; ///< Carried by its parent until `StopFlying`.
    int freezeUntilCamera = 0; ///< Kinematic until the camera rests on this shot or a later one.
    bool freezeUntilGameStart = false;
    bool useGravityHack = true;     ///< Large things fall faster, and do not bounce.
    int unbouncableFrameCount = 30; ///< Frames after a collision in which it is kept from bouncing.
    RespawnInfo respawnInfo;

    // Looks, water and fire

    bool hasShadow = true;
    float shadowScale = 3;       ///< 0 measures the collider.
    bool hasFireEffects = false; ///< Trails smoke.
    bool cantGetWet = false;
    bool canCatchFire = true;
    EventList onCatchFire;

    Signal<> OnObjectCollected; ///< After `onCollected`.
    Signal<> OnObjectLaunched;

    Ref<Rigidbody> GetRigidbody() const { return _rigidbody; }

    /// Reports it swallowed, or thrown back out.
    void SetInHole(bool inHole);
    bool GetInHole() const { return _inHole; }
    void OnCollected();
    void OnLaunched();
    void SetDetailObject(bool detail) { detailObject = detail; }

    /// Lets it pass through the ground and rest on the hole's rim.
    void RespectHole();
    void RespectGround();
    bool GetRespectHole() const { return _respectHole; }
    /// The layer that `RespectGround` returns to. The root takes it at once.
    void SetOriginalLayer(int layer);
    void TryWake();

    /// Call after attaching or detaching parts.
    void UpdateColliders();
    /// Parts it from a swallowable that it has been riding in or on, whose fall then no longer affects it.
    void ComeLoose();
    void SetColliders(bool on);

    /// Kinematic until `Unfreeze`. Merely making the body kinematic lasts only until the next step.
    void Freeze();
    void Unfreeze();
    void SetCamUnfreze(int shot) { freezeUntilCamera = shot; }
    /// Drops it, and destroys the parent that carried it.
    void StopFlying();
    void Pin();
    void UnPin();

    void AddShadow();
    void RemoveShadow();
    Ref<FakeShadow> GetFakeShadow() const { return _fakeShadow; }

    /// Makes it an ordinary object of the level again, whether or not it was swallowed. Place it afterwards.
    void ReturnToLevel();
    void MoveToOriginalPosition();
    Vector3 GetOriginalPosition() const { return _originalPosition; }
    Routine Respawn();
    /// Comes back, with a pop, at that spot, as it was first turned.
    Routine RespawnAt(Vector3 spot);
    void OnFlareHit();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnContactEnter(const Contact& contact) override;

    void Measure(const Bounds& bounds);
    void AddSmokeTrail();
    void SetLayerOfParts(int layer);
    void WatchFall(Rigidbody& body);
    /// The centre of the root collider. Models stand on their pivots, so a pivot says little about how deep it has
    /// sunk.
    Vector3 Middle() const;
    void KeepInsideShaft(Vector3 middle);
    void UpdateGravityHack(Rigidbody& body);
    bool StopBounce(Rigidbody& body);
    bool IsHeld() const;

    Ref<Rigidbody> _rigidbody;
    Ref<FakeShadow> _fakeShadow;
    Ref<FixedJoint> _pin;
    std::vector<Ref<Collider>> _colliders;
    Vector3 _localMiddle{};
    Vector3 _originalPosition{};
    Quaternion _originalRotation{};
    Vector3 _previousHolePosition{};
    float _boundsMagnitude = 0; ///< The diagonal of the root collider's bounds.
    int _originalLayer = 0;
    int _lastCollisionFrame = -10000;
    bool _collidersOn = true;
    bool _inHole = false;
    bool _respectHole = false;
    bool _invokedOnCollected = false;
};
