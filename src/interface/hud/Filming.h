#pragma once

#include "platform/scene/SceneObject.h"

class Camera;

/// What the two panels that film a swallowed object have in common.
namespace Filming {

/// Moves the object, if any, and all below it to the layer that only the panels' cameras draw, or back from there.
void SetFilmed(Ref<SceneObject> object, bool filmed);
/// The object's own wish, or else the diagonal of its renderer's bounds divided by `zoom`.
float OrthographicSize(SceneObject& object, float zoom);
/// Gives the camera a square of the viewport around a point of the interface.
void CenterViewport(Camera& camera, Vector3 interfacePoint, float side);
/// Puts the camera `distance` behind the middle of the object, whose pivot is at its feet as a rule.
void Aim(Camera& camera, SceneObject& object, float distance);

} // namespace Filming
