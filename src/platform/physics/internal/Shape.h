#pragma once

#include "platform/physics/internal/MeshShapes.h"
#include "platform/physics/internal/ShapeSize.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexPointCloudShape.h>
#include <BulletCollision/CollisionShapes/btCylinderShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <variant>

/// A `ShapeSize` made real for Bullet. Resizing allocates nothing, so a collider may be scaled every frame.
class Shape {
public:
    Shape() = default;
    Shape(const Shape&) = delete;

    /// Sizes are kept above zero here, so that the transform need not be.
    void Resize(const ShapeSize& size);

    const ShapeSize& Size() const { return _size; }
    ShapeKind Kind() const { return _size.kind; }
    bool IsConvex() const { return _bullet && _bullet->isConvex(); }

    /// Null for `None` and `Rim`.
    btCollisionShape* Bullet() const { return _bullet; }
    const btConvexShape& Convex() const { return *static_cast<const btConvexShape*>(_bullet); }
    MeshShapes& Source() const { return *_source; }

    btDbvtVolume BoundsAt(const btTransform& pose) const;
    /// The middle and half size of the box around it, in its own space.
    const btVector3& Middle() const { return _middle; }
    const btVector3& Extents() const { return _extents; }
    float HalfThickness() const { return _extents[_extents.minAxis()]; }

    float Volume() const;
    /// About `Middle`, for a mass of 1.
    btVector3 UnitInertia() const;

private:
    btCollisionShape* Build();

    ShapeSize _size;
    btCollisionShape* _bullet = nullptr;
    btVector3 _middle{0, 0, 0};
    btVector3 _extents{0, 0, 0};
    std::shared_ptr<MeshShapes> _source;
    std::variant<std::monostate, btBoxShape, btSphereShape, btCapsuleShapeX, btCapsuleShape, btCapsuleShapeZ,
                 btCylinderShapeX, btCylinderShape, btCylinderShapeZ, btConvexPointCloudShape,
                 btScaledBvhTriangleMeshShape>
        _storage;
};
