/*
 * Wraps short edits of engine objects in free functions. The transform setters read the current
 * vector, replace one component and write the whole back. The particle functions write single
 * fields or start and stop a system. HoldStill and ChunkDragSequence carry more logic: one picks
 * the component that holds an object, the other runs over many frames as a routine. No state is
 * kept here between calls.
 */
#include "core/util/Extensions.h"

#include "core/Layer.h"
#include "hole/FallState.h"
#include "platform/math/Random.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/FracturedObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/joints/FixedJoint.h"

namespace Extensions {
namespace {

using Axis = float Vector3::*;

// Works on its own copy of the vector. The axis is a pointer to member, so one function serves x,
// y and z.
Vector3 With(Vector3 vector, Axis axis, float value) {
    vector.*axis = value;
    return vector;
}

void SetAngle(SceneObject& object, Axis axis, float degrees, bool local) {
    if (local)
        object.SetLocalEulerAngles(With(object.LocalEulerAngles(), axis, degrees));
    else
        object.SetEulerAngles(With(object.EulerAngles(), axis, degrees));
}

} // namespace

void SetPositionX(Ref<SceneObject> object, float newX) {
    object->SetPosition(With(object->Position(), &Vector3::x, newX));
}

void SetPositionY(Ref<SceneObject> object, float newY) {
    object->SetPosition(With(object->Position(), &Vector3::y, newY));
}

void SetPositionZ(Ref<SceneObject> object, float newZ) {
    object->SetPosition(With(object->Position(), &Vector3::z, newZ));
}

float GetPositionX(Ref<SceneObject> object) {
    return object->Position().x;
}

float GetPositionY(Ref<SceneObject> object) {
    return object->Position().y;
}

float GetPositionZ(Ref<SceneObject> object) {
    return object->Position().z;
}

void SetRotationX(Ref<SceneObject> object, float newX, bool local) {
    SetAngle(*object, &Vector3::x, newX, local);
}

void SetRotationY(Ref<SceneObject> object, float newY, bool local) {
    SetAngle(*object, &Vector3::y, newY, local);
}

void SetRotationZ(Ref<SceneObject> object, float newZ, bool local) {
    SetAngle(*object, &Vector3::z, newZ, local);
}

// Only the local scale is taken, so under parents of different scale the two can still differ in
// size.
void Copy(Ref<SceneObject> object, Ref<SceneObject> other) {
    object->SetPose(other->Position(), other->Rotation());
    object->SetLocalScale(other->LocalScale());
}

void CopyLocal(Ref<SceneObject> object, Ref<SceneObject> other) {
    object->SetLocalPosition(other->LocalPosition());
    object->SetLocalRotation(other->LocalRotation());
    object->SetLocalScale(other->LocalScale());
}

void Zero(Ref<SceneObject> object) {
    object->SetLocalRotation(Quaternion{});
    object->SetLocalPosition(Vec3::ZERO);
}

void ZeroWorld(Ref<SceneObject> object) {
    object->SetPose(Vec3::ZERO, Quaternion{});
}

void SetLoop(Ref<ParticleSystem> particles, bool loops) {
    particles->looping = loops;
}

void SetEmissionRate(Ref<ParticleSystem> particles, float rate) {
    particles->rate = rate;
}

void SetStartLifetime(Ref<ParticleSystem> particles, float startLifetime) {
    particles->lifetime = Vector2(startLifetime);
}

void SetStartSize(Ref<ParticleSystem> particles, float startSize) {
    particles->size = Vector2(startSize);
}

void SetLayer(Ref<SceneObject> parent, int layer, bool includeChildren) {
    if (includeChildren)
        parent->ForEachInTree([layer](SceneObject& object) { object.SetLayer(layer); });
    else
        parent->SetLayer(layer);
}

void DestroyJoint(Ref<FixedJoint> joint) {
    joint->DestroyComponent();
}

// The fall state is looked for first and, when there is one, the body is not touched here. An
// object with neither is left alone.
void HoldStill(Ref<SceneObject> object, bool held) {
    if (const Ref<FallState> fallState = object->Get<FallState>()) {
        if (held) {
            fallState->Freeze();
        } else {
            // Clears the wait for a camera shot before the object is let go.
            fallState->SetCamUnfreze(0);
            fallState->Unfreeze();
        }
    } else if (const Ref<Rigidbody> body = object->Get<Rigidbody>()) {
        body->SetKinematic(held);
    }
}

void StopCoroutineSafe(RoutineHandle routine) {
    routine.Stop();
}

void SafeInvoke(const EventList& events) {
    events.Invoke();
}

// Drag falls in a straight line: with dragMax 4 and dragTimeMax 2 it is 2 after one second. A
// dragTimeMax of zero skips the loop, and so the division. It should be above PARTING_TIME, since
// the layer is last set in the final pass and a shorter run would leave the chunks on
// SelfCollision.
Routine ChunkDragSequence(Ref<FracturedObject> fractured, float dragMax, float dragTimeMax) {
    // The chunks begin pressed together, so they pass through each other until they have had time to part.
    constexpr float PARTING_TIME = 0.2f;

    const std::vector<Ref<Rigidbody>> chunks = fractured->Chunks();
    for (float timer = 0; timer < dragTimeMax;) {
        for (const Ref<Rigidbody> chunk : chunks)
            if (chunk)
                chunk->drag = ::Lerp(dragMax, 0.0f, timer / dragTimeMax);
        co_await NextFrame();
        timer += Time::Delta();
        // Runs after the timer has moved on, so the chunks change layer for the first time one
        // frame after the drag is first set.
        for (const Ref<Rigidbody> chunk : chunks)
            if (chunk)
                chunk->Owner().SetLayer(timer > PARTING_TIME ? Layer::Default : Layer::SelfCollision);
    }
}

float Random(Vector2 range) {
    return ::Random::Range(range);
}

// A range of (2, 6) with t at 0.25 gives 3.
float Lerp(Vector2 range, float t) {
    return ::Lerp(range.x, range.y, t);
}

// Changes the colour in place, alpha included: (1.4, -0.2, 0.5, 1) becomes (1, 0, 0.5, 1).
void ClampColorFix(Color& color) {
    color = {Clamp01(color.r), Clamp01(color.g), Clamp01(color.b), Clamp01(color.a)};
}

void SetPlaying(Ref<ParticleSystem> system, bool play) {
    if (!system)
        return;
    if (play)
        system->Play();
    else
        system->Stop();
}

// Leaves the test for a missing system to the single version, so a gap does not stop the rest.
void SetPlaying(const std::vector<Ref<ParticleSystem>>& systems, bool play) {
    for (const Ref<ParticleSystem> system : systems)
        SetPlaying(system, play);
}

// DropMissing calls this before it erases, with the number of entries it is about to remove. The
// text is put together from `what`, which should therefore be a plural noun.
void ReportMissing(const Component& owner, std::size_t count, std::string_view what) {
    if (count > 0)
        Log::Error("{}: {} of its {} are missing", owner.Owner().Path(), count, what);
}

} // namespace Extensions
