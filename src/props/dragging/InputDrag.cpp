/*
 * Turns the button and touch state of each frame into a grab, a drag or a release, and moves the
 * held body in the physics step. The two halves meet in targetPos, which the frame side writes and
 * the physics side pulls towards. currentObj is null when nothing is held. TryGrab changes the
 * body's drag and may switch its object on; Clear restores the first and Release undoes the
 * second.
 */
#include "props/dragging/InputDrag.h"

#include "core/RM.h"
#include "core/input/FGBindings.h"
#include "core/input/FGPlayerActions.h"
#include "hole/input/HolePositionRaycast.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/scene/Register.h"
#include "props/dragging/Draggable.h"
#include "props/forces/Steering.h"

REGISTER_COMPONENT(InputDrag, FIELDS(cam, dragPlaneMask, toVel, maxVel, gain, maxForce), OPERATIONS(Clear));

namespace {
constexpr float REACH = 1000;
constexpr float HELD_DRAG_FACTOR = 5;
constexpr float LOUDEST_SPEED_SQUARED = 25, VOLUME_RATE = 2;
} // namespace

void InputDrag::OnUpdate() {
    const PlayerAction& interact = RM::bindings->playerActions->Interact;
    const TouchType touch = RM::raycast->GetLastTouchType();
    // A new press comes before the hold test, so dragging starts on a later frame. The last branch
    // also runs on frames with nothing held, so Release must cope with a null body.
    if (interact.WasPressed() || touch == TouchType::Down)
        TryGrab();
    else if (currentObj && (interact.IsPressed() || touch == TouchType::Hold))
        Drag();
    else
        Release();
}

Ray InputDrag::CursorRay() const {
    return (cam ? cam : RM::mainCamera)->ScreenPointToRay(RM::raycast->GetCursorPosition());
}

Ref<Draggable> InputDrag::DraggableUnderCursor() const {
    // Only what is solid hides one: the hole, for a start, has an unseen column of triggers over it.
    for (const RayHit& hit : Physics::RaycastAll(CursorRay(), REACH, LayerMask::All()))
        if (const Ref<Draggable> draggable = hit.collider->Get<Draggable>(); draggable || !hit.collider->isTrigger)
            return draggable;
    return nullptr;
}

void InputDrag::TryGrab() {
    const Ref<Draggable> draggable = DraggableUnderCursor();
    if (currentObj || !draggable || !draggable->IsEnabled())
        return;
    currentObj = draggable->surface ? draggable->surfaceObj : draggable->Get<Rigidbody>();
    if (!currentObj)
        return;

    onSurface = draggable->surface;
    currentObj->Owner().SetActive(true);
    // Saved before it is multiplied, so that Clear can put it back: a drag of 2 becomes 10 while
    // held.
    origDrag = currentObj->drag;
    currentObj->drag *= HELD_DRAG_FACTOR;
    // Gives the physics step a valid goal before the first Drag has found a point.
    targetPos = draggable->Owner().Position();
    dragSound = Audio::Play(draggable->dragLoop);
    dragSoundSource = draggable->dragSoundSource;
    draggable->OnGrab();
}

void InputDrag::Drag() {
    // When the ray misses the drag planes the last target stands, and the body goes on towards it.
    if (const std::optional<RayHit> hit = Physics::Raycast(CursorRay(), REACH, dragPlaneMask))
        targetPos = hit->point;
    DragSoundUpdate();
}

void InputDrag::DragSoundUpdate() const {
    if (!dragSound.IsPlaying() || !dragSoundSource)
        return;
    // Squared speeds are compared, so the loudest volume is wanted at 5 units a second, and at 2.5
    // only 6.25 / 25 = 0.25 of it.
    const float wanted = InverseLerp(0, LOUDEST_SPEED_SQUARED, LengthSquared(dragSoundSource->Velocity()));
    dragSound.SetVolume(Lerp(dragSound.Volume(), wanted, VOLUME_RATE * Time::Delta()));
}

void InputDrag::Release() {
    if (const Ref<Draggable> draggable = currentObj ? currentObj->Get<Draggable>() : nullptr)
        draggable->OnRelease();
    // This has to come before Clear, which resets both of the values tested here.
    if (currentObj && onSurface)
        currentObj->Owner().SetActive(false);
    Clear();
}

void InputDrag::Clear() {
    if (currentObj)
        currentObj->drag = origDrag;
    currentObj = dragSoundSource = nullptr;
    onSurface = false;
    std::exchange(dragSound, {}).Stop();
}

void InputDrag::OnPhysicsStep() {
    if (!currentObj)
        return;
    SceneObject& held = currentObj->Owner();
    const Steering pull{toVel, maxVel, gain, maxForce};
    // Forces do not move a kinematic body, so it is put on the target outright.
    if (currentObj->isKinematic)
        held.SetPosition(targetPos);
    else
        currentObj->AddForce(pull.Force(targetPos - held.Position(), currentObj->Velocity()));
}
