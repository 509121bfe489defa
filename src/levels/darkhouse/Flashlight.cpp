/*
 * Keeps a light cone on the hole and runs it on batteries. Anyone may write `turnedOn`; `OnUpdate`
 * compares it with `_shown`, and `OnLightChanged` then does the click, the cone and the battery's
 * return. One battery object is used throughout, moved by `PlaceBattery` to the ordinary point or,
 * after `SpawnFinalBattery`, to the final one. `allowBatteryRespawn`, `_final` and `_offForGood`
 * decide between an ordinary return, a final one and none.
 */
#include "levels/darkhouse/Flashlight.h"

#include "core/RM.h"
#include "hole/FallState.h"
#include "hole/HoleContents.h"
#include "hole/HoleScale.h"
#include "platform/audio/Audio.h"
#include "platform/math/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/materials/Material.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(Flashlight,
                   FIELDS(cone, upOffset, turnedOn, timePerBattery, timeLeft, batteryWaitTime, lightMat, lightCurve,
                          battery, batteryRespawnPosition, batteryRespawnFinalPosition, usesTimer, allowBatteryRespawn),
                   OPERATIONS(OnCollectBattery, TurnOff, DisableBatteryRespawning, SpawnFinalBattery));

namespace {
constexpr float UNTIMED_SHARE = 0.75f; ///< Of a battery: the least that is left without a timer.
} // namespace

void Flashlight::OnStart() {
    RM::flashlight = this;
    if (!cone || !cone->Get<Renderer>())
        Log::Warning("The flashlight needs a cone with a renderer");
    if (!battery || !battery->Get<FallState>())
        Log::Warning("The flashlight needs a swallowable battery");
    // Also sets `_shown`, so the state that the light starts in is not taken for a change and
    // makes no click.
    ShowCone();
    if (battery)
        battery->SetActive(false);
}

void Flashlight::ShowCone() {
    _shown = turnedOn;
    if (cone)
        if (const Ref<Renderer> renderer = cone->Get<Renderer>())
            renderer->SetEnabled(turnedOn);
}

void Flashlight::OnUpdate() {
    FollowHole();
    SpendBattery();
    // The curve turns the share of the battery left into brightness: 1 gives white, 0 black. With
    // 5 of 20 seconds left it is read at 0.25.
    if (lightMat && timePerBattery > 0)
        lightMat->SetColor(Lerp(Color::WHITE, Color::BLACK, 1 - lightCurve.Evaluate(timeLeft / timePerBattery)));
    if (turnedOn != _shown)
        OnLightChanged();
}

void Flashlight::FollowHole() {
    if (!cone)
        return;
    cone->SetPosition(RM::holePos + Vec3::UP * upOffset);
    if (RM::holeScale)
        cone->SetLocalScale(Vector3(RM::holeScale->GetScale()));
}

void Flashlight::SpendBattery() {
    timeLeft = std::max(0.0f, timeLeft - Time::Delta());
    // Without the timer, a battery of 20 seconds is held between 15 and 20, so it never runs out
    // and the light stays strong.
    if (!usesTimer)
        timeLeft = Clamp(timeLeft, UNTIMED_SHARE * timePerBattery, timePerBattery);
    if (timeLeft <= 0)
        turnedOn = false;
}

void Flashlight::OnLightChanged() {
    Audio::Play("Click");
    ShowCone();
    if (turnedOn || _offForGood)
        return;
    // An ordinary battery comes back whenever the light goes out. The final one does so only if it
    // was swallowed; otherwise it still lies where it was put. The wait before it is stopped
    // first, so that two never run at once.
    if (allowBatteryRespawn) {
        _respawn = StartRoutine(RespawnBatteryRoutine(false));
    } else if (_final && battery && battery->Get<FallState>() && battery->Get<FallState>()->GetInHole()) {
        _respawn.Stop();
        _respawn = StartRoutine(RespawnBatteryRoutine(true));
    }
}

void Flashlight::OnCollectBattery() {
    // The click and the cone follow at the next update, if the light was out.
    turnedOn = true;
    timeLeft = timePerBattery;
}

void Flashlight::TurnOff() {
    turnedOn = false;
    allowBatteryRespawn = false;
    // Needed besides the flag above, because the final battery returns even when ordinary
    // respawning is off.
    _offForGood = true;
    _respawn.Stop();
}

void Flashlight::DisableBatteryRespawning() {
    allowBatteryRespawn = false;
    // A battery on its way back to the room would take the final one away from the window.
    _respawn.Stop();
}

void Flashlight::SpawnFinalBattery() {
    // From here on, each time the light goes out with the battery in the hole, it returns to the
    // final point.
    _final = true;
    PlaceBattery(batteryRespawnFinalPosition);
    Log::Info("Respawning Battery Final");
}

Routine Flashlight::RespawnBatteryRoutine(bool final) {
    co_await Seconds(batteryWaitTime);
    if (final) {
        PlaceBattery(batteryRespawnFinalPosition);
        Log::Info("Respawning Battery Final");
    } else {
        PlaceBattery(batteryRespawnPosition);
        Log::Info("Respawning Battery");
    }
}

void Flashlight::PlaceBattery(const Ref<SceneObject>& point) {
    if (!battery || !point) {
        Log::Warning("The flashlight has no battery or no point to put it at");
        return;
    }
    const Ref<FallState> fallState = battery->Get<FallState>();
    if (!fallState) {
        Log::Warning("The flashlight's battery {} cannot be swallowed", battery->Name());
        return;
    }
    battery->SetActive(true);
    // One that never went down was never counted, and taking it out would shrink the hole for nothing.
    if (fallState->GetInHole()) {
        RM::holeContents->RemoveDirectlyFromContents(battery);
        // Cleared so that `OnLightChanged` can tell when the battery has been swallowed again.
        fallState->SetInHole(false);
    }
    battery->SetTag("battery");
    if (const Ref<Collider> collider = battery->Get<Collider>())
        collider->SetEnabled(true);
    // It would otherwise carry the speed of its fall to the new place.
    if (const Ref<Rigidbody> body = battery->Get<Rigidbody>())
        body->SetVelocity(Vec3::ZERO);
    battery->SetPose(point->Position(), Random::Rotation());
}
