/*
 * Finds how far a ray or sphere travels before it meets a fixture, and whether shapes overlap.
 * Cast takes the ray into the fixture's own space, picks a routine by the kind of shape and brings
 * the hit back out; the rim is handled in the world. Convex shapes and single triangles share
 * Advance, which needs only a function from a point to its gap. Overlap tests rest on
 * ConvexOverlap, with a mesh taken triangle by triangle.
 */
#include "platform/physics/internal/Probes.h"

#include "platform/physics/internal/Convert.h"
#include "platform/physics/internal/Fixture.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

// The helpers here work in the fixture's own space.
namespace {

// Closer than this is contact. A gap no longer than this is also too short to give a dependable
// normal.
constexpr float ARRIVED = 2e-4f;
constexpr int MOST_ADVANCES = 32;

const btTransform& IDENTITY = btTransform::getIdentity();

/// The way from a shape's surface to a point. It has no length if the point is inside.
Vector3 GapFromConvex(const btConvexShape& shape, Vector3 point) {
    const btSphereShape dot(0);
    btGjkEpaSolver2::sResults result;
    if (!btGjkEpaSolver2::Distance(&shape, IDENTITY, &dot, ToBullet(point, {}), {1, 0, 0}, result))
        return {};
    const Vector3 gap = point - FromBullet(result.witnesses[0]);
    // The solver measures to the shape without its margin. With a margin of 0.01, a gap of 0.05
    // becomes 0.04 and one of 0.005 becomes zero.
    return gap - ClampLength(gap, shape.getMargin());
}

Vector3 GapFrom(const Shape& shape, Vector3 point) {
    const ShapeSize& size = shape.Size();
    const auto beyondRadius = [&](Vector3 v) { return v - ClampLength(v, size.radius); };
    // How far the point lies past either end: with a half height of 1, 1.5 gives 0.5 and -0.3
    // gives 0.
    const float beyondEnd = point[size.axis] - Clamp(point[size.axis], -size.halfHeight, size.halfHeight);
    switch (size.kind) {
    case ShapeKind::Box: return point - glm::clamp(point, -size.half, size.half);
    case ShapeKind::Sphere: return beyondRadius(point);
    case ShapeKind::Capsule: point[size.axis] = beyondEnd; return beyondRadius(point);
    case ShapeKind::Cylinder:
        // The gaps sideways and lengthwise are independent. With axis 1, radius 1 and half height
        // 1, (3, 1.5, 0) gives (2, 0.5, 0).
        point[size.axis] = 0;
        point = beyondRadius(point);
        point[size.axis] = beyondEnd;
        return point;
    default: return GapFromConvex(shape.Convex(), point);
    }
}

/// Moves the sphere up to the plane that touches the shape at its nearest point, again and again. A convex shape lies
/// wholly behind that plane, so the sphere never overshoots.
template <class Gap>
std::optional<RayHit> Advance(Gap&& gapAt, const Ray& ray, float radius, float maxDistance) {
    RayHit hit;
    for (int i = 0; i < MOST_ADVANCES; ++i) {
        const Vector3 gap = gapAt(ray.At(hit.distance));
        const float length = Length(gap), clearance = length - radius;
        // Past this check the first gap has a length above zero, so it can be divided by.
        if (i == 0 && clearance <= 0)
            return std::nullopt;
        // A ray's gap shrinks to nothing on arrival, so the normal of the last longer gap is kept.
        if (i == 0 || length > ARRIVED)
            hit.normal = gap / length;
        // Not in the first round: a sphere that starts a hair away must still be heading for the
        // shape.
        if (i > 0 && clearance < ARRIVED) {
            hit.point = ray.At(hit.distance) - gap;
            return hit;
        }
        // With a clearance of 1 and an approach of 0.5 the sphere moves on by 2. At 0 or less it
        // gets no nearer to the plane, so it can't reach the shape behind it.
        const float approach = -Dot(hit.normal, ray.direction);
        if (approach <= 0 || (hit.distance += clearance / approach) > maxDistance)
            return std::nullopt;
    }
    return std::nullopt;
}

// The shape must be of triangles. Box and triangles are in the fixture's space, and a triangle
// lives only during its visit.
template <class Visit>
void ForEachTriangle(const Shape& shape, const btDbvtVolume& box, Visit visit) {
    struct Visitor final : btTriangleCallback {
        explicit Visitor(Visit& visit) : visit(visit) {}
        void processTriangle(btVector3* corners, int, int index) override {
            btTriangleShape triangle(corners[0], corners[1], corners[2]);
            triangle.setMargin(0);
            visit(triangle, index);
        }
        Visit& visit;
    } visitor(visit);
    static_cast<const btConcaveShape*>(shape.Bullet())->processAllTriangles(&visitor, box.Mins(), box.Maxs());
}

std::optional<RayHit> RaycastTriangles(const Shape& shape, const Ray& ray, float length) {
    struct Nearest final : btTriangleRaycastCallback {
        using btTriangleRaycastCallback::btTriangleRaycastCallback;
        btScalar reportHit(const btVector3& hitNormal, btScalar fraction, int, int index) override {
            normal = FromBullet(hitNormal);
            triangle = index;
            return fraction;
        }
        Vector3 normal{};
        int triangle = -1;
    };
    // The tree holds the mesh unscaled, so the ray is fitted to it. The fraction along the ray is
    // the same in both spaces.
    const Vector3 scale = shape.Size().scale;
    Nearest nearest(ToBullet(ray.origin / scale), ToBullet(ray.At(length) / scale));
    shape.Source().Triangles().performRaycast(&nearest, nearest.m_from, nearest.m_to);
    if (nearest.triangle < 0)
        return std::nullopt;
    const float distance = nearest.m_hitFraction * length;
    // Dividing keeps the normal square to the stretched surface: a scale of (2, 1, 1) turns (1, 1,
    // 0) towards (0.5, 1, 0).
    return RayHit{{}, ray.At(distance), Normalized(nearest.normal / scale), distance, nearest.triangle};
}

std::optional<RayHit> CastAtTriangles(const Shape& shape, const Ray& ray, float radius, float maxDistance) {
    // The whole shape lies nearer than this, so even an endless cast gets a finite box or segment.
    // From 10 away, with extents of length 3, it is 14.
    const float farSide = Distance(ray.origin, FromBullet(shape.Middle())) + shape.Extents().length() + 1;
    maxDistance = std::min(maxDistance, farSide);
    if (radius == 0)
        return RaycastTriangles(shape, ray, maxDistance);

    btDbvtVolume swept = btDbvtVolume::FromCR(ToBullet(ray.origin), radius);
    swept.SignedExpand(ToBullet(ray.direction * maxDistance));
    std::optional<RayHit> nearest;
    ForEachTriangle(shape, swept, [&](const btConvexShape& triangle, int index) {
        const auto gapAt = [&](Vector3 point) { return GapFromConvex(triangle, point); };
        // The nearest hit so far is the limit, so triangles further off give up early.
        if (const auto hit = Advance(gapAt, ray, radius, nearest ? nearest->distance : maxDistance)) {
            nearest = hit;
            nearest->triangle = index;
        }
    });
    return nearest;
}

/// In the world.
std::optional<RayHit> RaycastRim(const Fixture& rim, const Ray& ray, float maxDistance) {
    const float height = ray.origin.y - rim.shape.Size().level;
    if (height < 0 || ray.direction.y >= 0 || height > -ray.direction.y * maxDistance)
        return std::nullopt;
    const float distance = height / -ray.direction.y;
    if (Length(WithY(ray.At(distance) - FromBullet(rim.pose.getOrigin()), 0)) < rim.shape.Size().radius)
        return std::nullopt;
    return RayHit{rim.collider, ray.At(distance), Vec3::UP, distance};
}

bool ConvexOverlap(const btConvexShape& a, const btConvexShape& b, const btTransform& poseOfB) {
    btGjkEpaSolver2::sResults result;
    // Margins are left out of the measured distance, so shapes overlap when their cores are nearer
    // than both margins together. A sphere's margin is its whole radius.
    if (btGjkEpaSolver2::Distance(&a, IDENTITY, &b, poseOfB, {1, 0, 0}, result))
        return result.distance < a.getMargin() + b.getMargin();
    // The solver also gives no distance when the cores themselves meet, and that is an overlap.
    return result.status == btGjkEpaSolver2::sResults::Penetrating;
}

bool OverlapsConvex(const Fixture& fixture, const btConvexShape& convex, const btTransform& worldPose) {
    const btTransform pose = fixture.pose.inverseTimes(worldPose);
    if (fixture.shape.IsConvex())
        return ConvexOverlap(fixture.shape.Convex(), convex, pose);
    if (fixture.shape.Kind() != ShapeKind::Triangles)
        return false;

    btDbvtVolume box;
    convex.getAabb(pose, box.tMins(), box.tMaxs());
    bool overlap = false;
    ForEachTriangle(fixture.shape, box, [&](const btConvexShape& triangle, int) {
        overlap = overlap || ConvexOverlap(triangle, convex, pose);
    });
    return overlap;
}

} // namespace

std::optional<RayHit> Probes::Cast(const Fixture& fixture, const Ray& ray, float radius, float maxDistance) {
    const Shape& shape = fixture.shape;
    if (!shape.Bullet())
        return fixture.IsRim() && radius == 0 ? RaycastRim(fixture, ray, maxDistance) : std::nullopt;

    // A vector times this matrix is turned the opposite way, from the world into the fixture's
    // space.
    const btMatrix3x3& axes = fixture.pose.getBasis();
    const Ray local{FromBullet(fixture.pose.invXform(ToBullet(ray.origin))),
                    FromBullet(ToBullet(ray.direction) * axes)};
    const auto gapAt = [&](Vector3 point) { return GapFrom(shape, point); };
    std::optional<RayHit> hit = shape.IsConvex() ? Advance(gapAt, local, radius, maxDistance)
                                                 : CastAtTriangles(shape, local, radius, maxDistance);
    if (hit) {
        hit->collider = fixture.collider;
        hit->point = FromBullet(fixture.pose * ToBullet(hit->point));
        hit->normal = FromBullet(axes * ToBullet(hit->normal));
        // The normal faces the side the cast came from, so this drops a one-way triangle met from
        // behind.
        if (hit->triangle >= 0 && shape.Size().oneWay && Dot(fixture.FrontOf(hit->triangle), hit->normal) <= 0)
            return std::nullopt;
    }
    return hit;
}

bool Probes::OverlapsSphere(const Fixture& fixture, Vector3 center, float radius) {
    return OverlapsConvex(fixture, btSphereShape(radius), ToBullet(center, {}));
}

bool Probes::Overlap(const Fixture& a, const Fixture& b) {
    if (!Intersect(a.bounds, b.bounds))
        return false;
    if (b.shape.IsConvex())
        return OverlapsConvex(a, b.shape.Convex(), b.pose);
    return a.shape.IsConvex() && OverlapsConvex(b, a.shape.Convex(), a.pose);
}
