// Keeping the simulation in line with the scene. The step itself is in SimulationStep.cpp.

#include "platform/physics/internal/Simulation.h"

#include "platform/base/PerRun.h"
#include "platform/physics/internal/Convert.h"
#include "platform/physics/internal/Probes.h"

namespace {

// How far a world pose may differ and still count as the same. A fixture that is otherwise
// unchanged is then left alone in `Refresh`: no refit of its box, and no waking of its body.
constexpr float UNMOVED = 1e-5f;
/// Above the rounding of a fixture's place in its body, far from the origin.
constexpr float UNMOVED_IN_BODY = 1e-3f;

// Null also when the attached body is not simulated; the fixture then belongs to no body.
Body* BodyAbove(const Fixture& fixture) {
    const Ref<Rigidbody> body = fixture.collider.AttachedBody();
    return body && body->Simulated().IsSimulated() ? &body->Simulated() : nullptr;
}

// A side without a body is skipped, as it has nothing to wake.
void WakeBodiesOf(const Pair& pair) {
    for (const Fixture* side : {pair.a, pair.b})
        if (side->body)
            side->body->Wake();
}

// Clips the ray against the box's three pairs of planes, after growing the box by `radius`. Along
// x from 0 towards a box from 3 to 4, with radius 0.5, it enters at 2.5 and leaves at 4.5; a
// `length` of 2 caps `leave` at 2, so the box is missed. The grown box keeps square corners, so a
// near miss may pass: `Probes::Cast` has the last word.
bool Crosses(const Ray& ray, float radius, float length, const btDbvtVolume& box) {
    float enter = 0, leave = length;
    for (int i = 0; i < 3; ++i) {
        const float low = box.Mins()[i] - radius - ray.origin[i], high = box.Maxs()[i] + radius - ray.origin[i];
        // A ray parallel to these planes never crosses them, and dividing would give infinity or
        // NaN. It is either between them all along or never.
        if (ray.direction[i] != 0) {
            const float first = low / ray.direction[i], second = high / ray.direction[i];
            enter = std::max(enter, std::min(first, second));
            leave = std::min(leave, std::max(first, second));
        } else if (low > 0 || high < 0) {
            return false;
        }
    }
    return enter <= leave;
}

} // namespace

Simulation& Simulation::Get() {
    return PerRun<Simulation>();
}

Simulation::Simulation() : _broadphase([this](Pair& pair, ExitCause cause) { OnParting(pair, cause); }) {}

void Simulation::Add(Body& body) {
    body.DropLapsedForces();
    _bodies.Add(body);
    _staleBodies.Add(body);
    _toWeigh.Add(body);
    body.Wake();
    // Colliders that are simulated already may now belong to this body instead of one further up,
    // or none. `Refresh` reattaches them by way of `BodyAbove`.
    body.component.Owner().ForEachInTree([&](SceneObject& object) {
        for (Component* component : object.Components())
            if (auto* collider = dynamic_cast<Collider*>(component); collider && collider->Simulated().IsSimulated())
                _staleFixtures.Add(collider->Simulated());
    });
}

void Simulation::Add(Fixture& fixture) {
    _fixtures.Add(fixture);
    _staleFixtures.Add(fixture);
}

void Simulation::Remove(Body& body) {
    // Ends only because `Untie` takes the link out of `body.joints`.
    while (!body.joints.empty())
        body.joints.back()->Untie();
    while (!body.fixtures.empty()) {
        // Marked so that the next `CatchUp` can hand the fixture to another simulated body above
        // it. `Attach` takes it out of `body.fixtures`, which ends the loop.
        _staleFixtures.Add(*body.fixtures.back());
        Attach(*body.fixtures.back(), nullptr);
    }
    body.Stop();
    _bodies.Remove(body);
    _staleBodies.Remove(body);
    // Has to follow the loop above, since `Attach` puts the body on this list each time it loses a
    // fixture. Otherwise the list would keep a body that is gone.
    _toWeigh.Remove(body);
    _displaced.Remove(body);
}

void Simulation::Remove(Fixture& fixture) {
    // Ignoring is mutual, so each partner must forget this fixture too, or it would be left with a
    // pointer to it.
    for (Fixture* other : std::exchange(fixture.ignored, {})) {
        std::erase(other->ignored, &fixture);
        Refilter(*other);
    }
    ++fixture.lifetime;
    // Comes before `Attach`, so that a parting reported from here still finds `fixture.body` to
    // wake.
    _broadphase.Remove(fixture);
    Attach(fixture, nullptr);
    _fixtures.Remove(fixture);
    _staleFixtures.Remove(fixture);
    _moved.Remove(fixture);
}

void Simulation::Remove(JointLink& link) {
    link.Untie();
    _joints.Remove(link);
}

void Simulation::OnChanged(Body& body, ObjectChange change) {
    // A dynamic body is not moved by its parent: it keeps its own pose, and `Advance` writes that
    // back to the object. A kinematic one goes on to the other branch and is read again.
    if (change == ObjectChange::Simulated && body.IsDynamic())
        _displaced.Add(body);
    else if (change != ObjectChange::Layer)
        _staleBodies.Add(body);
}

void Simulation::OnChanged(Fixture& fixture, ObjectChange change) {
    // With a dynamic body, `Settle` has placed the fixture from the body's own pose, so there is
    // nothing to read. Any other fixture must follow its object.
    if (change != ObjectChange::Layer && !(change == ObjectChange::Simulated && fixture.DynamicBody()))
        _staleFixtures.Add(fixture);
}

void Simulation::Refilter(Body& body) {
    for (Fixture* fixture : body.fixtures)
        Refilter(*fixture);
}

void Simulation::OnParting(Pair& pair, ExitCause cause) {
    _reporter.NoteParting(pair, cause);
    // Asked before `Reset`, while the points can still tell whether the two were touching. What
    // rested on the other side may now have to fall.
    if (pair.HasPoints())
        WakeBodiesOf(pair);
    _narrowphase.Reset(pair);
}

// The order matters: refreshing a body may mark its fixtures, and refreshing a fixture may mark
// its body for weighing. A body that `Reweigh` marks as stale waits for the next call.
void Simulation::CatchUp() {
    _staleBodies.Drain([this](Body& body) { Refresh(body); });
    _staleFixtures.Drain([this](Fixture& fixture) { Refresh(fixture); });
    _toWeigh.Drain([this](Body& body) { Reweigh(body); });
}

void Simulation::CatchUp(Body& body) {
    // Such a body is read and weighed on the spot, without going through the lists.
    if (!body.IsSimulated()) {
        body.ReadObject();
        body.Weigh();
        return;
    }
    if (body.IsOutOfDate())
        _staleBodies.Add(body);
    // Catches up with everything, not just this body, since its weight may depend on fixtures that
    // are stale too.
    CatchUp();
}

void Simulation::CatchUp(Fixture& fixture) {
    if (!fixture.IsSimulated()) {
        fixture.Reshape();
        fixture.Place(fixture.ObjectPose());
        return;
    }
    if (fixture.IsOutOfShape())
        _staleFixtures.Add(fixture);
    CatchUp();
}

void Simulation::NoticeChangedFields() {
    _sweepers.clear();
    for (Body* body : _bodies) {
        if (body->IsOutOfDate())
            _staleBodies.Add(*body);
        if (body->component.collisionDetection == CollisionDetection::Continuous)
            _sweepers.push_back(body);
    }
    for (Fixture* fixture : _fixtures) {
        if (fixture->IsOutOfShape())
            _staleFixtures.Add(*fixture);
        if (const Fixture::Filter filter = fixture->WantedFilter(); filter != fixture->filter) {
            // Becoming a trigger, or ceasing to be one, calls for a new weighing; other filter
            // changes only affect whom the fixture meets.
            if (fixture->body && filter.isTrigger != fixture->filter.isTrigger)
                _toWeigh.Add(*fixture->body);
            fixture->filter = filter;
            Refilter(*fixture);
        }
    }
    // Comes before the joints, so that they update from bodies that are up to date.
    CatchUp();
    for (JointLink* link : _joints)
        link->Update();
}

void Simulation::Refresh(Body& body) {
    const bool changedKind = body.ReadObject();
    if (changedKind || body.IsOutOfDate())
        _toWeigh.Add(body);
    if (!changedKind)
        return;
    // A body of another kind may meet others than before, its fixtures have to be placed anew, and
    // whatever is tied to it must respond.
    Refilter(body);
    for (Fixture* fixture : body.fixtures)
        _staleFixtures.Add(*fixture);
    for (JointLink* link : body.joints)
        link->WakeBodies();
}

void Simulation::Refresh(Fixture& fixture) {
    const bool isNew = !fixture.leaf;
    // Attached first, because the pose in the body below is measured from the new body.
    bool changed = Attach(fixture, BodyAbove(fixture));

    const ShapeKind kind = fixture.shape.Kind();
    // `|=` does not short-circuit, so the shape is rebuilt even when the body has changed already.
    changed |= fixture.Reshape();
    if (kind != fixture.shape.Kind())
        Refilter(fixture);

    const btTransform pose = fixture.ObjectPose();
    if (fixture.body) {
        const btTransform poseInBody = fixture.body->Pivot().inverseTimes(pose);
        // Moving along with the body leaves this pose as it was, so neither the weight nor the
        // contacts are touched.
        changed |= !IsSamePose(poseInBody, fixture.poseInBody, UNMOVED_IN_BODY);
        if (changed) {
            fixture.poseInBody = poseInBody;
            _toWeigh.Add(*fixture.body);
        }
    }
    if (changed && !fixture.IsRim())
        ResetContacts(fixture);
    if (!isNew && !changed && IsSamePose(pose, fixture.pose, UNMOVED))
        return;

    fixture.Place(pose);
    fixture.changedStep = _step;
    _broadphase.Fit(fixture);
    // Only a fixture that was in the tree before goes into `_moved`, whose pairs the next step
    // tests for sleepers to wake.
    if (!isNew) {
        _moved.Add(fixture);
        if (fixture.body)
            fixture.body->Wake();
    }
}

void Simulation::Reweigh(Body& body) {
    // Weighing marks every changed field as seen, but only a refresh acts on the kinematic flag.
    if (body.IsOutOfDate())
        _staleBodies.Add(body);
    // Kept from before `Weigh`, to tell how far the centre shifts.
    const Vector3 center = body.Center();
    body.Weigh();
    // Bullet keeps contact points relative to the centre of mass.
    if (Distance(center, body.Center()) > UNMOVED_IN_BODY)
        for (Fixture* fixture : body.fixtures)
            ResetContacts(*fixture);
}

/// Returns whether that is a change.
bool Simulation::Attach(Fixture& fixture, Body* body) {
    if (fixture.body == body)
        return false;
    // Done while the old body is still attached, so that it is among those woken.
    ResetContacts(fixture);
    if (fixture.body) {
        std::erase(fixture.body->fixtures, &fixture);
        _toWeigh.Add(*fixture.body);
    }
    fixture.body = body;
    if (body)
        body->fixtures.push_back(&fixture);
    fixture.Place(fixture.pose);
    // Without a leaf the fixture is not in the tree yet, so there are no pairs to filter.
    if (fixture.leaf)
        Refilter(fixture);
    return true;
}

void Simulation::ResetContacts(Fixture& fixture) {
    for (Pair* pair : fixture.pairs) {
        if (pair->HasPoints())
            WakeBodiesOf(*pair);
        _narrowphase.Reset(*pair);
    }
}

std::optional<RayHit> Simulation::Cast(const Ray& ray, float radius, float maxDistance,
                                       const std::function<bool(const Fixture&)>& sees, std::vector<RayHit>* all) {
    // At unit length, distances along the ray are in world units.
    const Ray unit{ray.origin, Normalized(ray.direction)};
    // Written as `!(maxDistance > 0)` so that NaN is turned away as well.
    if (!IsInWorld(unit.origin) || !IsInWorld(unit.direction) || unit.direction == Vec3::ZERO || !(maxDistance > 0))
        return std::nullopt;
    CatchUp();

    std::optional<RayHit> nearest;
    maxDistance = std::min(maxDistance, WORLD_LIMIT);
    // Both functions share `maxDistance` by reference. After a hit at 4 out of 10, boxes that
    // begin beyond 4 are no longer searched.
    _broadphase.Search([&](const btDbvtVolume& box) { return Crosses(unit, radius, maxDistance, box); },
                       [&](const Fixture& fixture) {
                           const auto hit =
                               sees(fixture) ? Probes::Cast(fixture, unit, radius, maxDistance) : std::nullopt;
                           if (hit && all) {
                               // The range stays whole here, so every hit is found, in the order
                               // of the search and not by distance. The returned value stays
                               // empty.
                               all->push_back(*hit);
                           } else if (hit) {
                               // Needs no comparison with the previous hit, as the cast was
                               // already limited to that distance.
                               nearest = hit;
                               maxDistance = hit->distance;
                           }
                       });
    return nearest;
}
