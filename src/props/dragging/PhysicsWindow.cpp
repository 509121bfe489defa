/*
 * Hangs a row of slats between a drawer and the end of its rail, and bunches them as the drawer
 * nears that end. OnStart makes the slats and their joints; after that each frame spaces the
 * joints anew, redraws the rod and works out whether the blinds are open. The physics step stirs
 * the slats, fits the sliding joint to the rail and latches the drawer at its start. The open flag
 * decides whether OpenWindowScreen rattles the screen or swings it open, and the pin and the
 * particles follow it too.
 */
#include "props/dragging/PhysicsWindow.h"

#include "core/RM.h"
#include "core/input/CursorHotspot.h"
#include "platform/animation/Tween.h"
#include "platform/audio/Audio.h"
#include "platform/math/Random.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/joints/ConfigurableJoint.h"
#include "platform/physics/joints/FixedJoint.h"
#include "platform/physics/joints/HingeJoint.h"
#include "platform/render/renderers/LineRenderer.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"
#include "props/PropUnits.h"
#include "props/dragging/Draggable.h"

REGISTER_COMPONENT(PhysicsWindow,
                   FIELDS(railStart, railEnd, railJoint, drawer, puller, pullerBead, dragPlanes, resetForce, numBlinds,
                          blindTemplate, blindJointTemplate, touchPoint, touchPower, touchRadius, windowScreen, lockPin,
                          starParticles, onOpenWindowScreen, unlocked),
                   OPERATIONS(SetUnlock, ShowPuller, OpenWindowScreen, OnBlindsOpen, ForceOpen, Reset));

namespace {
constexpr Vector2 EXTRA_SLAT_DRAG{0.1f, 1.25f};
constexpr float OPEN_DISTANCE = 1.5f, ARRIVED_DISTANCE = 0.1f;
constexpr Vector3 PIN_LIFT{0, 0.1f, 0};
constexpr float PIN_RATE = 12.5f, PIN_SECONDS = 0.75f;
constexpr float LOCK_NUDGE = 0.01f, LOCK_BREAK_FORCE = 10;
constexpr float RATTLE_DEGREES = -1.2f, RATTLE_SECONDS = 0.25f;
constexpr float SCREEN_OPEN_DEGREES = -87, SCREEN_SECONDS = 1, DRAWER_SECONDS = 0.9f;
} // namespace

void PhysicsWindow::OnStart() {
    RM::window = this;
    // The drawer must be in place before the slats are hung, because HingePoint measures from it.
    drawer->SetPosition(railStart->Position());
    lockPinStartPos = lockPin->LocalPosition();
    for (int i = 0; i < numBlinds; ++i)
        HangBlind(i);
    blindTemplate->SetActive(false);
    blindJointTemplate->SetActive(false);
}

Vector3 PhysicsWindow::HingePoint(int index) const {
    // Four slats sit at 0, 0.25, 0.5 and 0.75 of the way, so none hangs at the rail's end itself.
    // The gaps shrink as the drawer advances. With no slats this is not called, so there is no
    // division by zero.
    return Lerp(drawer->Position(), railEnd->Position(), static_cast<float>(index) / static_cast<float>(numBlinds));
}

void PhysicsWindow::HangBlind(int index) {
    const auto place = [&](Ref<SceneObject> original, std::string_view name) -> SceneObject& {
        SceneObject& copy = World::Instantiate(original, HingePoint(index), Quaternion(), Owner());
        copy.SetName(fmt::format("{}{}", name, index));
        copy.SetActive(true);
        return copy;
    };
    Rigidbody& slat = *place(blindTemplate, "Blind").Get<Rigidbody>();
    // Each slat gets its own extra drag, from 0.1 to 1.25, so that they do not all swing in step.
    slat.angularDrag += Random::Range(EXTRA_SLAT_DRAG);
    // The joint starts at the same point as its slat and is then connected to it, so moving the
    // joint in OnUpdate carries the slat along.
    blindJoints.push_back(place(blindJointTemplate, "BlindJoint"));
    blindJoints.back()->Get<HingeJoint>()->Connect(slat);
}

void PhysicsWindow::OnUpdate() {
    for (int i = 0; i < std::ssize(blindJoints); ++i)
        blindJoints[i]->SetPosition(HingePoint(i));
    DrawRod();
    UpdateLockPin();
}

void PhysicsWindow::DrawRod() const {
    LineRenderer& rod = *drawer->Get<LineRenderer>();
    rod.SetMaterial(drawer->Get<Renderer>()->SharedMaterial());
    const Vector3 standOff = Vec3::FORWARD * pullerBead->Parent()->LocalPosition().z;
    rod.positions = {drawer->DrawPosition() + standOff, pullerBead->DrawPosition()};
}

void PhysicsWindow::UpdateLockPin() {
    // The drawer's distance decides this anew each frame, and replaces whatever another method
    // wrote to the flag.
    open = Distance(drawer->Position(), railEnd->Position()) < OPEN_DISTANCE;
    if (open)
        starParticles->Stop();
    const Vector3 goal = open ? lockPinStartPos + PIN_LIFT : lockPinStartPos;
    // This covers a share of the way that is left, so the pin slows as it arrives: at 60 frames a
    // second the share is 12.5 / 60, about 0.21.
    lockPin->SetLocalPosition(Lerp(lockPin->LocalPosition(), goal, PIN_RATE * Time::Delta()));
}

void PhysicsWindow::OnPhysicsStep() {
    if (touchPoint->IsActive())
        Touch(touchPoint->Position());
    AlignRail();
    // The joint doubles as the latched state: while it exists, the drawer is not latched again.
    if (!fixedJoint && drawer->Position().x < railStart->Position().x)
        LockDrawerAtStart();
}

void PhysicsWindow::Touch(Vector3 position) const {
    for (const Ref<Collider> collider : Physics::OverlapSphere(position, touchRadius)) {
        // A slat's body sits on the parent of its collider. Colliders with no parent, or whose
        // parent has no body, are passed over.
        const Ref<SceneObject> parent = collider->Owner().Parent();
        if (const Ref<Rigidbody> body = parent ? parent->Get<Rigidbody>() : nullptr)
            body->AddExplosionForce(touchPower * TUNED_FRAMES_PER_STEP, position, touchRadius);
    }
}

void PhysicsWindow::AlignRail() const {
    const Vector3 start = railStart->Position(), end = railEnd->Position();
    // The joint sits at the middle and allows half the length either way: a rail from x = 0 to x =
    // 6 gives a centre of 3 and a limit of 3. Doing this each step lets the rail's ends move.
    railJoint->SetPosition((start + end) / 2.0f);
    ConfigurableJoint& slide = *railJoint->Get<ConfigurableJoint>();
    slide.axis = start - end;
    slide.linearLimit = Distance(start, end) / 2;
}

void PhysicsWindow::LockDrawerAtStart() {
    Log::Info("creating fixed joint");
    Audio::Play("Click");
    // The nudge towards +x must come before the joint, which then holds the drawer where it
    // stands.
    drawer->Translate(Vec3::RIGHT * LOCK_NUDGE);
    fixedJoint = drawer->Add<FixedJoint>();
    fixedJoint->breakForce = LOCK_BREAK_FORCE;
}

void PhysicsWindow::SetUnlock(bool state) {
    unlocked = state;
    ShowPuller(state);
}

void PhysicsWindow::ShowPuller(bool state) const {
    // The puller itself stays active; only its looks, its cursor and its Draggable change.
    // InputDrag refuses a Draggable that is disabled.
    for (const Ref<Renderer> renderer : puller->GetAllInChildren<Renderer>())
        renderer->SetEnabled(state);
    puller->Get<CursorHotspot>()->type = state ? CursorType::Action : CursorType::Normal;
    puller->Get<Draggable>()->SetEnabled(state);
}

void PhysicsWindow::OpenWindowScreen() {
    if (!open) {
        Tween::ShakeRotation(windowScreen, {RATTLE_DEGREES, 0, 0}, RATTLE_SECONDS);
        return;
    }
    // The flag is set and its old value tested in one go, so a second call does not replay the
    // opening.
    if (std::exchange(screenOpen, true))
        return;
    Audio::Play("Squeek");
    Tween::RotateTo(windowScreen, {SCREEN_OPEN_DEGREES, 0, 0}, SCREEN_SECONDS).Only(TweenAxes::X);
    puller->Get<Collider>()->SetEnabled(false);
    for (const Ref<SceneObject> plane : dragPlanes)
        plane->SetActive(false);
    // A kinematic drawer no longer answers to forces, which would otherwise fight the tween below.
    drawer->Get<Rigidbody>()->isKinematic = true;
    Tween::MoveTo(drawer, railEnd->Position(), DRAWER_SECONDS).Eased(EaseType::EaseInOutQuad);
    onOpenWindowScreen.Invoke();
}

void PhysicsWindow::OnBlindsOpen() {
    Log::Info("Blinds Open");
    open = true;
    Tween::MoveTo(lockPin, lockPinStartPos + PIN_LIFT, PIN_SECONDS).Local();
    starParticles->Stop();
}

Routine PhysicsWindow::ForceOpen() {
    open = true;
    co_await PushDrawerTo(railEnd);
}

Routine PhysicsWindow::Reset() {
    co_await PushDrawerTo(railStart);
    open = false;
}

Routine PhysicsWindow::PushDrawerTo(Ref<SceneObject> end) const {
    const Ref<Rigidbody> body = drawer->Get<Rigidbody>();
    const float strength = resetForce * TUNED_FRAMES_PER_STEP;
    // The push is in proportion to the distance left, so it is twice as strong at 2 units as at 1.
    // The loop ends only within 0.1 of the goal, and the callers wait that long.
    while (Distance(end->Position(), body->Owner().Position()) > ARRIVED_DISTANCE) {
        body->AddForce((end->Position() - body->Owner().Position()) * strength);
        co_await PhysicsStep();
    }
}
