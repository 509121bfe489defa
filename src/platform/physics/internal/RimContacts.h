#pragma once

#include "platform/physics/internal/Fixture.h"

/// Finds where a convex fixture meets the rim: a floor with a round shaft.
///
/// The lip curves away from everything that can lie on it, so it never touches the middle of a face: only corners meet
/// the floor and the wall, and only edges meet the lip. Every shape is therefore taken as corners and edges, with a
/// thickness for spheres and capsules. There are no seams to catch on, and nothing is kept from one step to the next.
class RimContacts {
public:
    struct Point {
        Vector3 position{}; ///< On the fixture, in the world.
        Vector3 normal{};   ///< Out of the rim.
        float distance = 0; ///< Negative when they overlap.
    };

    static constexpr std::size_t MOST_POINTS = 8;

    /// The points nearer than `reach`, valid until the next call.
    std::span<const Point> Find(const Fixture& thing, const Fixture& rim, float reach);

    /// Whether the thing last given had sunk so far that it belongs to the shaft, and is never lifted out again.
    bool IsInShaft() const { return _inShaft; }

private:
    void Outline(const Fixture& thing);
    void OutlineCylinder(const Fixture& thing);
    void AddCorner(const Fixture& thing, const btVector3& local);

    /// How far beyond the wall a point lies; negative within the opening.
    float Beyond(Vector3 point) const;
    bool IsPushedByWall(Vector3 corner) const;
    void MeetCorner(Vector3 corner);
    void MeetOpening(Vector3 corner, Vector3 outward);
    void MeetEdge(Vector3 low, Vector3 high);
    void MeetLip(Vector3 low, Vector3 high, float along);
    void Add(Vector3 center, Vector3 normal, float distance);
    void KeepWidestSpread();

    // Everything here is measured from the middle of the opening.
    Vector3 _origin{};
    float _radius = 0, _depth = 0, _reach = 0, _thickness = 0;
    bool _inShaft = false;
    std::vector<Vector3> _corners;
    std::vector<Edge> _edges;
    std::vector<Point> _points;
};
