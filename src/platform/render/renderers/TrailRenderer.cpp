/*
 * Lays points behind the object late in each frame and drops those that have outlived `time`.
 */
#include "platform/render/renderers/TrailRenderer.h"

#include "platform/scene/Register.h"

REGISTER_COMPONENT(TrailRenderer, BASE(Ribbon), FIELDS(time, minVertexDistance, emitting), OPERATIONS(Clear));

void TrailRenderer::OnLateUpdate() {
    const double now = Time::PreciseNow();
    // The oldest point is at the back, so the loop can stop at the first one still young enough.
    while (!_points.empty() && now - _points.back().laidAt > time)
        _points.pop_back();
    const Vector3 here = Owner().DrawPosition();
    if (emitting && IsFinite(here) && (_points.empty() || Distance(here, _points.front().position) > minVertexDistance))
        _points.insert(_points.begin(), {here, now});
}

void TrailRenderer::ListPoints(std::vector<Vector3>& points) const {
    // Joins the trail to the object between points; an equal position is skipped, as it would add
    // a segment of no length.
    if (emitting && !_points.empty() && Owner().DrawPosition() != _points.front().position)
        points.push_back(Owner().DrawPosition());
    for (const Point& point : _points)
        points.push_back(point.position);
}
