/*
 * Runs a two-part sequence of curtain, window and launch. OnUpdate watches the tracked objects,
 * and their fall starts FellRoutine, which closes the curtain and then opens the window. That
 * closed curtain is what lets OnStun start StunRoutine, which undoes both moves in the same order
 * and ends in LaunchObjects. Flags keep the fall and the launch from happening twice, and each
 * routine waits out the curtain's slide before it moves the window.
 */
#include "levels/garden/MansionManager.h"

#include "core/RM.h"
#include "core/debug/DebugControls.h"
#include "core/util/Extensions.h"
#include "platform/animation/Tween.h"
#include "platform/audio/Audio.h"
#include "platform/math/Random.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"
#include "presentation/camera/CameraManager.h"
#include "props/PropUnits.h"

REGISTER_COMPONENT(MansionManager,
                   FIELDS(curtain, curtainEndScale, window, windowStartY, windowEndY, stunPos, trackObjects,
                          objectsToLaunch, launchPower, forceDirection, windowParticles, turnOffWhenWindowOpen),
                   OPERATIONS(SetCurtain, SetWindow, SetWindowOpenObjects, OnStun, LaunchObjects));

namespace {

constexpr float SLIDE_SECONDS = 0.8f;
constexpr float LAUNCH_SPREAD = 2; ///< Most extra speed that one thing gets.
constexpr float STUN_PAUSE = 0.1f, SHUT_PAUSE = 0.32f;

} // namespace

void MansionManager::OnStart() {
    // Empty entries go now, so that a null found later among the tracked objects means one that
    // was lost during play.
    Extensions::DropMissing(*this, trackObjects, "tracked objects");
    Extensions::DropMissing(*this, objectsToLaunch, "objects to launch");
    Extensions::DropMissing(*this, turnOffWhenWindowOpen, "particles to turn off");
}

void MansionManager::OnUpdate() {
    if (DebugControls::Key(KeyCode::C))
        LaunchObjects();
    if (!_objectsFell && HaveObjectsFallen())
        StartRoutine(FellRoutine());
}

bool MansionManager::HaveObjectsFallen() const {
    // One that has gone since the start has gone down, or been taken away.
    return std::ranges::all_of(
        trackObjects, [](Ref<SceneObject> tracked) { return !tracked || tracked->Position().y < BELOW_GROUND_Y; });
}

Routine MansionManager::FellRoutine() {
    Log::Info("Objects fell!");
    // Set ahead of the wait, or OnUpdate would start the routine again during the slide.
    _objectsFell = true;
    RM::cameraManager->NextCamera();
    SetCurtain(false);
    co_await Seconds(SLIDE_SECONDS);
    SetWindow(true);
}

void MansionManager::OnStun() {
    if (!_curtainIsClosed)
        return;
    Log::Info("Mansion Stunned");
    StartRoutine(StunRoutine());
}

Routine MansionManager::StunRoutine() {
    co_await Seconds(STUN_PAUSE);
    SetCurtain(true);
    co_await Seconds(SLIDE_SECONDS);
    SetWindow(false);
    co_await Seconds(SHUT_PAUSE);
    RM::cameraManager->Shake();
    LaunchObjects();
}

void MansionManager::SetCurtain(bool open) {
    // Changes as the slide begins, not as it ends, so a stun already counts while the curtain is
    // still closing.
    _curtainIsClosed = !open;
    Audio::Play("Slide", 0.5f);
    Tween::ScaleTo(curtain, Vector3(open ? 1 : curtainEndScale), SLIDE_SECONDS)
        .Only(TweenAxes::X)
        .Eased(EaseType::EaseOutQuad);
}

void MansionManager::SetWindow(bool open) {
    // Inverted: the argument says whether the particles play, and they play while the window is
    // shut.
    SetWindowOpenObjects(!open);
    if (open && windowParticles)
        windowParticles->Play();
    Tween::MoveTo(window, {0, open ? windowStartY : windowEndY, 0}, SLIDE_SECONDS)
        .Local()
        .Only(TweenAxes::Y)
        .Eased(EaseType::EaseOutBounce);
    Audio::Play("Click");
}

void MansionManager::SetWindowOpenObjects(bool state) {
    Extensions::SetPlaying(turnOffWhenWindowOpen, state);
}

void MansionManager::LaunchObjects() {
    // The exchange marks the launch as done and tests the old value in one step; a launch by the
    // debug key uses it up too.
    if (std::exchange(_objectsLaunched, true))
        return;
    Audio::Play("Metal Break");
    const Vector3 direction = Normalized(forceDirection);
    Extensions::DropMissing(*this, objectsToLaunch, "objects to launch"); // Swallowed, or taken away, since the start.
    for (const Ref<Rigidbody> body : objectsToLaunch) {
        // Must come before the pushes, since a kinematic body does not respond to forces.
        body->isKinematic = false;
        body->AddTorque(direction * launchPower);
        // Drawn afresh for each body, so they spread out: a power of 2 gives speeds from 2 to 4,
        // whatever the mass.
        body->AddForce(direction * (launchPower + Random::Range(0, LAUNCH_SPREAD)), ForceMode::VelocityChange);
    }
}
