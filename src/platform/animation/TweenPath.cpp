/*
 * Completes a copy of the nodes at both ends, so the component's own list stays unchanged however
 * often it is asked.
 */
#include "platform/animation/TweenPath.h"

#include "platform/scene/Register.h"
#include "platform/scene/World.h"

REGISTER_COMPONENT(TweenPath, FIELDS(nodes, startCam, endCam));

std::vector<Vector3> TweenPath::Points() const {
    constexpr float SAME_PLACE = 0.01f;
    std::vector<Vector3> points = nodes;
    if (startCam && (points.empty() || Distance(points.front(), startCam->Position()) > SAME_PLACE))
        points.insert(points.begin(), startCam->Position());
    // This sees the insertion above: without nodes, two cameras within 0.01 of each other give a
    // single point.
    if (endCam && (points.empty() || Distance(points.back(), endCam->Position()) > SAME_PLACE))
        points.push_back(endCam->Position());
    return points;
}
