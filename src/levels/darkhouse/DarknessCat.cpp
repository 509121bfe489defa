/*
 * Runs a cat through three phases, chosen in `OnUpdate` by `isRevealed` and `knockedOff`. While it
 * haunts, `FindNewSpot` hides it and starts a timer, `Settle` seats it, and `OnContact` flashes a
 * scare whose routine either finds the next spot or, with every spot scared, calls `Reveal`.
 * Revealed, it stays hidden until `DrawBlinds` is open, then waits for the lit hole.
 * `KnockOffRoutine` is the last phase: leap, hang, drop, and control handed to the cat's
 * `AIBehavior`. `RM::flashlight` is read to tell a lit scare from a dark one, and is switched off
 * by both.
 */
#include "levels/darkhouse/DarknessCat.h"

#include "core/Layer.h"
#include "core/RM.h"
#include "core/debug/DebugControls.h"
#include "core/motion/VrinEasing.h"
#include "core/util/Extensions.h"
#include "core/util/Utils.h"
#include "creatures/ai/AIBehavior.h"
#include "creatures/ai/BunnyAnimator.h"
#include "creatures/head/HeadLookAt.h"
#include "hole/FallState.h"
#include "levels/darkhouse/DrawBlinds.h"
#include "levels/darkhouse/Flashlight.h"
#include "platform/animation/Animation.h"
#include "platform/animation/Tween.h"
#include "platform/audio/Audio.h"
#include "platform/math/Random.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/joints/FixedJoint.h"
#include "platform/render/effects/ColorOverlay.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/sound/MusicManager.h"

REGISTER_RECORD(DarknessCat::CatSpot, FIELDS(spot, junk, explosionPoint, explosionForce));
REGISTER_COMPONENT(DarknessCat,
                   FIELDS(catSpots, index, scaredOnSpots, isIdle, maxTimeBeforeNewSpot, minTimeBeforeNewSpot,
                          nextSpotTimer, cat, maxCatScareDist, hidden, mask, maskMask, lightbulbMask, isRevealed,
                          revealSpot, lightbulb, catPosition, scareTime, scareTimer, sparkParticles, knockedOff,
                          isAnimating),
                   OPERATIONS(UnHide, Reveal, OnContact));

namespace {

// With the default `maxCatScareDist` of 2, the lit hole sets off the leap from within 5 units.
constexpr float KNOCK_OFF_REACH = 2.5f; ///< Times `maxCatScareDist`.
constexpr float LEAP_SECONDS = 0.75f;
constexpr float LEAP_GIVE_UP_SECONDS = 2; ///< A leap that has not reached the bulb by then is helped onto it.
constexpr float GRAB_DISTANCE = 1.5f;
constexpr Vector3 LOOK_ABOVE_BULB{0, 2.6f, 0};
constexpr float GRAB_EASE_SECONDS = 0.04f;
constexpr float HANG_SECONDS = 3, FLASH_SECONDS = 3, DROP_SECONDS = 0.33f;
constexpr float SCARE_FLASH_IN = 0.05f, SCARE_FLASH_OUT = 1.2f, SCARE_SHAKE_SECONDS = 1;
constexpr Vector3 SCARE_SHAKE{0, 0.4f, 0};

} // namespace

void DarknessCat::OnStart() {
    // One flag for each spot, all cleared, whatever the scene had stored: `FindNewSpot` and
    // `OnContact` use the same index for both lists.
    scaredOnSpots.assign(catSpots.size(), false);
    if (!cat) {
        Log::Warning("The dark house's cat {} has no cat", Owner().Name());
    } else {
        if (const Ref<AIBehavior> ai = cat->Get<AIBehavior>())
            ai->SetEnabled(false);
        Extensions::HoldStill(cat, true);
    }
    if (catSpots.empty())
        Log::Warning("The dark house's cat {} has no spots to hide at", Owner().Name());
    else
        FindNewSpot();
    maskMask.Set(false);
    lightbulbMask.Set(false);
}

void DarknessCat::OnUpdate() {
    if (DebugControls::Key(KeyCode::Alpha3) && !isRevealed)
        Reveal();
    if (DebugControls::Key(KeyCode::Alpha4) && !knockedOff)
        StartKnockOff();
    // The masks are updated before the returns below, so a flash or glow goes on changing in every
    // phase.
    maskMask.Update();
    lightbulbMask.Update();
    if (!cat)
        return;
    if (isRevealed) {
        UpdateRevealed();
        return;
    }
    if (!hidden)
        UpdateAtSpot();
}

// `Reveal` leaves the cat hidden at its last spot. It appears here once the blinds are open, and a
// hidden cat cannot be knocked off.
void DarknessCat::UpdateRevealed() {
    const Ref<DrawBlinds> blinds = World::Find<DrawBlinds>();
    if (blinds && blinds->GetOpen() && !cat->IsActiveSelf())
        Show(true);
    const bool lit = RM::flashlight && RM::flashlight->turnedOn;
    if (cat->IsActiveSelf() && !knockedOff && lit &&
        Distance(RM::holePos, cat->Position()) < maxCatScareDist * KNOCK_OFF_REACH) {
        Log::Info("cat knock off");
        StartKnockOff();
    }
}

// Works as a chain of gates, one passed at a time: the timer runs out, the cat settles, any flash
// ends, and only then does the hole's distance count. Leaving the cat's reach sets `scareTimer`
// back to zero, so the hole must stay near for `scareTime` without a break.
void DarknessCat::UpdateAtSpot() {
    if (nextSpotTimer >= 0) {
        nextSpotTimer -= Time::Delta();
        return;
    }
    // `Settle` sets `isIdle`, so this branch is taken once for each new spot.
    if (!isIdle) {
        Settle();
        return;
    }
    // `scareTimer` is still above `scareTime` after a scare, so without this the scare would start
    // over every frame while it flashes.
    if (isAnimating)
        return;
    if (Distance(RM::holePos, cat->Position()) >= maxCatScareDist) {
        scareTimer = 0;
        return;
    }
    // The timer is not reset by a scare: a hole that stays near scares the cat again at its next spot at once.
    scareTimer += Time::Delta();
    if (scareTimer > scareTime)
        OnContact(RM::flashlight && RM::flashlight->turnedOn);
}

void DarknessCat::FindNewSpot() {
    maskMask.Set(false);
    // The search below ends only if some spot is still unscared. An empty list counts as all
    // scared, so this also keeps `count` from being zero there.
    if (AllSpotsScared())
        return;
    const int count = static_cast<int>(catSpots.size());
    // Steps on at least once, so the cat changes place unless its spot is the only one left. With
    // four spots, `index` 3 and spot 0 scared, it tries 0 and takes 1; the default of -1 leads to
    // spot 0 first.
    do
        index = (index + 1) % count;
    while (scaredOnSpots[index]);
    Log::Info("Found new spot: {}", index);
    isIdle = false;
    nextSpotTimer = Random::Range(minTimeBeforeNewSpot, maxTimeBeforeNewSpot);
    Show(false);
}

void DarknessCat::Settle() {
    isIdle = true;
    Log::Info("Cat settled into new spot");
    const Ref<SceneObject> spot = catSpots[index].spot;
    if (!spot) {
        Log::Warning("The dark house's spot {} has no place to sit", index);
        return;
    }
    cat->SetPose(spot->Position(), spot->Rotation());
    Show(true);
}

// Light decides only whether the spot is struck off and its junk thrown. In the dark the cat still
// flashes and moves on, but the spot stays in the round and can be visited again.
void DarknessCat::OnContact(bool lightOn) {
    // This is also a registered operation, so it can be called before a spot has been chosen.
    if (index < 0 || index >= static_cast<int>(catSpots.size()))
        return;
    if (lightOn) {
        scaredOnSpots[index] = true;
        Log::Info("Cat scared with light");
        Audio::Play("Fox");
        ScatterJunk(catSpots[index]);
    }
    // A flash still running is stopped, or both routines would move the cat on at their end.
    // `AllSpotsScared` is asked after the mark above, so the scare at the last spot gets true.
    _scare.Stop();
    _scare = StartRoutine(ScareMaskRoutine(AllSpotsScared()));
    // Only the flag is set. `Flashlight` sees the change in its own update, clicks, and brings a
    // battery back if it still may.
    if (RM::flashlight)
        RM::flashlight->turnedOn = false;
}

void DarknessCat::ScatterJunk(const CatSpot& spot) const {
    if (!spot.explosionPoint)
        return;
    for (const Ref<SceneObject> junk : spot.junk) {
        const Ref<Rigidbody> body = junk ? junk->Get<Rigidbody>() : nullptr;
        // The direction is normalized, so distance from the point makes no difference; as an
        // impulse, it throws lighter junk faster.
        if (body)
            body->AddForce(Normalized(junk->Position() - spot.explosionPoint->Position()) * spot.explosionForce,
                           ForceMode::Impulse);
    }
}

bool DarknessCat::AllSpotsScared() const {
    return std::ranges::all_of(scaredOnSpots, [](bool scared) { return scared; });
}

void DarknessCat::Show(bool shown) {
    cat->SetActive(shown);
}

// Takes 1.25 seconds in all: 0.05 for the flash to come and 1.2 for it to fade. The shake lasts 1
// second, so it is over before the cat is hidden and moved.
Routine DarknessCat::ScareMaskRoutine(bool lastTime) {
    isAnimating = true;
    maskMask.SetChangeTime(SCARE_FLASH_IN);
    maskMask.Set(true);
    Tween::ShakePosition(cat, SCARE_SHAKE, SCARE_SHAKE_SECONDS).Local();
    co_await Seconds(SCARE_FLASH_IN);
    maskMask.SetChangeTime(SCARE_FLASH_OUT);
    maskMask.Set(false);
    co_await Seconds(SCARE_FLASH_OUT);
    isAnimating = false;
    if (lastTime)
        Reveal();
    else
        FindNewSpot();
}

void DarknessCat::Reveal() {
    // Set before the checks, so the round of spots ends even where the cat has no place to be
    // revealed. `DrawBlinds::Unlock` calls this too, which can cut the round short with spots
    // still unscared.
    isRevealed = true;
    if (!cat || !revealSpot) {
        Log::Warning("The dark house's cat {} has nowhere to be revealed", Owner().Name());
        return;
    }
    cat->SetPose(revealSpot->Position(), revealSpot->Rotation());
    Show(false);
}

void DarknessCat::StartKnockOff() {
    if (!cat || !lightbulb || !catPosition) {
        Log::Warning("The dark house's cat {} needs a cat, a bulb and a place to hang", Owner().Name());
        return;
    }
    _knockOff = StartRoutine(KnockOffRoutine());
}

Routine DarknessCat::KnockOffRoutine() {
    knockedOff = true;
    // A scare left running would end in `FindNewSpot` or `Reveal`, and either would hide the cat
    // in the middle of its leap.
    _scare.Stop();
    Show(true);
    LeapForBulb();
    // Ends at whichever comes first, the cat within 1.5 units of the bulb or 2 seconds gone. The
    // leap is aimed to take 0.75 seconds, so the limit matters only when something gets in its
    // way.
    for (float time = 0;
         Distance(cat->Position(), lightbulb->Position()) > GRAB_DISTANCE && time < LEAP_GIVE_UP_SECONDS;
         time += Time::Delta()) {
        if (const Ref<HeadLookAt> head = cat->Get<HeadLookAt>())
            head->ForceLook(lightbulb->Position() + LOOK_ABOVE_BULB);
        co_await EndOfFrame();
    }
    co_await HangFromBulbRoutine();

    if (const Ref<BunnyAnimator> animator = cat->Get<BunnyAnimator>())
        animator->SetEnabled(true);
    Log::Info("Dropping everything");
    // Without the joint, the cat and the bulb part and fall separately.
    if (_hang)
        _hang->DestroyComponent();
    Audio::Play("Metal Break");
    if (RM::cameraManager)
        RM::cameraManager->NextCamera();
    // The cat falls for a third of a second before it gets back its layer and its AI, so it does
    // not start to wander in the air.
    co_await Seconds(DROP_SECONDS);

    Extensions::SetLayer(cat, Layer::Default, true);
    if (const Ref<AIBehavior> ai = cat->Get<AIBehavior>()) {
        ai->SetEnabled(true);
        ai->currentState = State::Wander;
    }
}

void DarknessCat::LeapForBulb() {
    if (mask) {
        // Taken off its parent first, so that it tumbles by itself and does not follow the cat.
        mask->SetParent(nullptr);
        if (const Ref<Rigidbody> body = mask->Get<Rigidbody>()) {
            Extensions::HoldStill(mask, false);
            body->AddTorque(Random::OnUnitSphere(), ForceMode::VelocityChange);
            body->AddForce(cat->Forward(), ForceMode::VelocityChange);
        }
    }
    // `OnStart` held the cat still, so it has to be let go before it is given its launch speed.
    Extensions::HoldStill(cat, false);
    Audio::Play("Fox");
    if (const Ref<Rigidbody> body = cat->Get<Rigidbody>())
        body->AddForce(Utils::CalculateForceToPosition(cat->Position(), lightbulb->Position(), LEAP_SECONDS),
                       ForceMode::VelocityChange);
    Extensions::SetLayer(cat, Layer::SelfCollision, true);
    if (const Ref<HeadLookAt> head = cat->Get<HeadLookAt>())
        head->lookSpeed = 8;
}

Routine DarknessCat::HangFromBulbRoutine() {
    // Both bodies are held while the cat is eased into place and joined to the bulb, and let go
    // afterwards, so that neither drifts out of the pose that the joint will keep.
    Extensions::HoldStill(cat, true);
    Extensions::HoldStill(lightbulb, true);
    if (const Ref<BunnyAnimator> animator = cat->Get<BunnyAnimator>())
        animator->SetEnabled(false);
    if (const Ref<Animation> animation = cat->Get<Animation>())
        animation->Play("Idle");
    co_await VrinEasing::EaseLocalPositionTo(cat, catPosition->Position(), GRAB_EASE_SECONDS, EaseType::EaseOutQuad);

    // With no parent, its local rotation is its rotation in the world, and that is what the cat is
    // given on the next line.
    catPosition->SetParent(nullptr);
    cat->SetLocalRotation(catPosition->LocalRotation());
    // A fixed joint keeps the two bodies as they stand when connected, so the cat's position and
    // rotation must be final by here.
    FixedJoint& hang = lightbulb->Add<FixedJoint>();
    hang.Connect(cat->Get<Rigidbody>());
    _hang = hang;
    Extensions::HoldStill(cat, false);
    Extensions::HoldStill(lightbulb, false);
    lightbulbMask.Set(true);
    Audio::Play("Lightbulb Hit");
    if (sparkParticles)
        sparkParticles->Play();
    if (const Ref<DrawBlinds> blinds = World::Find<DrawBlinds>())
        blinds->TurnOffLight();
    ColorOverlay::Flash(Color::WHITE, FLASH_SECONDS);
    if (RM::musicManager)
        RM::musicManager->StartMusic();
    // Unlike clearing `turnedOn`, as a scare does, this also ends the return of batteries for
    // good.
    if (RM::flashlight)
        RM::flashlight->TurnOff();
    // As long as the white flash, which started just before; the drop follows.
    co_await Seconds(HANG_SECONDS);
}
