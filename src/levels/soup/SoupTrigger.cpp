/*
 * Tips a container while the hole stays in its trigger, and lets it swing back once a countdown
 * that each contact renews has run out. OnTriggerStay keeps the timer up and starts the pour
 * through Dump, while OnUpdate runs the spring and the timer and calls Reset. Both sides share
 * `_dumping`, so one visit pours once however many physics steps it lasts.
 */
#include "levels/soup/SoupTrigger.h"

#include "core/RM.h"
#include "core/motion/VrinEasing.h"
#include "core/util/Extensions.h"
#include "levels/soup/SoupKitchenManager.h"
#include "levels/soup/SoupManager.h"
#include "platform/audio/Audio.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"

REGISTER_COMPONENT(SoupTrigger,
                   FIELDS(type, particles, hasContentsParticles, objToTip, rotateAmount, rotSpring, resetTime,
                          hasContents, limitedContents, dontFillHole, contentsMesh, spawnCockroach, pourLoop),
                   OPERATIONS(SetContents, Dump, ResetTimer));

namespace {
// Flat in y alone, so that the level sinks towards the pivot instead of the whole mesh shrinking.
constexpr Vector3 EMPTY_SCALE{1, 0, 1};
constexpr float FILL_TIME = 1;
} // namespace

void SoupTrigger::OnStart() {
    _startRot = objToTip->LocalEulerAngles();
    rotSpring.CurrentPos = rotSpring.TargetValue = _startRot;
    if (limitedContents)
        SetContents(false);
}

void SoupTrigger::OnUpdate() {
    rotSpring.Update();
    _resetTimer -= Time::Delta();
    // The timer keeps falling while nothing is tipped, and `_dumping` makes sure that only a
    // tipped container is reset.
    if (_resetTimer < 0 && _dumping)
        Reset();
    objToTip->SetLocalEulerAngles(rotSpring.CurrentPos);
}

void SoupTrigger::OnTriggerStay(Collider& other) {
    if (!other.Owner().HasTag("hole"))
        return;
    // Renewed before the pour, because Dump leaves the timer alone: with a spent timer, the next
    // update would tip it straight back.
    ResetTimer();
    if (!_dumping)
        Dump();
}

void SoupTrigger::Dump() {
    if (hasContents)
        Pour();
    if (spawnCockroach && RM::soup->hasBroth)
        if (const Ref<SoupKitchenManager> kitchen = World::Find<SoupKitchenManager>())
            kitchen->SpawnCockroach();
    _dumping = true;
    rotSpring.TargetValue = _startRot + Vec3::RIGHT * rotateAmount;
}

void SoupTrigger::Pour() {
    if (particles)
        particles->Play();
    if (!dontFillHole && type == SoupTriggerType::broth) {
        Log::Info("Broth trigger");
        RM::soup->SetBroth(true);
    } else if (!dontFillHole) {
        RM::soup->AddIngredient(type);
    }
    if (limitedContents)
        SetContents(false);
    Audio::Play(pourLoop);
}

void SoupTrigger::Reset() {
    rotSpring.TargetValue = _startRot;
    _dumping = false;
    if (particles)
        particles->Stop();
    Audio::Stop(pourLoop);
}

void SoupTrigger::SetContents(bool state) {
    Log::Info("Setting contents to {}", state ? "True" : "False");
    // ShowContents compares the new state with the old `hasContents`, so the field may change only
    // after this call. Set earlier, the two would always match and the level would never move.
    if (contentsMesh)
        ShowContents(state);
    Extensions::SetPlaying(hasContentsParticles, state);
    hasContents = state;
}

void SoupTrigger::ShowContents(bool state) {
    if (state == hasContents) {
        contentsMesh->SetActive(state);
        return;
    }
    // Left to run, an emptying would hide the refill that follows it.
    _contentsEase.Stop();
    // Shown in both directions: an emptying has to be seen while it shrinks, and the callback
    // hides the mesh at the end.
    contentsMesh->SetActive(true);
    _contentsEase = VrinEasing::EaseLocalScale(contentsMesh, state ? EMPTY_SCALE : Vec3::ONE,
                                               state ? Vec3::ONE : EMPTY_SCALE, FILL_TIME, EaseType::EaseOutExpo,
                                               [mesh = contentsMesh, state] { mesh->SetActive(state); });
}
