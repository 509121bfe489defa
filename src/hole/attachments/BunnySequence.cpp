/*
 * Runs the whole event as one chain of routines that `Begin` starts. `AddBunnies` awaits a wave
 * for each bunny set, with an interlude between waves that lasts until the player clears another
 * set, then the cutscene and the burst, and finally reports completion to the counter. The counter
 * supplies the sets, the kids and the progress that the routines wait on. Headquarters differs
 * from other levels in its launch lock, cutscene and ending.
 */
#include "hole/attachments/BunnySequence.h"

#include "core/RM.h"
#include "core/motion/VrinEasing.h"
#include "hole/FallState.h"
#include "hole/HoleContents.h"
#include "hole/HoleMovement.h"
#include "hole/HoleScale.h"
#include "hole/launch/AbilitiesManager.h"
#include "interface/events/NuvSceneEventDatabase.h"
#include "levels/bunnies/BunniesManager.h"
#include "levels/bunnies/CheckForNumberOfBunnies.h"
#include "platform/audio/Audio.h"
#include "platform/math/Random.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/sound/MusicManager.h"

REGISTER_COMPONENT(BunnySequence);

namespace {

// Seconds
constexpr float HEART_DELAY = 0.35f;
constexpr float BUNNY_DELAY = 1;
constexpr float DELAY_AFTER_SET = 1.1f;
constexpr float DELAY_AFTER_SEQUENCE = 2;
constexpr Vector2 STEP_DELAY{0.7f, 0.8f};
constexpr float SHOT_INTERVAL = 0.15f;
constexpr float LAST_SHOT_PAUSE = 1;

constexpr Vector3 NURSERY{-999, -999, -999};
constexpr const char* QUAKE = "sfx_earthquake_loop";

struct BandMember {
    const char* cue;
    float volume;
};
/// One more joins with each set.
constexpr std::array<BandMember, 3> BAND{{{"UkeLoop_Uke2", 1}, {"UkeLoop_Uke1", 1}, {"UkeLoop_Shaker", 0.5f}}};

ParticleSystem& Hearts() {
    return *RM::holeContents->holeParticles.heartParticles;
}

} // namespace

void BunnySequence::Begin() {
    // Both references must be found before the routine starts, since the helpers dereference them
    // without a test.
    _counter = World::Find<CheckForNumberOfBunnies>();
    _manager = World::Find<BunniesManager>();
    StartRoutine(AddBunnies());
}

bool BunnySequence::IsAtHeadquarters() const {
    return _counter->behavior == CheckForNumberOfBunnies::LevelBehavior::HQ;
}

int BunnySequence::SetCount() const {
    return static_cast<int>(_counter->bunnySets.size());
}

Routine BunnySequence::AddBunnies() {
    if (IsAtHeadquarters()) {
        RM::abilitiesManager->SetLaunch(false, nullptr, false);
        RM::abilitiesManager->SetLaunchForceLocked(true);
    }
    co_await Seconds(HEART_DELAY);
    // The two in the hole need not have been a whole set.
    while (_counter->GetCurrentBunnySetIndex() < 0)
        co_await NextFrame();
    RM::cameraManager->Shake();
    Audio::Play("Tremor");

    // Sets that were cleared together still get a wave each, since each wave moves the camera on.
    for (int setIndex = 0; setIndex < SetCount(); ++setIndex) {
        co_await WaveRoutine(setIndex);
        // The last wave has no interlude, as there is no further set to wait for.
        if (setIndex + 1 < SetCount())
            co_await InterludeRoutine(setIndex);
    }

    Log::Info("Broke!");
    Hearts().Stop();
    Audio::StopCategory(AudioCategory::SFX);
    Audio::StopCategory(AudioCategory::MUSIC);
    co_await CutsceneRoutine();
    co_await BurstRoutine();
    _counter->OnCompleteEvent();
}

Routine BunnySequence::WaveRoutine(int setIndex) {
    Log::Info("Current bunny Set: {}", setIndex);
    _manager->OnPlayOrgyCutscene();
    RM::musicManager->PauseMusic();
    co_await Seconds(BUNNY_DELAY);

    // Runs from 0 at the first set to 1 at the last. With three sets the middle one gets 0.5,
    // hence a first shake value of 2.3 and a quake volume of 0.6.
    const float fervor = InverseLerp(0, static_cast<float>(SetCount() - 1), static_cast<float>(setIndex));
    RM::cameraManager->ShakeSequenceStart(Lerp(0.6f, 4, fervor), Lerp(0.1f, 0.07f, fervor), 2.5f);
    Audio::Play(QUAKE, Lerp(0.2f, 1, fervor));

    const int yield = _counter->bunnySets[setIndex].kidBunnyYield;
    // Haste is measured against the last set's steps, so a smaller set stops partway along the
    // curve. With yields of 2 and 5, the first wave's fourth and final step stands at 4/10.
    const auto longestWave = static_cast<float>(2 * _counter->bunnySets.back().kidBunnyYield);
    for (int step = 0; step < 2 * yield; ++step) {
        PlayBand(setIndex);
        RM::cameraManager->Shake();
        RM::holeContents->holeParticles.heartEmitParticles->Emit(1);
        // With a yield of 3 there are six steps: 0 to 3 swell the hole, 4 and 5 release a kid
        // each.
        if (step <= yield)
            Swell();
        else
            ReleaseKid();
        Audio::Play("Bunny Create");
        const float haste = VrinEasing::EaseOutExpo(1, 0.2f, static_cast<float>(step + 1) / longestWave);
        // The pause shrinks from 0.7 to 0.8 seconds towards a fifth of that as the last wave ends.
        co_await Seconds(Random::Range(STEP_DELAY) * haste);
    }

    co_await Seconds(DELAY_AFTER_SET);
    _manager->OnOrgySequenceComplete();
    RM::cameraManager->ShakeSequenceEnd(3);
    Audio::Stop(QUAKE);
    Hearts().Play();
    for (const BandMember& member : BAND)
        Audio::Stop(member.cue);
}

void BunnySequence::PlayBand(int setIndex) const {
    // Set 0 plays one cue, set 1 two, and set 2 or later all three, since the index is capped at
    // the end of `BAND`.
    const int newest = std::min(setIndex, static_cast<int>(BAND.size()) - 1);
    for (int i = 0; i <= newest; ++i)
        if (!Audio::IsPlaying(BAND[i].cue))
            Audio::Play(BAND[i].cue, BAND[i].volume);
    // The second set gives a rate of 2 and later ones 4; the first leaves the rate as it was.
    if (newest > 0)
        Hearts().SetRate(2 * static_cast<float>(newest));
}

void BunnySequence::Swell() const {
    // The first kid's modifier serves for every swell. With no kids the hole keeps its size and
    // only the sound plays.
    if (!_counter->kidBunnies.empty()) {
        const float growth = _counter->kidBunnies.front()->Get<FallState>()->scaleModifier;
        RM::holeScale->ChangeScale(HoleScale::ScaleAction::up, growth);
    }
    Audio::Play("Hole Stretch");
}

void BunnySequence::ReleaseKid() {
    // The count carries on from wave to wave, so each set releases the kids that follow the last
    // one's. Once the list is used up, the remaining steps release nobody.
    if (_numBunnies >= _counter->kidBunnies.size())
        return;
    Log::Often("Created Bunny");
    SceneObject& kid = *_counter->kidBunnies[_numBunnies++];
    kid.SetActive(true);
    kid.SetPosition(NURSERY);
    // Through its fall state, which would otherwise report it a second time.
    kid.Get<FallState>()->SetInHole(true);
}

Routine BunnySequence::InterludeRoutine(int setIndex) {
    co_await NextFrame();
    RM::musicManager->UnpauseMusic();
    // If the index has already moved past this set, the wait ends at once and the next wave
    // follows.
    while (_counter->GetCurrentBunnySetIndex() == setIndex)
        co_await NextFrame();
    Hearts().Stop();
    Log::Info("Finished loop with this bunny set");
}

Routine BunnySequence::CutsceneRoutine() {
    if (IsAtHeadquarters()) {
        RM::holeMovement->DisableMovement(true);
        // Raised before the event is sent. Raised afterwards, it would overwrite a handler that
        // had lowered it at once, and the wait below would not end.
        _counter->SetWaitForCutscene(true);
        NuvSceneEventDatabase::Invoke("BUNNIES_CUTSCENE");
    }
    // Away from headquarters this waits only if something else has raised the flag.
    while (_counter->GetWaitForCutscene())
        co_await NextFrame();
    RM::holeMovement->DisableMovement(false);
    co_await Seconds(DELAY_AFTER_SEQUENCE);
}

Routine BunnySequence::BurstRoutine() {
    RM::cameraManager->ShakeSequenceStart(Vector2(9, 12), 0.08f, 0.5f);
    Audio::Play("UkeLoopComplete");
    Audio::Play(QUAKE);

    int shotsLeft = 0;
    for (const BunnySet& set : _counter->bunnySets)
        shotsLeft += set.kidBunnyYield;
    RM::holeContents->inLaunchSequence = true;
    // Only a successful removal uses up a shot; a failed one is tried again after the pause. An
    // empty hole ends the burst early.
    while (shotsLeft > 0 && RM::holeContents->GetCount() > 0) {
        if (RM::holeContents->Remove(true, true) && --shotsLeft == 0)
            Log::Info("Epic");
        // Away from headquarters the last shot is held back. With three shots the pauses are 0.15,
        // 1 and 0.15 seconds.
        co_await Seconds(shotsLeft == 1 && !IsAtHeadquarters() ? LAST_SHOT_PAUSE : SHOT_INTERVAL);
    }

    RM::cameraManager->ShakeSequenceEnd(IsAtHeadquarters() ? 0.5f : 8);
    if (IsAtHeadquarters())
        NuvSceneEventDatabase::Invoke("BUNNIES_COMPLETE");
    else
        _manager->StartEarthquake();
    RM::holeContents->inLaunchSequence = false;
    Audio::Stop(QUAKE);
}
