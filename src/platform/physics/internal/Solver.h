#pragma once

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include <span>
#include <vector>

class Body;
class Narrowphase;

/// Settles the velocities of the moving bodies, island by island. An island is the bodies that touch or are tied to
/// each other: they wake and sleep together.
class Solver final : private btSequentialImpulseConstraintSolver {
public:
    static constexpr float SLOP = 0.002f;    ///< Overlap that is left alone, so that resting contacts last.
    static constexpr float FIRMNESS = 0.2f;  ///< The share of any more that a step undoes, without giving velocity.
    static constexpr float BOUNCE_SPEED = 1; ///< Slower impacts do not bounce.

    explicit Solver(Narrowphase& narrowphase);

    void BeginStep(int step);
    /// Takes in that body's island, unless it has been already.
    void AddIslandOf(Body& body);
    void EndStep() { SolveBatch(); }

    /// Every body of this step's islands, island after island.
    std::span<Body* const> Bodies() const { return _bodies; }
    /// Where each island ends in `Bodies`.
    std::span<const std::size_t> IslandEnds() const { return _islandEnds; }
    static void PutToSleepIfResting(std::span<Body* const> island);

private:
    void Reach(Body* body);
    void Gather(Body& body);
    void SolveBatch();

    void convertJoints(btTypedConstraint** joints, int count, const btContactSolverInfo& info) override;

    Narrowphase& _narrowphase;
    btContactSolverInfo _info;
    int _step = 0;
    std::vector<Body*> _bodies;
    std::vector<std::size_t> _islandEnds;

    // Small islands are solved a few at a time, to share the solver's set-up and still fit the cache.
    std::vector<btCollisionObject*> _batchBodies;
    std::vector<btPersistentManifold*> _batchManifolds;
    std::vector<btTypedConstraint*> _batchJoints;
};
