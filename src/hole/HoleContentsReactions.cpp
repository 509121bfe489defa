/*
 * Decides what the hole does when something enters or leaves it, mostly by the object's tag.
 * TestCombination handles pairs that act on each other, while ReactToArrival and ReactToDeparture
 * switch effects on and off for single objects. Slower effects run as routines that wait between
 * their steps. Fire is the state they share: popcorn, burning objects and rockets set it, and it
 * decides whether an unlit rocket or a flammable object goes off on arrival.
 */
#include "hole/HoleContents.h"

#include "core/RM.h"
#include "core/util/Utils.h"
#include "creatures/eating/Eat.h"
#include "finale/tornado/Tornado.h"
#include "hole/attachments/BunnySequence.h"
#include "hole/attachments/FireFlare.h"
#include "hole/attachments/HoleSnake.h"
#include "hole/input/HolePositionRaycast.h"
#include "interface/hud/HUDCameraSwapButton.h"
#include "interface/hud/NuvGameUI.h"
#include "levels/bunnies/CheckForNumberOfBunnies.h"
#include "levels/campground/TentHead.h"
#include "levels/darkhouse/Flashlight.h"
#include "platform/audio/Audio.h"
#include "platform/content/Content.h"
#include "platform/math/Random.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/World.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/cameraControls/Swapper.h"
#include "props/rockets/Rocket.h"
#include "props/rockets/RocketProjectile.h"

namespace {

constexpr int POPCORN_PER_COB = 15;
constexpr float TIME_BEFORE_POPCORN_LAUNCH = 2.6f;
constexpr float DELAY_BEFORE_ROCKET_LAUNCH = 2;
constexpr int FEATHERS_PER_CHICKEN = 10;

void RaiseSnake() {
    if (const Ref<HoleSnake> snake = World::Find<HoleSnake>())
        snake->SetSnakeHole(true);
    else
        Log::Error("No HoleSnake found in this scene");
}

void Tremble() {
    Audio::Play("Tremor");
    RM::cameraManager->Shake();
}

} // namespace

// Returns false for corn with fire and for a fly that meets a held frog. Every other pair gives
// true, even when a newly arrived frog has just eaten the held fly.
bool HoleContents::TestCombination(SceneObject& newcomer, SceneObject& held) {
    const auto meets = [&](std::string_view newTag, std::string_view heldTag) {
        return newcomer.HasTag(newTag) && held.HasTag(heldTag);
    };

    if (meets("corn", "fire") || meets("fire", "corn")) {
        StartRoutine(MakePopcorn(POPCORN_PER_COB));
        // With fire as the newcomer, the corn is the held one and is removed as the last entry, so
        // held must be the back of _contents.
        if (newcomer.HasTag("fire"))
            _contents.pop_back();
        return false;
    }
    if (meets("fly", "frog")) {
        held.Get<Eat>()->TryToEat(newcomer);
        return false;
    }
    if (meets("frog", "fly")) {
        newcomer.Get<Eat>()->TryToEat(held);
        Forget(held);
    }
    return true;
}

void HoleContents::ReactToArrival(SceneObject& object) {
    const std::string& tag = object.Tag();
    if (tag == "snakehole") {
        RaiseSnake();
    } else if (tag == "bunny") {
        WelcomeBunny();
    } else if (tag == "fire") {
        SetFire(true, false);
    } else if (tag == "flashlight" || tag == "battery") {
        RM::flashlight->OnCollectBattery();
    } else if (tag == "waterblaster") {
        SetWater(true);
    } else if (tag == "rocket") {
        const Ref<Rocket> rocket = object.Get<Rocket>();
        // A hole that already burns lights an unlit rocket.
        const bool lit = rocket->GetLit() || _fire;
        Log::Info("Got {} rocket", lit ? "a lit" : "an unlit");
        if (lit)
            StartRoutine(LaunchRocket(rocket));
    } else if (tag == "forceflare" || (tag == "flammable" && _fire)) {
        World::Find<FireFlare>()->OnFlare();
    } else if (tag == "swapper") {
        RM::hudCameraSwap->SetState(true, object.Get<Swapper>()->goalCam);
    } else if (tag == "tornado") {
        RM::tornado->OnCollectRotor();
    } else if (tag == "musicalinstrument") {
        SetMusic(true, object);
    }
}

void HoleContents::WelcomeBunny() {
    // It is counted first, so that the second of a pair is enough.
    CheckForNumberOfBunnies& counter = *World::Find<CheckForNumberOfBunnies>();
    counter.OnCollectBunny();
    const bool hasCompany =
        std::ranges::any_of(_contents, [](Ref<SceneObject> held) { return held && held->HasTag("bunny"); });
    // The exchange comes last, so the flag is set only when both other conditions hold. A later
    // bunny finds it set and starts no second sequence.
    if (hasCompany && counter.GetHasEnoughBunniesToStartSequence() && !std::exchange(_addedBunnies, true))
        Owner().Add<BunnySequence>().Begin();
}

// Reverses the arrival effects of fire, music, the camera button and the bunny count. A chicken
// has an effect only here, on its way out.
void HoleContents::ReactToDeparture(SceneObject& object) {
    const std::string& tag = object.Tag();
    if (tag == "fire") {
        SetFire(false, false);
    } else if (tag == "musicalinstrument") {
        SetMusic(false, object);
    } else if (tag == "chicken") {
        holeParticles.featherParticles->Emit(FEATHERS_PER_CHICKEN);
        Audio::Play("Chicken Hole");
    } else if (tag == "swapper") {
        RM::hudCameraSwap->SetState(false, nullptr);
    } else if (tag == "bunny") {
        World::Find<CheckForNumberOfBunnies>()->OnRemoveBunny();
    }
}

Routine HoleContents::MakePopcorn(int count) {
    Tremble();
    SetFire(true, false);
    Log::Info("made a popcorn");
    if (const Ref<TentHead> camper = World::Find<TentHead>()) {
        camper->outside = false;
        camper->ReleaseCrows();
    }

    co_await Seconds(TIME_BEFORE_POPCORN_LAUNCH);
    RM::gameUI->SetRaccoonEmotion(NuvGameUI::Emote::Scared);
    // With 15 pieces and 0.1 to 0.5 seconds after each, the routine lasts between 2.6 + 1.5 = 4.1
    // and 2.6 + 7.5 = 10.1 seconds.
    for (int i = 0; i < count; ++i) {
        Audio::Play("Pop");
        // Popcorn skips Remove and its checks, as it is never an entry of _contents here.
        // LaunchObject needs a FallState and a Rigidbody on it.
        LaunchObject(Utils::CreateObjectFromResources("Props/Popcorn", "Popcorn"));
        RM::cameraManager->Shake();
        co_await Seconds(Random::Range(0.1f, 0.5f));
    }
}

Routine HoleContents::LaunchRocket(Ref<Rocket> rocket) {
    RM::gameUI->SetRaccoonEmotion(NuvGameUI::Emote::Confused);
    Tremble();
    // A lasting fire passes false below; no fire, or one that is itself temporary, passes true.
    // That way the rocket doesn't turn a lasting fire into one that goes out after the wait.
    const bool burnedForGood = _fire && !_temporaryFire;
    SetFire(true, !burnedForGood);
    co_await Seconds(DELAY_BEFORE_ROCKET_LAUNCH);
    // What was swallowed alight meanwhile keeps the hole burning.
    if (_temporaryFire)
        SetFire(false, false);

    SceneObject& firework = World::Instantiate(Content::Template("Props/Rocket"), RM::holePos, Quaternion());
    firework.SetName("Rocket");
    // The swallowed rocket may be gone after the wait. The firework still appears, but has nothing
    // to notify when it explodes.
    if (rocket)
        firework.Get<RocketProjectile>()->onExplode.Subscribe(*rocket, [rocket] { rocket->HoleExplode(); });
}

Routine HoleContents::AddBunny(Ref<SceneObject> bunny) {
    co_await Seconds(0.5f);
    // Comes before AddToHole, so that the object already carries the tag when it goes in.
    bunny->SetTag("bunny");
    AddToHole(bunny);
    if (!holeParticles.heartParticles->IsPlaying())
        holeParticles.heartParticles->Play();
}

void HoleContents::PlayChickenEat() {
    holeParticles.dirtParticles->Play();
    holeParticles.featherParticles->Play();
    Audio::Play("Fox Hole");
    Audio::Play("Chicken");
    Audio::Play("Bite", 1, 0.1f);
    RM::raycast->dragMode = false;
}
