#pragma once

#include "platform/base/Ref.h"
#include "platform/scene/Layers.h"

#include <string_view>

class SceneObject;

/// What creatures ask about their surroundings. The ground tests need a pivot that lies above the feet.
namespace Behaviors {

/// Something solid lies within 1 below the pivot.
bool IsGrounded(const SceneObject& object);
/// A ball as large as its collider meets something solid on the way down.
bool IsGroundedSphereCast(const SceneObject& object);
bool TestLineOfSight(const SceneObject& source, const SceneObject& dest, LayerMask layers);
/// `object` itself, if it has the tag. A tie goes to the older object.
Ref<SceneObject> FindClosestTarget(SceneObject& object, std::string_view tag);

} // namespace Behaviors
