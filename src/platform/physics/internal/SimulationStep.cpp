#include "platform/physics/internal/Convert.h"
#include "platform/physics/internal/Probes.h"
#include "platform/physics/internal/Simulation.h"

namespace {

/// The size of the ball that is swept for a fast fixture, as a share of its thickness. Being smaller than the fixture,
/// it stops it just inside what it hits, so that the next step finds a real contact at the full speed.
constexpr float CORE = 0.6f;
constexpr float NO_NUDGE = 1e-4f;

Vector3 TravelOf(const Body& body) {
    return FromBullet(body.rigid.getLinearVelocity()) * Time::STEP;
}

bool CanStop(const Fixture& obstacle, const Pair& pair, const Body& body) {
    if (pair.isTrigger || obstacle.IsRim())
        return false;
    return !obstacle.DynamicBody() || body.component.collisionDetection == CollisionDetection::Continuous;
}

float FreeShareOfTravel(Vector3 middle, float core, Vector3 travel, const Fixture& obstacle) {
    const Ray path{middle, Normalized(travel)};
    const float length = Length(travel);
    if (length <= core)
        return 1;
    if (const auto hit = Probes::Cast(obstacle, path, core, length); hit && hit->distance > core / 10)
        return hit->distance / length;

    // The core may be touching already. The middle must still stay on its own side.
    const auto hit = Probes::Cast(obstacle, path, 0, length + core / 2);
    return hit ? std::min(1.0f, hit->distance / 2 / length) : 1;
}

/// How much of its step a body can go without passing through anything, 0..1.
float FreeShareOfStep(const Body& body) {
    float share = 1;
    for (const Fixture* fixture : body.fixtures) {
        const float core = CORE * fixture->shape.HalfThickness();
        if (LengthSquared(TravelOf(body)) <= core * core)
            continue;
        for (const Pair* pair : fixture->pairs) {
            const Fixture& obstacle = pair->Other(*fixture);
            if (!CanStop(obstacle, *pair, body))
                continue;
            const Vector3 travel = TravelOf(body) - (obstacle.body ? TravelOf(*obstacle.body) : Vec3::ZERO);
            share = std::min(share, FreeShareOfTravel(FromBullet(fixture->bounds.Center()), core, travel, obstacle));
        }
    }
    return share;
}

/// How much of its nudge a body can take, 0..1. Triangles have no thickness: what a squeeze pressed more than halfway
/// through them would be let out on the other side.
float FreeShareOfNudge(const Body& body) {
    const Vector3 nudge = FromBullet(body.Nudge());
    const float length = Length(nudge);
    if (length < NO_NUDGE)
        return 1;
    float share = 1;
    for (const Fixture* fixture : body.fixtures) {
        const float core = CORE * fixture->shape.HalfThickness();
        const Ray path{FromBullet(fixture->bounds.Center()), nudge / length};
        for (const Pair* pair : fixture->pairs) {
            const Fixture& obstacle = pair->Other(*fixture);
            if (pair->isTrigger || obstacle.shape.Kind() != ShapeKind::Triangles)
                continue;
            if (const auto hit = Probes::Cast(obstacle, path, 0, length + core))
                share = std::min(share, Clamp01((hit->distance - core) / length));
        }
    }
    return share;
}

} // namespace

void Simulation::Step() {
    NoticeChangedFields();
    Accelerate();
    _broadphase.UpdatePairs();
    WakeWhatWasDisturbed();
    Solve();
    Advance();
    Report();
}

void Simulation::Accelerate() {
    _accelerated.clear();
    for (Body* body : _bodies) {
        if (!body->IsMoving()) {
            body->Stop();
            continue;
        }
        _accelerated.push_back(body);
        body->Accelerate();
        for (Fixture* fixture : body->fixtures)
            _broadphase.Fit(*fixture, ToBullet(TravelOf(*body)));
    }
}

/// A sleeper wakes when something moved by its transform touches it, or stops touching it.
void Simulation::WakeWhatWasDisturbed() {
    _moved.Drain([this](Fixture& fixture) {
        for (Pair* pair : fixture.pairs) {
            Body* sleeper = pair->Other(fixture).DynamicBody();
            if (pair->isTrigger || !sleeper || sleeper->IsAwake())
                continue;
            const bool hadPoints = pair->HasPoints();
            _narrowphase.Collide(*pair, _step);
            if (hadPoints || pair->HasPoints())
                sleeper->Wake();
        }
    });
}

void Simulation::Solve() {
    CollideMovingPairs();
    _solver.BeginStep(_step);
    for (Body* body : _bodies)
        if (body->IsMoving())
            _solver.AddIslandOf(*body);
    _solver.EndStep();
}

/// Works out the contacts of the bodies that moved on their own at once, where they can be shared out: the islands are
/// found by them. Those that woke since are left for the islands. A pair of two moving bodies is taken once, from its
/// first side, so that no two threads collide it.
void Simulation::CollideMovingPairs() {
    _movingPairs.clear();
    for (const Body* body : _accelerated)
        if (body->IsMoving())
            for (const Fixture* fixture : body->fixtures)
                for (Pair* pair : fixture->pairs) {
                    const Body* other = pair->Other(*fixture).body;
                    if (!pair->isTrigger && (pair->a == fixture || !other || !other->IsMoving()))
                        _movingPairs.push_back(pair);
                }
    _narrowphase.CollideOnTheirOwn(_movingPairs, _step);
}

/// Moves each body, then its fixtures and its object, and puts its island to sleep if that has come to rest. Every
/// sweep is against the fixtures as they stood before the step; but a body's fixtures that no sweep can meet follow it
/// at once, while it is still in the cache, and so island by island until the first that one can meet.
void Simulation::Advance() {
    MarkObstaclesOfSweeps();
    const std::span<Body* const> bodies = _solver.Bodies();
    std::size_t begin = 0, settled = 0;
    bool waiting = false;
    for (std::size_t end : _solver.IslandEnds()) {
        const auto island = bodies.subspan(begin, end - begin);
        for (Body* body : island) {
            body->Advance(FreeShareOfNudge(*body), FreeShareOfStep(*body));
            waiting = waiting || body->obstacleStep == _step;
        }
        if (!waiting) {
            Settle(island);
            settled = end;
        }
        begin = end;
    }

    begin = settled;
    for (std::size_t end : _solver.IslandEnds())
        if (end > settled) {
            Settle(bodies.subspan(begin, end - begin));
            begin = end;
        }
    _displaced.Drain([](Body& body) { body.WriteObject(); });
}

/// Marks the moving bodies that a sweep may meet in this step.
void Simulation::MarkObstaclesOfSweeps() {
    for (const Body* sweeper : _sweepers) {
        if (sweeper->solvedStep != _step)
            continue;
        for (const Fixture* fixture : sweeper->fixtures)
            for (const Pair* pair : fixture->pairs)
                if (Body* obstacle = pair->Other(*fixture).DynamicBody();
                    obstacle && CanStop(pair->Other(*fixture), *pair, *sweeper))
                    obstacle->obstacleStep = _step;
    }
}

void Simulation::Settle(std::span<Body* const> island) {
    for (Body* body : island) {
        for (Fixture* fixture : body->fixtures) {
            fixture->Place(body->Pivot() * fixture->poseInBody);
            fixture->changedStep = _step;
            _broadphase.Fit(*fixture);
        }
    }
    Solver::PutToSleepIfResting(island);
    for (const Body* body : island)
        body->WriteObject();
}

/// Triggers are tested where things have just arrived, so that a layer change made on entry counts in the next step.
void Simulation::Report() {
    CatchUp();
    _broadphase.UpdatePairs();
    for (Pair* pair : _broadphase.Pairs())
        _reporter.Observe(*pair, _step);
    for (JointLink* link : _joints)
        if (link->solvedStep == _step && link->Force() > link->joint.breakForce)
            _broken.emplace_back(link->joint, link->Force());
    ++_step;

    BreakJoints();
    _reporter.Deliver();
}

void Simulation::BreakJoints() {
    for (auto [joint, force] : _broken) {
        if (!joint)
            continue;
        joint->SetEnabled(false);
        joint->DestroyComponent();
        ForEachComponent(joint->Owner(), [force = force](Component& listener) {
            Guarded(listener, "OnJointBreak", [&] { listener.OnJointBreak(force); });
        });
    }
    _broken.clear();
}
