#pragma once

#include "platform/physics/Physics.h"
#include "platform/physics/internal/Body.h"
#include "platform/physics/internal/Broadphase.h"
#include "platform/physics/internal/JointLink.h"
#include "platform/physics/internal/Narrowphase.h"
#include "platform/physics/internal/Reporter.h"
#include "platform/physics/internal/Solver.h"

/// Bodies, colliders and joints are created before the game's components, which find them ready.
inline constexpr int PHYSICS_PRIORITY = -1000;

/// The physical world. It drives Bullet's tree, contact algorithms and solver itself, in place of a Bullet world.
///
/// Changes to scene objects only mark bodies and fixtures as stale; `CatchUp` reads them when a step or a query needs
/// them. Changes to components' fields are found by comparing, at the start of each step.
class Simulation {
public:
    static Simulation& Get();

    Simulation();

    void Add(Body& body);
    void Add(Fixture& fixture);
    void Add(JointLink& link) { _joints.Add(link); }
    void Remove(Body& body);
    void Remove(Fixture& fixture);
    void Remove(JointLink& link);

    void OnChanged(Body& body, ObjectChange change);
    void OnChanged(Fixture& fixture, ObjectChange change);
    /// Whom these meet may have changed.
    void Refilter(Body& body);
    void Refilter(Fixture& fixture) { _broadphase.Refilter(fixture); }

    void CatchUp();
    /// These also notice changed fields, and work for what is not simulated.
    void CatchUp(Body& body);
    void CatchUp(Fixture& fixture);

    void Step();
    /// Of the step under way, or the next.
    int StepNumber() const { return _step; }

    /// The nearest hit, or all of them by way of `all`.
    std::optional<RayHit> Cast(const Ray& ray, float radius, float maxDistance,
                               const std::function<bool(const Fixture&)>& sees, std::vector<RayHit>* all = nullptr);
    Broadphase& Space() { return _broadphase; }
    /// What joints to the world are tied to.
    btRigidBody& Immovable() { return _immovable; }

private:
    void NoticeChangedFields();
    void Refresh(Body& body);
    void Refresh(Fixture& fixture);
    void Reweigh(Body& body);
    bool Attach(Fixture& fixture, Body* body);
    void ResetContacts(Fixture& fixture);
    void OnParting(Pair& pair, ExitCause cause);

    void Accelerate();
    void WakeWhatWasDisturbed();
    void Solve();
    void CollideMovingPairs();
    void Advance();
    void MarkObstaclesOfSweeps();
    void Settle(std::span<Body* const> island);
    void Report();
    void BreakJoints();

    Narrowphase _narrowphase;
    Broadphase _broadphase;
    Solver _solver{_narrowphase};
    Reporter _reporter;
    btRigidBody _immovable{0, nullptr, nullptr};
    int _step = 0;

    Roster<Body, &Body::slot> _bodies;
    Roster<Fixture, &Fixture::slot> _fixtures;
    Roster<JointLink, &JointLink::slot> _joints;

    Roster<Body, &Body::staleSlot> _staleBodies;
    Roster<Fixture, &Fixture::staleSlot> _staleFixtures;
    Roster<Body, &Body::weighSlot> _toWeigh;
    Roster<Fixture, &Fixture::movedSlot> _moved;   ///< By their transforms, since the last step.
    Roster<Body, &Body::displacedSlot> _displaced; ///< Their objects were carried along by a simulated parent.
    std::vector<Body*> _accelerated;               ///< In this step, in order.
    std::vector<Pair*> _movingPairs;
    std::vector<Body*> _sweepers; ///< Those that sweep against moving bodies too, as found at the start of the step.
    std::vector<std::pair<Ref<Joint>, float>> _broken;
};
