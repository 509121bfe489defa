/*
 * Builds the Bullet shape for a given size and measures its bounds, volume and inertia. Resize
 * limits the size, fetches the mesh data, builds the shape and stores its middle and extents, in
 * that order, as each step uses the one before. BoundsAt and Volume then work from those stored
 * values.
 */
#include "platform/physics/internal/Shape.h"

#include "platform/physics/internal/Convert.h"

namespace {

constexpr float SMALLEST = 0.001f;
constexpr float HULL_MARGIN = 0.01f;
constexpr float RIM_REACH = 1e4f;

float Sound(float length) {
    // Written so that NaN fails the comparison too: -2, 0 and NaN all become 0.001.
    return length > SMALLEST ? std::min(length, WORLD_LIMIT) : SMALLEST;
}

ShapeSize Sound(ShapeSize size) {
    for (int i = 0; i < 3; ++i) {
        size.half[i] = Sound(size.half[i]);
        // The sign is kept apart so that a mirrored mesh stays mirrored: -0.0001 becomes -0.001.
        size.scale[i] = Sign(size.scale[i]) * Sound(std::abs(size.scale[i]));
    }
    size.radius = Sound(size.radius);
    size.halfHeight = Sound(size.halfHeight);
    return size;
}

template <class AlongX, class AlongY, class AlongZ, class Storage, class... Arguments>
btCollisionShape* EmplaceAlong(int axis, Storage& storage, const Arguments&... arguments) {
    if (axis == 0)
        return &storage.template emplace<AlongX>(arguments...);
    if (axis == 1)
        return &storage.template emplace<AlongY>(arguments...);
    return &storage.template emplace<AlongZ>(arguments...);
}

} // namespace

void Shape::Resize(const ShapeSize& size) {
    _size = Sound(size);
    _source = size.mesh ? MeshShapes::Of(*size.mesh) : nullptr;
    // Replaces the object in the storage, so a pointer to the earlier shape must not be used after
    // this.
    _bullet = Build();

    btVector3 low(0, 0, 0), high(0, 0, 0);
    if (_bullet)
        _bullet->getAabb(btTransform::getIdentity(), low, high);
    _middle = (low + high) / 2;
    _extents = (high - low) / 2;
}

btCollisionShape* Shape::Build() {
    switch (_size.kind) {
    case ShapeKind::Box: return &_storage.emplace<btBoxShape>(ToBullet(_size.half));
    case ShapeKind::Sphere: return &_storage.emplace<btSphereShape>(_size.radius);
    case ShapeKind::Capsule:
        // Bullet's capsule height runs between the centres of the caps and leaves their radius
        // out.
        return EmplaceAlong<btCapsuleShapeX, btCapsuleShape, btCapsuleShapeZ>(_size.axis, _storage, _size.radius,
                                                                              2 * _size.halfHeight);
    case ShapeKind::Cylinder: {
        btVector3 half(_size.radius, _size.radius, _size.radius);
        // With radius 1, half height 3 and axis 1 this gives (1, 3, 1).
        half[_size.axis] = _size.halfHeight;
        return EmplaceAlong<btCylinderShapeX, btCylinderShape, btCylinderShapeZ>(_size.axis, _storage, half);
    }
    case ShapeKind::Hull: {
        std::vector<btVector3>& corners = _source->ConvexHull().corners;
        // The shape points at these corners without copying them, so the source must outlive it.
        // The last argument puts off the bounds until the margin is zero.
        auto& hull = _storage.emplace<btConvexPointCloudShape>(corners.data(), static_cast<int>(corners.size()),
                                                               ToBullet(_size.scale), false);
        // Bullet adds the margin both here and when asked for bounds, so measure without it.
        hull.setMargin(0);
        hull.recalcLocalAabb();
        hull.setMargin(HULL_MARGIN);
        return &hull;
    }
    case ShapeKind::Triangles:
        return &_storage.emplace<btScaledBvhTriangleMeshShape>(&_source->Triangles(), ToBullet(_size.scale));
    case ShapeKind::None:
    case ShapeKind::Rim: break;
    }
    return nullptr;
}

btDbvtVolume Shape::BoundsAt(const btTransform& pose) const {
    // The rim ignores the pose: with level 0 and half height 5 it spans heights from -10 to 0.
    if (_size.kind == ShapeKind::Rim)
        return btDbvtVolume::FromMM({-RIM_REACH, _size.level - 2 * _size.halfHeight, -RIM_REACH},
                                    {RIM_REACH, _size.level, RIM_REACH});
    if (_size.kind == ShapeKind::Sphere)
        return btDbvtVolume::FromCR(pose.getOrigin(), _size.radius);
    // The absolute matrix gives the box around the turned box: a quarter turn about z makes
    // extents (1, 2, 3) into (2, 1, 3).
    return btDbvtVolume::FromCE(pose * _middle, pose.getBasis().absolute() * _extents);
}

float Shape::Volume() const {
    // The share of the box that is filled: a sphere of radius 1 has a box of 8, and 8 * PI / 6 is
    // about 4.19. A capsule counts as a cylinder of its full length, a hull as its whole box.
    const float box = 8 * _extents.x() * _extents.y() * _extents.z();
    switch (_size.kind) {
    case ShapeKind::Sphere: return box * PI / 6;
    case ShapeKind::Capsule:
    case ShapeKind::Cylinder: return box * PI / 4;
    default: return box;
    }
}

btVector3 Shape::UnitInertia() const {
    btVector3 inertia(0, 0, 0);
    if (IsConvex())
        _bullet->calculateLocalInertia(1, inertia);
    return inertia;
}
