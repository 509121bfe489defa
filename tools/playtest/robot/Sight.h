#pragma once

#include "platform/base/Ref.h"
#include "platform/math/Math.h"

#include <optional>
#include <string_view>
#include <vector>

class FallState;
class SceneObject;

/// What the robot can tell by looking. Nothing here changes the world.
namespace Sight {

/// Where on the screen to press the button on that object, if nothing covers it.
std::optional<Vector2> PressPoint(const SceneObject& button);
/// Likewise, for a button whose press calls the operation of that name.
std::optional<Vector2> PressPointFor(std::string_view operation);

/// The hole is open and answers the hand.
bool CanSteer();
bool IsOnScreen(Vector3 point);

/// Above ground, in the picture, and free to fall.
bool IsInPlay(const FallState& thing);
Vector3 MiddleOf(const SceneObject& object);

struct Size {
    float radius = 0;   ///< Of the smallest hole that it could pass through, end first.
    float length = 0;   ///< Its longest side.
    Vector3 longAxis{}; ///< In the world.
};
Size SizeOf(const SceneObject& object);

} // namespace Sight
