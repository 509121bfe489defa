/*
 * Burns a fuse above ground and, when it runs out, replaces the rocket with a flying
 * RocketProjectile. OnUpdate splits on lit: a lit rocket counts down, sinks or is put out, and an
 * unlit one can still be set off by electrified water or tagged for launch when there is fire in
 * the hole. Explode and HoleExplode share the exploded flag, so just one of them takes effect,
 * once.
 */
#include "props/rockets/Rocket.h"

#include "core/RM.h"
#include "core/services/NuvRumbleManager.h"
#include "core/util/Utils.h"
#include "hole/FallState.h"
#include "hole/HoleContents.h"
#include "hole/substances/Water.h"
#include "hole/substances/WaterAnimation.h"
#include "platform/audio/Audio.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "platform/scene/Register.h"
#include "props/PropUnits.h"
#include "props/rockets/RocketProjectile.h"

REGISTER_COMPONENT(Rocket, FIELDS(fuseTime, fuseParticles, unlightParticles, onRocketExplode),
                   OPERATIONS(Light, Unlight, Cleanup));

namespace {
constexpr float SUNK_DEPTH = 3;
constexpr float TAKE_OFF_TILT = -20;
constexpr Vector3 OUT_OF_SIGHT{0, -1000, 0};
constexpr float CLEANUP_SECONDS = 4;
} // namespace

void Rocket::OnStart() {
    if (!lit)
        fuseParticles->Stop();
}

void Rocket::OnContactEnter(const Contact& contact) {
    if (contact.other.Owner().HasTag("flammable"))
        Light();
}

void Rocket::Light() {
    if (lit)
        return;
    lit = true;
    // A rocket put out earlier gets its full fuse back.
    fuseTimer = 0;
    fuseParticles->Play();
    fuseSound = Audio::Play("Fuse");
    RM::nuvRumbleManager->Rumble_RocketLight();
}

void Rocket::Unlight() {
    StopFuse();
    fuseTimer = 0;
    if (unlightParticles) {
        unlightParticles->Play();
        Audio::Play("Unlight");
    }
}

void Rocket::StopFuse() {
    lit = false;
    fuseParticles->Stop();
    fuseSound.Stop();
}

void Rocket::OnUpdate() {
    lit ? UpdateLit() : UpdateUnlit();
}

void Rocket::UpdateLit() {
    Owner().SetTag("rocket");
    if (HasSunk()) {
        // With lit cleared, later frames go to UpdateUnlit, while litButDontUpdate keeps GetLit
        // true.
        StopFuse();
        litButDontUpdate = true;
    }
    // The fuse stands still below ground: one that falls in after 3 of its 5 seconds still has 2
    // left.
    if (Owner().Position().y >= BELOW_GROUND_Y)
        fuseTimer += Time::Delta();
    else if (IsInHoleWater())
        Unlight();
    if (fuseTimer >= fuseTime)
        Explode(false);
}

void Rocket::UpdateUnlit() {
    // What is left of one that has gone off lies far below, but is no rocket for the hole to launch.
    if (exploded)
        return;
    if (IsInHoleWater() && RM::water->GetWaterAnimation()->GetElectricity())
        Explode(true);
    else if (HasSunk() && RM::holeContents && RM::holeContents->GetFire())
        Owner().SetTag("rocket");
}

bool Rocket::HasSunk() const {
    return Owner().Position().y < RM::holePos.y - SUNK_DEPTH;
}

bool Rocket::IsInHoleWater() const {
    return Owner().Position().y < BELOW_GROUND_Y && RM::holeContents && RM::holeContents->GetWater();
}

void Rocket::Explode(bool inPlace) {
    if (std::exchange(exploded, true))
        return;
    Log::Info("{}", inPlace ? "Explode in place!" : "Explode!");
    StopFuse();

    SceneObject& firework = Utils::CreateObjectFromResources("Props/Rocket", "Rocket");
    // The projectile flies off at twice its tilt, so an upright rocket leaves at 40 degrees from
    // the vertical.
    firework.SetPose(Owner().Position(), Owner().Rotation() * Euler(0, 0, TAKE_OFF_TILT));
    if (inPlace)
        firework.Get<RocketProjectile>()->Explode();

    // Without the tag the remains no longer count as a rocket during the seconds before they are
    // destroyed.
    Owner().SetTag("");
    LeaveTheHole();
    Owner().SetPosition(OUT_OF_SIGHT);
    onRocketExplode.Invoke();
    Cleanup();
}

// Makes no firework, since the one launched by the hole has already gone off, and leaves the
// rocket where it is.
void Rocket::HoleExplode() {
    if (std::exchange(exploded, true))
        return;
    LeaveTheHole();
    onRocketExplode.Invoke();
    Cleanup();
}

void Rocket::LeaveTheHole() {
    // What is left waits for its clean-up far below, or deep in the hole: swallowed or launched then, it would be
    // thrown out after it has gone off, and lose its body to the clean-up in mid-throw.
    if (const Ref<FallState> fallState = Get<FallState>())
        fallState->ignoreCollection = true;
    if (RM::holeContents)
        RM::holeContents->LetGo(Owner());
}

void Rocket::Cleanup() {
    Owner().DestroyAfter(CLEANUP_SECONDS);
}
