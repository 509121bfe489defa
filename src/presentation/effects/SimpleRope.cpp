/*
 * Draws a line along a curve through three points: the two ends, and a middle that a spring moves.
 * Each late update aims and steps the spring, lays the curve through the points, and samples it
 * into the line.
 */
#include "presentation/effects/SimpleRope.h"

#include "platform/render/renderers/LineRenderer.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(SimpleRope, FIELDS(startPoint, endPoint, ropeLength, line, lineVertices, midSpring));

namespace {
constexpr float MAX_SWING_SPEED = 10;
}

void SimpleRope::OnStart() {
    if (!line)
        line = Get<LineRenderer>();
    if (startPoint && endPoint)
        midSpring.CurrentPos = midSpring.TargetValue = (startPoint->Position() + endPoint->Position()) / 2.0f;
}

void SimpleRope::OnLateUpdate() {
    // What a rope is tied to may be swallowed or destroyed.
    if (!startPoint || !endPoint) {
        line->positions.clear();
        return;
    }
    const Vector3 start = startPoint->DrawPosition(), end = endPoint->DrawPosition();
    SwingMiddle(start, end);
    _spline.SetPoints(std::array{start, midSpring.CurrentPos, end});

    // Both ends are written after the loop, so the line needs at least two points.
    const int count = std::max(lineVertices, 2);
    line->positions.resize(count);
    // With 10 vertices, the inner points are taken at 0.15, 0.25 and so on up to 0.85.
    for (int i = 1; i < count - 1; ++i)
        line->positions[i] = _spline.PositionAt((static_cast<float>(i) + 0.5f) / static_cast<float>(count));
    line->positions.front() = start;
    line->positions.back() = end;
}

void SimpleRope::SwingMiddle(Vector3 start, Vector3 end) {
    // A rope of 5 units across a gap of 3 has 2 of slack, so its middle aims 1 below the halfway
    // point. Past its full length the slack is 0, not negative, or the middle would aim upwards.
    const float slack = std::max(ropeLength - Distance(start, end), 0.0f);
    midSpring.TargetValue = (start + end) / 2.0f + Vec3::DOWN * (slack / 2);
    midSpring.Update();
    midSpring.CurrentVelocity = ClampLength(midSpring.CurrentVelocity, MAX_SWING_SPEED);
}
