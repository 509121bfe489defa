#pragma once

#include "platform/base/Ref.h"
#include "platform/math/Math.h"

#include <optional>
#include <string_view>
#include <vector>

class FallState;
class SceneObject;

/// What the robot can tell by looking. Nothing here changes the world.
///
/// It sees what a player sees: what is drawn, and not so faint as to be missed, inside the picture, and neither under
/// the interface nor behind something else that is drawn.
namespace Sight {

/// Where on the screen to press the button on that object: a point where its drawn face shows, nothing drawn covers
/// it, and a press would reach it. None if there is no such point.
std::optional<Vector2> PressPoint(const SceneObject& button);
/// Likewise, for a button whose press calls the operation of that name.
std::optional<Vector2> PressPointFor(std::string_view operation);
/// The first button that calls the operation of that name and can be pressed.
Ref<SceneObject> PressableFor(std::string_view operation);
/// Whether a press at that point of the screen would land on the button's drawn face, with nothing drawn over it, and
/// reach it: what a player checks before pressing.
bool IsOver(const SceneObject& button, Vector2 point);
/// Whether a press on that button would call the operation.
bool Calls(const SceneObject& button, std::string_view operation);
/// Why a player could not press a button that is there, or nothing if they could, or if it is not there at all: "its
/// face is not drawn", "it lies off the screen".
std::optional<std::string_view> WhyNotPressable(const SceneObject& button);

/// How much of a thing in the world a player sees in the current view, from best to worst.
enum class Sighting { Seen, BehindScenery, UnderInterface, AtEdge, OffScreen, NotDrawn };
Sighting Look(const SceneObject& object);
/// As a clause: "behind scenery".
std::string_view Describe(Sighting sighting);

/// The hole is open and answers the hand.
bool CanSteer();
/// The hole holds water, as its fill shows.
bool HoleHasWater();
/// A pool that would fill the hole, if there is one.
Ref<SceneObject> PoolThatFillsTheHole();

/// Above ground, seen, and free to fall.
bool IsInPlay(const FallState& thing);
/// Of its body, or else of what is drawn of it.
Vector3 MiddleOf(const SceneObject& object);

struct Size {
    float radius = 0;   ///< Of the smallest hole that it could pass through, end first.
    float length = 0;   ///< Its longest side.
    Vector3 longAxis{}; ///< In the world.
};
Size SizeOf(const SceneObject& object);

} // namespace Sight
