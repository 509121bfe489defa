/*
 * Handles two events for a row of crows. A firework makes them kick and cry one by one, as often
 * as it happens; a hit knocks them all off together, once, and moves on to the next camera.
 * `wasHit` ends both: after it, neither event does anything to the crows.
 */
#include "levels/fireworks/FireworksCrowTrigger.h"

#include "core/RM.h"
#include "creatures/ai/BunnyAnimator.h"
#include "hole/FallState.h"
#include "platform/animation/Animation.h"
#include "platform/audio/Audio.h"
#include "platform/math/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"
#include "presentation/camera/CameraManager.h"

REGISTER_COMPONENT(FireworksCrowTrigger, FIELDS(crows));

namespace {

constexpr std::string_view KICK = "BirdKick";
constexpr float DELAY_BEFORE_CROWS_CRY = 0.1f;
constexpr Vector2 SECONDS_BETWEEN_KICKS{0.1f, 0.3f};
constexpr Vector2 UPWARD_SPEED{2, 4};
constexpr float BACKWARD_SPEED = 2, TUMBLE_TORQUE = 5;

// Ends the kick clip, unpins the crow and makes its body dynamic before pushing it, since a
// kinematic body would not take the push. The crow leaves at 2 to 4 upwards and 2 against its
// facing, whatever its mass.
void KnockOff(SceneObject& crow) {
    crow.Get<Animation>()->Stop(KICK);
    crow.Get<BunnyAnimator>()->Setup();
    crow.Get<FallState>()->UnPin();
    Rigidbody& body = *crow.Get<Rigidbody>();
    body.isKinematic = false;
    body.AddForce(Vec3::UP * Random::Range(UPWARD_SPEED) - crow.Forward() * BACKWARD_SPEED, ForceMode::VelocityChange);
    body.AddTorque(Random::OnUnitSphere() * TUMBLE_TORQUE);
}

} // namespace

// Tests only that the entry is not empty, and logs it if it is.
bool FireworksCrowTrigger::IsPerched(Ref<SceneObject> crow) const {
    if (!crow)
        Log::Error("{}: a crow is missing", Owner().Path());
    return bool(crow);
}

void FireworksCrowTrigger::OnHit() {
    if (std::exchange(wasHit, true))
        return;
    // Ends a kick routine still under way, which would otherwise restart the clip on crows that
    // are already falling.
    StopAllRoutines();
    for (const Ref<SceneObject> crow : crows)
        if (IsPerched(crow))
            KnockOff(*crow);
    Audio::Play("Crow");
    RM::cameraManager->NextCamera();
    Get<Collider>()->SetEnabled(false);
}

void FireworksCrowTrigger::OnFireworkExplode() {
    Log::Info("Crows heard firework");
    if (!wasHit)
        StartRoutine(KickRoutine());
}

// The cries are spread out: with five crows the last one starts 0.5 to 1.3 seconds after the bang.
// A missing crow is passed over without a pause.
Routine FireworksCrowTrigger::KickRoutine() {
    co_await Seconds(DELAY_BEFORE_CROWS_CRY);
    for (const Ref<SceneObject> crow : crows) {
        if (!IsPerched(crow))
            continue;
        crow->Get<Animation>()->Restart(KICK);
        Audio::Play("Crow");
        co_await Seconds(Random::Range(SECONDS_BETWEEN_KICKS));
    }
}
