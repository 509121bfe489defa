#pragma once

#include "platform/math/Color.h"
#include "platform/math/Math.h"
#include "platform/scene/Routine.h"

#include <algorithm>
#include <string_view>
#include <vector>

class Component;
class EventList;
class FixedJoint;
class FracturedObject;
class ParticleSystem;
class SceneObject;

/// Shortcuts for the engine's own types. Each works on its first argument.
namespace Extensions {

// Transforms, in world space unless said.

void SetPositionX(Ref<SceneObject> object, float newX);
void SetPositionY(Ref<SceneObject> object, float newY);
void SetPositionZ(Ref<SceneObject> object, float newZ);
float GetPositionX(Ref<SceneObject> object);
float GetPositionY(Ref<SceneObject> object);
float GetPositionZ(Ref<SceneObject> object);
void SetRotationX(Ref<SceneObject> object, float newX, bool local);
void SetRotationY(Ref<SceneObject> object, float newY, bool local);
void SetRotationZ(Ref<SceneObject> object, float newZ, bool local);
/// Takes the other's world pose and local scale.
void Copy(Ref<SceneObject> object, Ref<SceneObject> other);
void CopyLocal(Ref<SceneObject> object, Ref<SceneObject> other);
/// Resets the local pose, and keeps the scale.
void Zero(Ref<SceneObject> object);
void ZeroWorld(Ref<SceneObject> object);

// Particle systems. A constant replaces any authored range.

void SetLoop(Ref<ParticleSystem> particles, bool loops);
void SetEmissionRate(Ref<ParticleSystem> particles, float rate);
void SetStartLifetime(Ref<ParticleSystem> particles, float startLifetime);
void SetStartSize(Ref<ParticleSystem> particles, float startSize);
/// Plays or stops it; a missing one is passed over.
void SetPlaying(Ref<ParticleSystem> system, bool play);
/// Plays or stops each of them; missing ones are passed over.
void SetPlaying(const std::vector<Ref<ParticleSystem>>& systems, bool play);

// Objects and physics

/// Inactive children are included.
void SetLayer(Ref<SceneObject> parent, int layer, bool includeChildren = false);
void DestroyJoint(Ref<FixedJoint> joint);
/// Makes its body kinematic, or lets it go. A swallowable is held through its fall state, which would otherwise free
/// a kinematic body in the next step; letting one go also ends a freeze until a camera shot.
void HoldStill(Ref<SceneObject> object, bool held);
void StopCoroutineSafe(RoutineHandle routine);
void SafeInvoke(const EventList& events);
/// Brakes the chunks of a freshly broken object, less and less over `dragTimeMax` seconds.
Routine ChunkDragSequence(Ref<FracturedObject> fractured, float dragMax, float dragTimeMax);

// Values. A range has its low end in x and its high end in y.

float Random(Vector2 range);
float Lerp(Vector2 range, float t);
void ClampColorFix(Color& color);

// Lists that a scene fills in.

/// Logs one error on the owner for `count` missing `what`, unless there are none.
void ReportMissing(const Component& owner, std::size_t count, std::string_view what);

/// Takes the empty references out of a list that the scene gave `owner`, so that the rest can be used without a test:
/// those never filled in, and those whose target has been destroyed since.
template <class T>
void DropMissing(const Component& owner, std::vector<Ref<T>>& list, std::string_view what) {
    const auto missing = std::ranges::remove_if(list, [](const Ref<T>& entry) { return !entry; });
    ReportMissing(owner, missing.size(), what);
    list.erase(missing.begin(), missing.end());
}

} // namespace Extensions
