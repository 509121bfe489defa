#pragma once

#include "platform/base/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Shapes.h"

#include <string>
#include <string_view>
#include <vector>

class Camera;
class Rigidbody;
class SceneObject;
struct RayHit;

/// Small stateless operations that the whole game shares.
namespace Utils {

// Objects

/// A copy of the template at `path`, which keeps the template's world pose under `parent`.
SceneObject& CreateObjectFromResources(std::string_view path, std::string name, Ref<SceneObject> parent = {});
/// A copy of `original`, which keeps its local pose under `parent`.
SceneObject& InstantiateUI(Ref<SceneObject> original, std::string name, Ref<SceneObject> parent = {});
/// Never `source` itself. A tie goes to the older object.
Ref<SceneObject> FindClosestTransformWithTag(Ref<SceneObject> source, std::string_view tag,
                                             bool ignoreChildren = false);
/// With no fade.
void ReloadScene();

// Physics and geometry

/// The velocity that carries a falling body from `origin` to `target` in that many seconds.
Vector3 CalculateForceToPosition(Vector3 origin, Vector3 target, float timeToTarget);
/// Frees each body from its parent, and gives it an impulse away from `origin`.
void ExplodeRigidbodies(Vector3 origin, const std::vector<Ref<Rigidbody>>& bodies, float explosionForce,
                        bool destroyJoints);
void ExplodeRigidbodies(Vector3 origin, const std::vector<Ref<SceneObject>>& objects, float explosionForce,
                        bool destroyJoints);
Vector3 Plane3Intersect(const Plane& p1, const Plane& p2, const Plane& p3);
/// False for parallel lines.
bool ClosestPointsOnTwoLines(Vector3& closestPointLine1, Vector3& closestPointLine2, Vector3 linePoint1,
                             Vector3 lineVec1, Vector3 linePoint2, Vector3 lineVec2);
/// The diagonal of the world bounds of the first renderer on or below the object.
float GetRendererSizeByTransform(Ref<SceneObject> object);
/// The box around the meshes on and below the object, each taken in its own space.
Bounds RecursiveMeshBB(Ref<SceneObject> object);
/// Magenta where there is no ground.
Color GetGroundColor(Vector3 position);
/// The submesh that a ray hit, or -1.
int GetHitSubmesh(const RayHit& hit);

// Wobbles, by the scaled clock. `omega` is in radians a second; different seeds keep users out of step.

/// With `clamped`, -1..1 becomes 0..1.
float GetSineValue(float omega, bool clamped, float amount = 1, float seed = 0);
/// A bounce that only goes one way. It dies away as the cube of `amount`.
Vector3 GetSineOffsetPosition(Vector3 origin, Vector3 direction, float dist, float omega, float amount = 1,
                              float seed = 0);
/// Within about half of `dist` on each axis.
Vector3 GetShakeOffsetPosition(Vector3 origin, float dist, float omega, float amount = 1, float seed = 0);
/// Each axis is in -0.5..0.5.
Vector3 GetPerlinNoiseVector3(float time, float seed);
/// Each axis is in 0..1.
Vector3 GetPerlinNoiseVector3Abs(float time, float seed);

/// One frame of an exponential approach to the other camera's pose and field of view.
void EaseCam(Ref<Camera> origCam, Ref<Camera> targetCam, float easeSpeed);

// Numbers

bool IsOdd(int value);
/// -1 or 1.
int GetRandomSignInt();
bool GetRandomBool();
/// Like `InverseLerp`, but not clamped.
float ScaleFloatToRange(float value, float min, float max);
Color MakeColorClear(Color color);
Quaternion V3Q(Vector3 degrees);
Quaternion V3Q(float x, float y, float z);

// Text

/// The term's text in the current language. Empty for an unknown term.
std::string GetLoc(std::string_view id);
/// `fallback` stands in for an empty id only, not for an unknown one.
std::string GetLoc(std::string_view id, std::string_view fallback);
void LogValue(std::string_view name, float value);
void LogValue(std::string_view name, int value);
void LogValue(std::string_view name, Vector3 value);
void LogValue(std::string_view name, std::string_view value);
std::string IntArrayToString(const std::vector<int>& values);
/// One number for each digit. Throws `std::invalid_argument` for any other character.
std::vector<int> StringToIntArray(std::string_view digits);

} // namespace Utils
