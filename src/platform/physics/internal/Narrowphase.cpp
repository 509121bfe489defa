#include "platform/physics/internal/Narrowphase.h"

#include "platform/base/Workers.h"

#include "platform/physics/internal/Body.h"
#include "platform/physics/internal/Convert.h"
#include "platform/physics/internal/Solver.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

namespace {

/// Fewer take longer to share out, on a busy machine, than to collide on one thread: 500 boxes' contacts take 0.4 ms.
constexpr std::size_t FEWEST_TO_SHARE = 1024;
constexpr std::size_t PAIRS_AT_A_TIME = 32;

constexpr float SLIDING_SPEED = 0.1f;
/// Deeper overlaps are undone no faster than this one.
constexpr float DEEPEST_OVERLAP = 0.5f;

constexpr float RIM_REACH = 0.03f;
constexpr float SAME_POINT = 0.05f;
/// The share of an overlap with the rim that one step undoes. What is in the shaft must keep up with it.
constexpr float RIM_FIRMNESS = 0.4f, SHAFT_FIRMNESS = 0.9f;
constexpr float LONGEST_RIM_PUSH = 0.5f;

struct Surface {
    float friction, bounciness;
};

Surface SurfaceOf(const Pair& pair) {
    const PhysicsMaterial &a = pair.a->collider.material, &b = pair.b->collider.material;
    const bool sliding =
        LengthSquared(pair.a->VelocityBeforeStep() - pair.b->VelocityBeforeStep()) > SLIDING_SPEED * SLIDING_SPEED;
    return {CombinedFriction(a, b, sliding), CombinedBounciness(a, b)};
}

/// The share of its friction that the rim has: all on the floor, and none from this slope on, so that what has begun to
/// tip slides in and never wedges by friction.
float GripOfRim(Vector3 normal) {
    constexpr float SLICK_COSINE = 0.85f;
    return InverseLerp(SLICK_COSINE, 1, normal.y);
}

/// Bullet puts the triangles second, so the normals point away from them.
void DropPointsFromBehind(btPersistentManifold& manifold, const Fixture& mesh) {
    for (int i = manifold.getNumContacts(); i-- > 0;) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        if (Dot(mesh.FrontOf(point.m_index1), FromBullet(point.m_normalWorldOnB)) <= 0)
            manifold.removeContactPoint(i);
    }
}

/// Bullet keeps old points fixed to the body, where they lag behind a rolling shape and push it on for ever. This puts
/// them, for this step, where the round side really faces the other shape.
void CenterPointsOnRoundSide(btPersistentManifold& manifold, Fixture& round) {
    constexpr float ON_ITS_SIDE = 0.05f;
    const ShapeSize& size = round.shape.Size();
    const bool isFirst = manifold.getBody0() == &round.Carrier();
    const btVector3 axis = round.pose.getBasis().getColumn(size.axis);
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        btManifoldPoint& point = manifold.getContactPoint(i);
        const btVector3 outward = isFirst ? -point.m_normalWorldOnB : point.m_normalWorldOnB;
        if (size.kind == ShapeKind::Cylinder && std::abs(outward.dot(axis)) > ON_ITS_SIDE)
            continue;
        const btVector3 old = (isFirst ? point.m_positionWorldOnA : point.m_positionWorldOnB) - round.pose.getOrigin();
        const float along = Clamp(old.dot(axis), -size.halfHeight, size.halfHeight);
        const btVector3 shift = axis * along + outward * size.radius - old;
        point.m_positionWorldOnA += shift;
        point.m_positionWorldOnB += shift;
        point.m_distance1 -= shift.dot(outward);
    }
}

/// The impulses of the last step, by where on the body they acted: the solver starts from them.
class PastImpulses {
public:
    void Take(btPersistentManifold& manifold) {
        for (int i = 0; i < manifold.getNumContacts(); ++i)
            _past[_count++] = {manifold.getContactPoint(i).m_localPointA, manifold.getContactPoint(i).m_appliedImpulse};
        manifold.clearManifold();
    }

    float Claim(const btVector3& localPoint) {
        for (auto& [place, impulse] : std::span(_past).first(_count))
            if (impulse > 0 && place.distance2(localPoint) < SAME_POINT * SAME_POINT)
                return std::exchange(impulse, 0.0f);
        return 0;
    }

private:
    std::array<std::pair<btVector3, float>, RimContacts::MOST_POINTS> _past;
    std::size_t _count = 0;
};

/// Convex shapes whose algorithm and manifold are made already: the algorithm writes only to that manifold. Making
/// either takes from the dispatcher's pools, and the rim and meshes use memory that is shared.
bool IsOnItsOwn(const Pair& pair) {
    return pair.algorithm && pair.manifolds[0] && pair.a->shape.IsConvex() && pair.b->shape.IsConvex();
}

} // namespace

bool Pair::HasPoints() const {
    return manifolds[0] && manifolds[0]->getNumContacts() > 0;
}

Narrowphase::Narrowphase() {
    _dispatcher.setDispatcherFlags(0); // Points are kept up to a fixed distance, whatever the shapes' sizes.

    // Left to itself Bullet finds one point a step for these, and they wobble when set down.
    _flatFaces.m_numPerturbationIterations = 3;
    _flatFaces.m_minimumPointsPerturbationThreshold = 3;
    const auto flat = {BOX_SHAPE_PROXYTYPE, CYLINDER_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE,
                       CONVEX_POINT_CLOUD_SHAPE_PROXYTYPE, TRIANGLE_SHAPE_PROXYTYPE};
    for (int a : flat)
        for (int b : flat)
            if (a != BOX_SHAPE_PROXYTYPE || b != BOX_SHAPE_PROXYTYPE)
                _dispatcher.registerCollisionCreateFunc(a, b, &_flatFaces);
}

void Narrowphase::Collide(Pair& pair, int step) {
    if (std::exchange(pair.collidedStep, step) != step)
        pair.b->IsRim() ? CollideWithRim(pair) : CollideShapes(pair);
}

void Narrowphase::CollideOnTheirOwn(std::span<Pair* const> pairs, int step) {
    _onTheirOwn.clear();
    for (Pair* pair : pairs)
        if (pair->collidedStep != step && IsOnItsOwn(*pair))
            _onTheirOwn.push_back(pair);
    if (_onTheirOwn.size() < FEWEST_TO_SHARE)
        return;
    Workers::Share(_onTheirOwn.size(), PAIRS_AT_A_TIME, [&](std::size_t begin, std::size_t end) {
        for (Pair* pair : std::span(_onTheirOwn).subspan(begin, end - begin))
            Collide(*pair, step);
    });
}

void Narrowphase::Reset(Pair& pair) {
    if (pair.algorithm) {
        pair.algorithm->~btCollisionAlgorithm();
        _dispatcher.freeCollisionAlgorithm(std::exchange(pair.algorithm, nullptr));
    } else {
        for (btPersistentManifold* manifold : pair.Manifolds())
            _dispatcher.releaseManifold(manifold);
    }
    pair.manifolds = {};
    pair.collidedStep = -1;
}

void Narrowphase::CollideShapes(Pair& pair) {
    btDbvtVolume reach = pair.a->bounds;
    reach.Expand(btVector3(1, 1, 1) * gContactBreakingThreshold);
    if (!pair.HasPoints() && !Intersect(reach, pair.b->bounds))
        return;

    const btCollisionObjectWrapper a(nullptr, pair.a->shape.Bullet(), &pair.a->Carrier(), pair.a->pose, -1, -1);
    const btCollisionObjectWrapper b(nullptr, pair.b->shape.Bullet(), &pair.b->Carrier(), pair.b->pose, -1, -1);
    if (!pair.algorithm)
        pair.algorithm = _dispatcher.findAlgorithm(&a, &b, nullptr, BT_CONTACT_POINT_ALGORITHMS);
    btManifoldResult result(&a, &b);
    pair.algorithm->processCollision(&a, &b, _info, &result);

    if (!pair.manifolds[0]) {
        _found.resizeNoInitialize(0);
        pair.algorithm->getAllContactManifolds(_found);
        if (_found.size() == 0)
            return;
        pair.manifolds[0] = _found[0];
    }

    btPersistentManifold& manifold = *pair.manifolds[0];
    for (Fixture* side : {pair.a, pair.b}) {
        const ShapeKind kind = side->shape.Kind();
        if (kind == ShapeKind::Triangles && side->shape.Size().oneWay)
            DropPointsFromBehind(manifold, *side);
        else if (kind == ShapeKind::Capsule || kind == ShapeKind::Cylinder)
            CenterPointsOnRoundSide(manifold, *side);
    }

    const Surface surface = SurfaceOf(pair);
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        btManifoldPoint& point = manifold.getContactPoint(i);
        point.m_combinedFriction = surface.friction;
        point.m_combinedRestitution = surface.bounciness;
        point.m_distance1 = std::max(point.m_distance1, -DEEPEST_OVERLAP);
    }
}

void Narrowphase::CollideWithRim(Pair& pair) {
    const Fixture& thing = *pair.a;
    const btRigidBody& rigid = thing.body->rigid;
    PastImpulses past;
    for (btPersistentManifold*& manifold : pair.manifolds) {
        if (!manifold)
            manifold = _dispatcher.getNewManifold(&rigid, &pair.b->Carrier());
        past.Take(*manifold);
    }

    // Points that are not touching yet let the solver stop the body exactly at the rim, however fast it comes.
    const float speed =
        rigid.getLinearVelocity().length() + rigid.getAngularVelocity().length() * thing.shape.Extents().length();
    const Surface surface = SurfaceOf(pair);
    std::size_t count = 0;
    for (const RimContacts::Point& found : _rim.Find(thing, *pair.b, RIM_REACH + speed * Time::STEP)) {
        const btVector3 position = ToBullet(found.position), normal = ToBullet(found.normal);
        btManifoldPoint point(rigid.getWorldTransform().invXform(position), {0, 0, 0}, normal, found.distance);
        point.m_positionWorldOnA = position;
        point.m_positionWorldOnB = position - normal * found.distance;
        point.m_appliedImpulse = past.Claim(point.m_localPointA);
        point.m_combinedFriction = surface.friction * GripOfRim(found.normal);

        const float closing = -rigid.getLinearVelocity().dot(normal) * Time::STEP;
        if (const float overlap = -found.distance - Solver::SLOP; overlap > 0) {
            const float push = std::min(overlap * (_rim.IsInShaft() ? SHAFT_FIRMNESS : RIM_FIRMNESS), LONGEST_RIM_PUSH);
            point.m_distance1 = -Solver::SLOP - push / Solver::FIRMNESS;
        } else if (surface.bounciness > 0 && closing > std::max(found.distance, Solver::BOUNCE_SPEED * Time::STEP)) {
            point.m_combinedRestitution = surface.bounciness;
            point.m_distance1 = 0;
        }
        pair.manifolds[count++ / MANIFOLD_CACHE_SIZE]->addManifoldPoint(point, true);
    }
}
