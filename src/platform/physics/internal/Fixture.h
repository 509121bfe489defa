#pragma once

#include "platform/physics/Collider.h"
#include "platform/physics/internal/Pooled.h"
#include "platform/physics/internal/Shape.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

class Body;
struct Pair;

/// The simulation's side of a `Collider`. Each one is in the broadphase by itself, never in a compound shape, which is
/// what lets layers, triggers, materials, scale and switching all work collider by collider.
class Fixture : public Pooled {
public:
    /// What decides whom it meets.
    struct Filter {
        int layer = 0;
        LayerMask meets;
        bool isTrigger = false;

        friend bool operator==(const Filter&, const Filter&) = default;
    };

    explicit Fixture(Collider& collider);

    bool IsSimulated() const { return slot >= 0; }
    bool IsRim() const { return shape.Kind() == ShapeKind::Rim; }
    /// Its body, if that is moved by physics.
    Body* DynamicBody() const;
    Vector3 VelocityBeforeStep() const;
    /// What Bullet's contacts and solver take it to be part of.
    btCollisionObject& Carrier();

    Filter WantedFilter() const;
    /// Whether a component of its object, or of its body's, takes that callback. Kept until a component comes or goes,
    /// since the report of each step asks it of every pair that touches.
    bool IsListenedTo(Callback callback);
    bool MayMeet(const Fixture& other) const;

    /// Whether the collider's fields have been changed since `Reshape`.
    bool IsOutOfShape() const { return collider.center != _center || WantedSize() != _size; }
    /// Takes the shape from the collider and its object's scale. Returns whether it changed.
    bool Reshape();
    btTransform ObjectPose() const;
    void Place(const btTransform& newPose);
    /// Which way a triangle of its mesh faces in the world; not of length 1.
    Vector3 FrontOf(int triangle) const;

    Collider& collider;
    Body* body = nullptr;
    Shape shape;
    btTransform pose = btTransform::getIdentity();
    btTransform poseInBody = btTransform::getIdentity(); ///< From the body's pivot.
    btDbvtVolume bounds;
    Filter filter;
    std::pmr::vector<Pair*> pairs{PhysicsPool()};
    std::vector<Fixture*> ignored;

    btDbvtNode* leaf = nullptr;
    int changedStep = -1; ///< The last step for which its pose or its shape was new.
    int lifetime = 0;     ///< Rises each time it is switched off.
    int slot = -1, staleSlot = -1, movedSlot = -1, searchSlot = -1;

private:
    ShapeSize WantedSize() const;

    struct Listeners {
        int revision = -1;
        const Body* body = nullptr;
        unsigned callbacks = 0;
    };

    Listeners _listeners;
    ShapeSize _size;
    Vector3 _center{};
    Vector3 _scale = Vec3::ONE;
    btCollisionObject _scenery; ///< Last, as a body's fixtures never touch it: a step walks the rest of every one.
};
