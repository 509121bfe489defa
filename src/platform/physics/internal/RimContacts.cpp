#include "platform/physics/internal/RimContacts.h"

#include "platform/physics/internal/Convert.h"

namespace {

constexpr int CYLINDER_SIDES = 16;
/// A thing whose middle is this far under the floor is in the shaft.
constexpr float SHAFT_ENTRY = 0.2f;
/// One that is further than this outside the wall was left behind by a jump of the rim, and just falls.
constexpr float LEFT_BEHIND = 2;
/// A buried corner is lifted rather than pushed aside unless that way is this many times longer, so that what only
/// dips into a passing opening is not dragged along.
constexpr float LIFT_PREFERENCE = 2;
/// The sine of the slope above which an edge is found where it crosses the floor, not the wall.
constexpr float STEEP = 0.4f;
constexpr float LEVEL_COSINE = 0.99f;
constexpr float TOLERANCE = 1e-3f;

Vector3 Outward(Vector3 point) {
    const Vector3 flat = WithY(point, 0);
    return LengthSquared(flat) > TOLERANCE * TOLERANCE ? flat / Length(flat) : Vec3::RIGHT;
}

} // namespace

std::span<const RimContacts::Point> RimContacts::Find(const Fixture& thing, const Fixture& rim, float reach) {
    const ShapeSize& size = rim.shape.Size();
    _origin = WithY(FromBullet(rim.pose.getOrigin()), size.level);
    _radius = size.radius;
    _depth = 2 * size.halfHeight;
    _reach = reach;
    _points.clear();

    const Vector3 middle = FromBullet(thing.bounds.Center()) - _origin;
    _inShaft = middle.y < -SHAFT_ENTRY;
    if (_inShaft && Beyond(middle) > LEFT_BEHIND)
        return {};

    Outline(thing);
    for (Vector3 corner : _corners)
        MeetCorner(corner);
    for (auto [from, to] : _edges) {
        const Vector3 a = _corners[from], b = _corners[to];
        a.y <= b.y ? MeetEdge(a, b) : MeetEdge(b, a);
    }
    KeepWidestSpread();
    return _points;
}

void RimContacts::AddCorner(const Fixture& thing, const btVector3& local) {
    _corners.push_back(FromBullet(thing.pose * local) - _origin);
}

void RimContacts::Outline(const Fixture& thing) {
    const ShapeSize& size = thing.shape.Size();
    _corners.clear();
    _edges.clear();
    _thickness = 0;

    if (size.kind == ShapeKind::Box) {
        for (int i = 0; i < 8; ++i) {
            AddCorner(thing, ToBullet(size.half * Vector3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1)));
            for (int bit : {1, 2, 4})
                if (i & bit)
                    _edges.push_back({i - bit, i});
        }
    } else if (size.kind == ShapeKind::Cylinder) {
        OutlineCylinder(thing);
    } else if (size.kind == ShapeKind::Hull) {
        const MeshShapes::Hull& hull = thing.shape.Source().ConvexHull();
        for (const btVector3& corner : hull.corners)
            AddCorner(thing, corner * ToBullet(size.scale));
        _edges = hull.edges;
        _thickness = thing.shape.Convex().getMargin();
    } else {
        btVector3 end(0, 0, 0);
        if (size.kind == ShapeKind::Capsule) {
            end[size.axis] = size.halfHeight;
            AddCorner(thing, -end);
            _edges.push_back({0, 1});
        }
        AddCorner(thing, end);
        _thickness = size.radius;
    }
}

/// A prism with one side edge at the very bottom, so that it rolls as smoothly as the cylinder itself.
void RimContacts::OutlineCylinder(const Fixture& thing) {
    const ShapeSize& size = thing.shape.Size();
    const int u = (size.axis + 1) % 3, v = (size.axis + 2) % 3;
    const btVector3 down = -thing.pose.getBasis()[1];
    const float lowest = std::abs(down[size.axis]) < LEVEL_COSINE ? std::atan2(down[v], down[u]) : 0;

    for (int side = 0; side < CYLINDER_SIDES; ++side) {
        const float angle = lowest + 2 * PI * side / CYLINDER_SIDES;
        const int first = 2 * side, next = 2 * ((side + 1) % CYLINDER_SIDES);
        btVector3 corner(0, 0, 0);
        corner[u] = size.radius * std::cos(angle);
        corner[v] = size.radius * std::sin(angle);
        for (float end : {-size.halfHeight, size.halfHeight}) {
            corner[size.axis] = end;
            AddCorner(thing, corner);
        }
        _edges.insert(_edges.end(), {{first, first + 1}, {first, next}, {first + 1, next + 1}});
    }
}

float RimContacts::Beyond(Vector3 point) const {
    return Length(WithY(point, 0)) - _radius;
}

bool RimContacts::IsPushedByWall(Vector3 corner) const {
    return corner.y < 0 && (_inShaft || -corner.y > LIFT_PREFERENCE * Beyond(corner));
}

void RimContacts::MeetCorner(Vector3 corner) {
    if (corner.y < -_depth)
        return;
    const Vector3 outward = Outward(corner);
    if (const float beyond = Beyond(corner); beyond >= 0) {
        IsPushedByWall(corner) ? Add(corner, -outward, -beyond) : Add(corner, Vec3::UP, corner.y);
        return;
    }
    MeetOpening(corner, outward);

    // A ball that does not fit sits on the whole lip.
    if (_thickness + _reach > _radius) {
        const Vector3 sideways = Cross(Vec3::UP, outward);
        for (Vector3 direction : {sideways, -outward, -sideways})
            MeetOpening(corner, direction);
    }
}

/// A corner within the opening, against the lip or the wall in one direction.
void RimContacts::MeetOpening(Vector3 corner, Vector3 outward) {
    const Vector3 away = corner - WithY(outward * _radius, std::min(corner.y, 0.0f));
    const float distance = Length(away);
    Add(corner, distance > 0 ? away / distance : -outward, distance);
}

void RimContacts::MeetEdge(Vector3 low, Vector3 high) {
    if (low.y > _thickness + _reach)
        return;
    const auto isBuriedInWall = [&](Vector3 corner) { return Beyond(corner) > 0 && IsPushedByWall(corner); };
    if (high.y < 0 && (_inShaft || isBuriedInWall(low) || isBuriedInWall(high)))
        return;

    const Vector3 edge = high - low;
    if (edge.y > STEEP * Length(edge)) {
        MeetLip(low, high, Clamp01(-low.y / edge.y));
        return;
    }

    // Seen from above, where does it cross the circle?
    const Vector3 start = WithY(low, 0), run = WithY(edge, 0);
    const float a = Dot(run, run), halfB = Dot(start, run), c = Dot(start, start) - _radius * _radius;
    const float discriminant = halfB * halfB - a * c;
    if (discriminant <= 0)
        return;
    for (float root : {-std::sqrt(discriminant), std::sqrt(discriminant)})
        if (const float along = (root - halfB) / a; along > 0 && along < 1)
            MeetLip(low, high, along);
}

/// Starting from a guess `along` the edge, finds where it passes closest to the lip.
void RimContacts::MeetLip(Vector3 low, Vector3 high, float along) {
    constexpr int REFINEMENTS = 2;
    const Vector3 edge = high - low;
    Vector3 outward{}, across{};
    for (int i = 0; i < REFINEMENTS; ++i) {
        const Vector3 point = low + edge * along;
        outward = Outward(point);
        across = WithY(outward * Dot(edge, outward), edge.y);
        if (LengthSquared(across) < TOLERANCE * LengthSquared(edge))
            return;
        along += Dot(outward * _radius - point, across) / LengthSquared(across);
    }
    if (along <= 0 || along >= 1)
        return;

    // An edge that descends into the opening rests on the lip. One that rises over it rests on its lower corner,
    // unless it is as good as level.
    const Vector3 slope = Normalized(across);
    const float spread = Dot(slope, outward);
    if (spread < 0 && -spread < LEVEL_COSINE)
        return;
    const Vector3 normal = spread < 0 ? Vec3::UP : Vec3::UP * spread - outward * slope.y;
    const Vector3 point = low + edge * along;
    const float distance = Dot(point - outward * _radius, normal);

    const bool standsOnFloor = Beyond(low) > 0 && !IsPushedByWall(low) && distance < low.y - TOLERANCE;
    if (!standsOnFloor)
        Add(point, normal, distance);
}

void RimContacts::Add(Vector3 center, Vector3 normal, float distance) {
    if (distance - _thickness < _reach)
        _points.push_back({_origin + center - normal * _thickness, normal, distance - _thickness});
}

/// Keeps the deepest point, then each time the one that lies furthest from those kept, favouring deep ones.
void RimContacts::KeepWidestSpread() {
    constexpr float DEPTH_WEIGHT = 8;
    if (_points.size() <= MOST_POINTS)
        return;
    std::swap(_points.front(), *std::ranges::min_element(_points, {}, &Point::distance));
    for (std::size_t kept = 1; kept < MOST_POINTS; ++kept) {
        const auto worth = [&](const Point& point) {
            float nearest = INFINITE;
            for (const Point& other : std::span(_points).first(kept))
                nearest = std::min(nearest, LengthSquared(point.position - other.position));
            return std::sqrt(nearest) - DEPTH_WEIGHT * point.distance;
        };
        std::swap(_points[kept], *std::ranges::max_element(std::span(_points).subspan(kept), {}, worth));
    }
    _points.resize(MOST_POINTS);
}
