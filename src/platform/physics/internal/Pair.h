#pragma once

#include <array>
#include <span>

class btCollisionAlgorithm;
class btPersistentManifold;
class Fixture;

/// Two fixtures that are near each other and allowed to meet.
struct Pair {
    Fixture* a = nullptr;
    Fixture* b = nullptr; ///< The rim, if either is one.
    bool isTrigger = false;
    bool touching = false; ///< As last reported to the game.

    btCollisionAlgorithm* algorithm = nullptr;
    /// The algorithm owns the first. Against the rim, which needs more points than one holds, both are the pair's own.
    std::array<btPersistentManifold*, 2> manifolds{};

    int collidedStep = -1; ///< When its contacts or its overlap were last worked out.
    int solvedStep = -1;
    int slot = -1;

    Fixture& Other(const Fixture& one) const { return &one == a ? *b : *a; }
    std::span<btPersistentManifold* const> Manifolds() const {
        return {manifolds.data(), manifolds[1] ? 2u : manifolds[0] ? 1u : 0u};
    }
    bool HasPoints() const;
};
