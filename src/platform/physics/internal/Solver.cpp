/*
 * Gathers moving bodies into islands by following contacts and joints outwards, and has Bullet's
 * sequential impulse solver settle their velocities in batches. A step runs from `BeginStep`
 * through `AddIslandOf` for each moving body to `EndStep`, which solves what is left in the batch.
 * The step number stamped on bodies, pairs and joints keeps them from being taken twice. The lists
 * of bodies and island ends outlast the batches, so that the caller can move the bodies afterwards
 * and put whole islands to sleep.
 */
#include "platform/physics/internal/Solver.h"

#include "platform/physics/internal/Body.h"
#include "platform/physics/internal/JointLink.h"
#include "platform/physics/internal/Narrowphase.h"

namespace {

constexpr int CONTACT_ITERATIONS = 10, JOINT_ITERATIONS = 40;
// Counted in manifolds. Islands are never split, so a batch may be larger: 20 and then 15 are
// solved as 35.
constexpr std::size_t BATCH_SIZE = 32;
/// Overlaps below this, beyond the slop, are undone by velocity, which is cheaper and too slow to see.
constexpr float SHALLOW = 0.003f;
constexpr float TURN_FIRMNESS = 0.8f;
/// The solver stops early once no row changes a speed by more than this.
constexpr float SETTLED = 3e-4f;

} // namespace

Solver::Solver(Narrowphase& narrowphase) : _narrowphase(narrowphase) {
    _info.m_timeStep = Time::STEP;
    _info.m_linearSlop = SLOP;
    _info.m_erp = _info.m_erp2 = FIRMNESS;
    // Negative because Bullet measures overlap as a negative distance.
    _info.m_splitImpulsePenetrationThreshold = -SHALLOW;
    _info.m_splitImpulseTurnErp = TURN_FIRMNESS;
    // Squared because Bullet compares squared residuals.
    _info.m_leastSquaresResidualThreshold = SETTLED * SETTLED;
    _info.m_restitutionVelocityThreshold = BOUNCE_SPEED;
}

void Solver::BeginStep(int step) {
    _step = step;
    _bodies.clear();
    _islandEnds.clear();
}

void Solver::AddIslandOf(Body& body) {
    if (body.solvedStep == _step)
        return;
    // `_bodies` doubles as the queue of the search. It is walked by index, since `Gather` appends
    // to it and may move its storage.
    std::size_t next = _bodies.size();
    for (Reach(&body); next < _bodies.size(); ++next)
        Gather(*_bodies[next]);
    _islandEnds.push_back(_bodies.size());
    // A joint has the batch solved at once, so that no later islands share its higher number of
    // iterations.
    if (!_batchJoints.empty() || _batchManifolds.size() >= BATCH_SIZE)
        SolveBatch();
}

void Solver::Reach(Body* body) {
    // Static and kinematic bodies end the search, so two piles on one floor stay separate islands.
    // The exchange tests and stamps in one go, and is reached only by dynamic bodies.
    if (!body || !body->IsDynamic() || std::exchange(body->solvedStep, _step) == _step)
        return;
    body->Rouse();
    _bodies.push_back(body);
    _batchBodies.push_back(&body->rigid);
}

void Solver::Gather(Body& body) {
    for (Fixture* fixture : body.fixtures) {
        for (Pair* pair : fixture->pairs) {
            // Each pair is listed by both of its fixtures; the stamp lets only the first visit
            // through.
            if (pair->isTrigger || std::exchange(pair->solvedStep, _step) == _step)
                continue;
            _narrowphase.Collide(*pair, _step);
            // Being near is not enough: without points, a pair does not join two islands.
            if (!pair->HasPoints())
                continue;
            _batchManifolds.insert(_batchManifolds.end(), pair->Manifolds().begin(), pair->Manifolds().end());
            Reach(pair->Other(*fixture).body);
        }
    }
    for (JointLink* link : body.joints) {
        if (std::exchange(link->solvedStep, _step) == _step)
            continue;
        _batchJoints.push_back(&link->WriteRows());
        Reach(link->Other(body));
    }
}

void Solver::SolveBatch() {
    if (!_batchManifolds.empty() || !_batchJoints.empty()) {
        _info.m_numIterations = _batchJoints.empty() ? CONTACT_ITERATIONS : JOINT_ITERATIONS;
        solveGroup(_batchBodies.data(), static_cast<int>(_batchBodies.size()), _batchManifolds.data(),
                   static_cast<int>(_batchManifolds.size()), _batchJoints.data(), static_cast<int>(_batchJoints.size()),
                   _info, nullptr, &_narrowphase.Dispatcher());
    }
    // Cleared even if nothing was solved, as bodies without contacts or joints are listed too.
    _batchBodies.clear();
    _batchManifolds.clear();
    _batchJoints.clear();
}

/// Bullet leaves a row's softness out of its effective mass, which makes soft springs blow up. This puts it in.
void Solver::convertJoints(btTypedConstraint** joints, int count, const btContactSolverInfo& info) {
    btSequentialImpulseConstraintSolver::convertJoints(joints, count, info);
    for (int i = 0; i < m_tmpSolverNonContactConstraintPool.size(); ++i) {
        btSolverConstraint& row = m_tmpSolverNonContactConstraintPool[i];
        // Turns the inverse of `d` into the inverse of `d + cfm`. With an inverse of 2 and a
        // softness of 0.5 the share is 1 / (1 + 1) = 0.5, so the inverse becomes 1. A row without
        // softness has a share of 1 and stays as it is.
        const float share = 1 / (1 + row.m_cfm * row.m_jacDiagABInv);
        row.m_rhs *= share;
        row.m_jacDiagABInv *= share;
        // Uses the inverse just corrected, so it must come last.
        row.m_cfm *= row.m_jacDiagABInv;
    }
}

void Solver::PutToSleepIfResting(std::span<Body* const> island) {
    // One body that is not drowsy keeps its whole island awake.
    if (std::ranges::all_of(island, &Body::IsDrowsy))
        std::ranges::for_each(island, &Body::Sleep);
}
