/*
 * Keeps a curve in step with a list of node objects and answers questions about it by parameter.
 * The queries go through CurrentCurve, which gathers the nodes if need be, drops empty references
 * and rebuilds the curve only when positions or settings have changed. Rotations and custom values
 * are no part of the curve, so they are read from the nodes at each call.
 */
#include "platform/geometry/Spline.h"

#include "platform/scene/Register.h"
#include "platform/scene/World.h"

REGISTER_COMPONENT(SplineNode, FIELDS(customValue));
REGISTER_COMPONENT(Spline, FIELDS(points, customValues, nodes, interpolation, orientation, closed),
                   OPERATIONS(Reverse));

void Spline::OnCreate() {
    GatherNodes();
}

// Also done on first use, as others may ask before this has been created, or while it is inactive.
void Spline::GatherNodes() {
    // The flag is set before any node is made, because AddNode calls this function again. A list
    // that already has nodes wins over both points and children.
    if (std::exchange(_gathered, true) || !nodes.empty())
        return;
    for (std::size_t i = 0; i < points.size(); ++i) {
        SplineNode& node = AddNode(fmt::format("Node {}", i));
        node.Owner().SetLocalPosition(points[i]);
        // Values may run short: three points with the single value 5 give 5, 0 and 0.
        node.customValue = i < customValues.size() ? customValues[i] : 0;
    }
    // AddNode has listed the nodes made from points already; searching the children as well would
    // list them twice.
    if (!points.empty())
        return;
    for (Ref<SceneObject> child : Owner().Children())
        if (Ref<SplineNode> node = child->Get<SplineNode>())
            nodes.push_back(node);
}

std::vector<Ref<SplineNode>>& Spline::Nodes() {
    GatherNodes();
    return nodes;
}

SplineNode& Spline::AddNode(std::string name) {
    GatherNodes();
    SplineNode& node = World::Create(std::move(name), Owner()).Add<SplineNode>();
    nodes.push_back(node);
    return node;
}

void Spline::Reverse() {
    std::ranges::reverse(Nodes());
}

bool Spline::IsCurveCurrent() const {
    const auto position = [](Ref<SplineNode> node) { return node->Owner().Position(); };
    // A list of another length counts as different. Turning a node in place does not, as only
    // positions are compared.
    return _curveInterpolation == interpolation && _curveClosed == closed &&
           std::ranges::equal(nodes, _nodePositions, {}, position);
}

const SplineCurve& Spline::CurrentCurve() {
    // Must come first: the comparison and the loop below dereference each node, and the places
    // that the curve reports are used as indexes into this list.
    std::erase_if(Nodes(), [](Ref<SplineNode> node) { return !node; });
    if (!IsCurveCurrent()) {
        _nodePositions.clear();
        for (Ref<SplineNode> node : nodes)
            _nodePositions.push_back(node->Owner().Position());
        _curveInterpolation = interpolation;
        _curveClosed = closed;
        _curve.SetPoints(_nodePositions, interpolation, closed);
    }
    return _curve;
}

Vector3 Spline::PositionAt(float parameter) {
    const SplineCurve& curve = CurrentCurve();
    return nodes.empty() ? Owner().Position() : curve.PositionAt(parameter);
}

Vector3 Spline::TangentAt(float parameter) {
    return CurrentCurve().TangentAt(parameter);
}

Quaternion Spline::OrientationAt(float parameter) {
    const SplineCurve& curve = CurrentCurve();
    if (orientation == Orientation::Tangent || nodes.empty())
        return LookRotation(curve.TangentAt(parameter));
    const SplineCurve::Place place = curve.Locate(parameter);
    return Slerp(nodes[place.from]->Owner().Rotation(), nodes[place.to]->Owner().Rotation(), place.fraction);
}

float Spline::CustomValueAt(float parameter) {
    const SplineCurve::Place place = CurrentCurve().Locate(parameter);
    // A quarter of the way from a node with 0 to one with 8, this gives 2.
    return nodes.empty() ? 0 : Lerp(nodes[place.from]->customValue, nodes[place.to]->customValue, place.fraction);
}

float Spline::ClosestParameter(Vector3 point) {
    return CurrentCurve().ClosestParameter(point);
}

float Spline::Length() {
    return CurrentCurve().Length();
}

std::vector<Spline::Segment> Spline::Segments() {
    const SplineCurve& curve = CurrentCurve();
    std::vector<Segment> segments;
    // The modulo leads the closing segment back to the start: with 4 nodes, segment 3 ends at node
    // (3 + 1) % 4 = 0.
    for (int i = 0; i < curve.SegmentCount(); ++i)
        segments.push_back({nodes[i], nodes[(i + 1) % nodes.size()], curve.SegmentLength(i)});
    return segments;
}
