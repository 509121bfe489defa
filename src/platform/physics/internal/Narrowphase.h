#pragma once

#include "platform/physics/internal/Pair.h"
#include "platform/physics/internal/RimContacts.h"

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>

/// Works out the contact points of solid pairs, ready for the solver.
class Narrowphase {
public:
    Narrowphase();

    /// Does nothing if it has already been done for that step.
    void Collide(Pair& pair, int step);
    /// Collides those of the pairs that touch nothing but their own while doing so, sharing them out among threads if
    /// there are many. The rest are left for `Collide`.
    void CollideOnTheirOwn(std::span<Pair* const> pairs, int step);
    /// Drops the pair's points and all that refers to its fixtures' shapes and bodies.
    void Reset(Pair& pair);

    btDispatcher& Dispatcher() { return _dispatcher; }

private:
    void CollideShapes(Pair& pair);
    void CollideWithRim(Pair& pair);

    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btGjkEpaPenetrationDepthSolver _penetration;
    btConvexConvexAlgorithm::CreateFunc _flatFaces{&_penetration};
    btDispatcherInfo _info;
    btManifoldArray _found;
    std::vector<Pair*> _onTheirOwn;
    RimContacts _rim;
};
