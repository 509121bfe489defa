#pragma once

#include "platform/math/SplineCurve.h"
#include "platform/scene/Component.h"

/// One of the points that a `Spline` passes through.
class SplineNode final : public Component {
public:
    float customValue = 0; ///< Means whatever the spline's user likes; it is blended along the spline.
};

/// A path through node objects, in world space. It follows its nodes by itself, so there is nothing to rebuild after
/// moving, adding or reordering them. Parameters are fractions of its length, clamped to 0..1.
///
/// Content gives `points`, or `nodes`, or neither to take the children that carry a `SplineNode`.
class Spline final : public Component {
public:
    enum class Orientation {
        Tangent, ///< +z along the path, upright.
        Nodes,   ///< Blends the rotations of the node objects.
    };

    struct Segment {
        Ref<SplineNode> start, end;
        float length = 0;
    };

    std::vector<Vector3> points;        ///< Local positions, at which child nodes are made.
    std::vector<float> customValues;    ///< One for each of `points`, if any.
    std::vector<Ref<SplineNode>> nodes; ///< Code goes through `Nodes()`.
    SplineInterpolation interpolation = SplineInterpolation::Hermite;
    Orientation orientation = Orientation::Tangent;
    bool closed = false;

    /// The list may be changed freely.
    std::vector<Ref<SplineNode>>& Nodes();
    /// Appends a node on a new child object, at the spline's origin.
    SplineNode& AddNode(std::string name = "Node");
    void Reverse();

    Vector3 PositionAt(float parameter);
    Vector3 TangentAt(float parameter);
    Quaternion OrientationAt(float parameter);
    float CustomValueAt(float parameter);
    float ClosestParameter(Vector3 point);

    float Length();
    std::vector<Segment> Segments();

    /// The path as it is now: cheaper than the functions above for many samples in a row.
    const SplineCurve& CurrentCurve();

private:
    void OnCreate() override;
    void GatherNodes();
    bool IsCurveCurrent() const;

    SplineCurve _curve;
    std::vector<Vector3> _nodePositions;
    SplineInterpolation _curveInterpolation = SplineInterpolation::Hermite;
    bool _curveClosed = false;
    bool _gathered = false;
};
