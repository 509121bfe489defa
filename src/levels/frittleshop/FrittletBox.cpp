/*
 * Opens the box once when a large enough hole enters its trigger, then sprays a copy of each
 * listed pastry at short intervals. The lid, sounds, hop and particles start together, while the
 * closing of the lid is scheduled separately and does not wait for the spraying to finish. Each
 * copy with a fall state is registered with the game as a collectible.
 */
#include "levels/frittleshop/FrittletBox.h"

#include "core/RM.h"
#include "core/level/Game.h"
#include "hole/FallState.h"
#include "hole/HoleScale.h"
#include "platform/animation/Tween.h"
#include "platform/audio/Audio.h"
#include "platform/math/Random.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"

REGISTER_COMPONENT(FrittletBox, FIELDS(contents, boxTop, launchPoint, dumped, launchSpeed, jumpForce, particles),
                   OPERATIONS(CloseBoxTop));

namespace {
constexpr float SMALLEST_HOLE = 0.5f; ///< One no bigger passes beneath it.
constexpr float LID_TURN = 145;       ///< Degrees.
constexpr float CLOSE_SECONDS = 0.8f, SPRAY_INTERVAL = 0.1f;
} // namespace

void FrittletBox::OnTriggerEnter(Collider& other) {
    const Ref<Rigidbody> body = other.AttachedBody();
    // The tag may sit on the collider's own object or on the body it belongs to, so either is
    // accepted.
    const bool isHole = other.Owner().HasTag("hole") || (body && body->Owner().HasTag("hole"));
    if (!isHole || dumped || !RM::holeScale || RM::holeScale->GetScale() <= SMALLEST_HOLE)
        return;
    // Set before the routine, which spans many frames, so a hole that leaves and enters again
    // cannot start a second dump.
    dumped = true;
    StartRoutine(DumpRoutine());
}

Routine FrittletBox::DumpRoutine() {
    if (boxTop)
        Tween::RotateBy(boxTop, {LID_TURN, 0, 0}, DUMP_ANIM_TIME).Local().Eased(EaseType::EaseOutQuad);
    // The lid opens in 0.4 seconds and starts closing at 0.45. Both turns are relative, so the
    // opening must be complete for -145 degrees to bring it back to where it began.
    CallAfter("CloseBoxTop", DUMP_ANIM_TIME + 0.05f);
    Audio::Play("Wooden Toy");
    Audio::Play("Trash Toss");
    if (const Ref<Rigidbody> body = Get<Rigidbody>())
        body->AddForce(Vec3::UP * jumpForce, ForceMode::VelocityChange);
    if (particles)
        particles->Play();
    // The loop walks a copy of the list, so a change to contents during the pauses cannot
    // invalidate it.
    for (const Ref<SceneObject> pastry : std::vector(contents)) {
        Audio::Play("Pop");
        Spray(pastry);
        co_await Seconds(SPRAY_INTERVAL);
    }
}

void FrittletBox::Spray(const Ref<SceneObject>& pastry) const {
    if (!pastry || !launchPoint) {
        Log::Warning("The frittlet box {} has an empty pastry or no launch point", Owner().Name());
        return;
    }
    SceneObject& copy = World::Instantiate(pastry, launchPoint->Position(), Random::Rotation());
    copy.SetActive(true);
    if (const Ref<FallState> fallState = copy.Get<FallState>(); fallState && RM::game)
        RM::game->AddCollectible(fallState);
    if (const Ref<Rigidbody> body = copy.Get<Rigidbody>())
        body->AddForce(launchPoint->EulerAngles() * launchSpeed);
}

void FrittletBox::CloseBoxTop() {
    if (boxTop)
        Tween::RotateBy(boxTop, {-LID_TURN, 0, 0}, CLOSE_SECONDS).Local().Eased(EaseType::EaseOutBounce);
}
