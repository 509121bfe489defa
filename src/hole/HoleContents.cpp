/*
 * Takes in what FallState reports as swallowed and keeps what can be thrown out again on a stack,
 * with the newest at the back. AddToHole lets a newcomer meet what is held, fires its event and
 * the reactions, then stacks it, counts it and grows the hole. Combine feeds a product back
 * through the same path. Removals share Forget, which touches nothing but the stack, so each
 * caller sees to size and launching itself. Water and fire are kept beside the stack, and water
 * puts the fire out.
 */
#include "hole/HoleContents.h"

#include "core/RM.h"
#include "core/deliveries/NuvDelivery.h"
#include "core/level/Game.h"
#include "core/level/LevelSettings.h"
#include "core/services/NuvRumbleManager.h"
#include "core/util/Utils.h"
#include "creatures/animals/AntBehavior.h"
#include "hole/FallState.h"
#include "hole/HoleScale.h"
#include "hole/attachments/HoleMusic.h"
#include "hole/launch/AbilitiesManager.h"
#include "hole/respawn/RespawnableObject.h"
#include "hole/substances/Water.h"
#include "platform/audio/Audio.h"
#include "platform/content/Content.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/joints/FixedJoint.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"
#include "presentation/effects/SmokeTrail.h"
#include "presentation/sound/MusicManager.h"

// Swallowing and the hole's states are here. Throwing out is in HoleContentsLaunch.cpp, and what particular things set
// off is in HoleContentsReactions.cpp.

REGISTER_COMPONENT(HoleContents, OPERATIONS(AddToHole, RemoveDirectlyFromContents, Reset, LaunchObject,
                                            LaunchDirtParticles, SetWater, MakePopcorn, AddBunny, PlayChickenEat));

namespace {

Ref<ParticleSystem> AddParticles(Ref<SceneObject> hole, std::string_view path, std::string name) {
    SceneObject& particles = World::Instantiate(Content::Template(path), hole);
    particles.SetName(std::move(name));
    particles.SetLocalPosition(Vec3::ZERO);
    return particles.GetInChildren<ParticleSystem>();
}

// StartMusic is spent once used, so the object cannot start the music twice. StopMusic stays and
// acts at each swallowing.
void ApplyMusicAction(FallState& fallState, const SceneObject& object) {
    if (fallState.musicAction == MusicAction::StopMusic) {
        RM::musicManager->StopMusic();
    } else if (fallState.musicAction == MusicAction::StartMusic) {
        RM::musicManager->StartMusic();
        Log::Info("{}  is starting music", object.Name());
        fallState.musicAction = MusicAction::None;
    }
}

void CountTowardsWin(const FallState& fallState) {
    if (fallState.winOnCollected)
        ++RM::game->numCollected;
}

void GrowFor(const FallState& fallState) {
    RM::holeScale->ChangeScale(HoleScale::ScaleAction::up, fallState.scaleModifier);
}

} // namespace

void HoleContents::OnCreate() {
    const Ref<SceneObject> hole = Owner().Parent();
    holeParticles.heartParticles = AddParticles(hole, "Particles/Heart Particles 3d", "Heart Particles");
    holeParticles.heartEmitParticles = AddParticles(hole, "Particles/Heart Emit Particles 3d", "Heart Emit Particles");
    holeParticles.dirtParticles = AddParticles(hole, "Particles/Dirt Particles", "Dirt Particles");
    holeParticles.smokeParticles = AddParticles(hole, "Particles/Smoke Particles", "Smoke Particles");
    holeParticles.featherParticles = AddParticles(hole, "Particles/Feather Particles", "Feather Particles");

    // The trail has no parent and follows through followsHole. SetFire uses it unchecked, so it
    // must exist before the first fire or Reset.
    SceneObject& trail = Utils::CreateObjectFromResources("Particles/Smoke Trail", "Smoke Trail");
    trail.SetPosition(hole->Position());
    holeParticles.smokeTrail = trail.Get<SmokeTrail>();
    holeParticles.smokeTrail->startActive = false;
    holeParticles.smokeTrail->followsHole = true;
}

void HoleContents::OnStart() {
    if (const Ref<SceneObject> spray = World::Find("Player Water Particles"))
        holeParticles.waterParticles = spray->Get<ParticleSystem>();
}

void HoleContents::AddToHole(Ref<SceneObject> swallowed) {
    // The settings are those of what fell in, even when the hole keeps what was inside it.
    FallState& fallState = *swallowed->Get<FallState>();
    // In this state a newcomer skips music, combinations, its event and the stack.
    if (inLaunchSequence) {
        CountTowardsWin(fallState);
        swallowed->SetActive(false);
        GrowFor(fallState);
        return;
    }

    if (fallState.holdsObjectInside)
        Log::Info("Swapping out {} for its contents", swallowed->Name());
    // The inner object takes over the reactions and the stack, while event, count and growth come
    // from the outer FallState. Keep reads the inner object's own, so both must have one.
    SceneObject& object = fallState.holdsObjectInside ? *fallState.holdsObjectInside : *swallowed;
    ApplyMusicAction(fallState, object);
    // A newcomer that is used up, or is already on top, gets no event, count or growth.
    if (!SurvivesCombinations(object))
        return;

    RM::nuvRumbleManager->Rumble_AddToHole();
    fallState.OnCollected();
    ReactToArrival(object);
    // An ant has fired its event by now, but it is neither kept nor counted, and the hole does not
    // grow for it.
    if (object.Get<AntBehavior>()) {
        RespawnableObject::CheckRespawnable(object);
        return;
    }

    Keep(object);
    if (fallState.forceWinOnCollected)
        RM::game->OnWin();
    CountTowardsWin(fallState);
    if (!object.HasTag("shrink"))
        GrowFor(fallState);
    Audio::Play("Hole Stretch");
}

bool HoleContents::SurvivesCombinations(SceneObject& newcomer) {
    if (!GetTopObject())
        return true;
    const bool isDuplicate = GetTopObject() == newcomer;
    if (isDuplicate)
        Log::Info("tried to add something i already had: {}", newcomer.Name());

    // Runs over a copy, since a combination may go through Combine, which erases from and adds to
    // _contents and would invalidate the loop.
    for (const Ref<SceneObject> held : std::vector(_contents)) {
        if (held && !TestCombination(newcomer, *held)) {
            Log::Info("What");
            return false;
        }
    }
    return !isDuplicate;
}

// Joints go even from a detail object, which then returns before it reaches the stack. Contains
// and GetTopObject therefore do not find it.
void HoleContents::Keep(SceneObject& object) {
    for (const Ref<FixedJoint> joint : object.GetAll<FixedJoint>()) {
        Log::Info("Unparenting!");
        joint->DestroyComponent();
    }
    if (object.Get<FallState>()->detailObject)
        return;
    _contents.push_back(object);
    RM::abilitiesManager->SetLaunch(true, object, true);
}

bool HoleContents::Forget(Ref<SceneObject> object) {
    const auto found = std::ranges::find(_contents, object);
    if (found == _contents.end())
        return false;
    _contents.erase(found);
    return true;
}

// The ingredients leave first, so the product does not meet them. With A, B, C held, combining A
// and C into D leaves B; D is then tested against B and lands on top. A missing ingredient is
// logged but does not stop this.
void HoleContents::Combine(const std::vector<Ref<SceneObject>>& objects, Ref<SceneObject> combination) {
    for (const Ref<SceneObject> object : objects) {
        if (Forget(object))
            Log::Info("Found {} in hole contents. Removing", object->Name());
        else
            Log::Error("Did not find {} in hole contents!", object->Name());
    }
    AddToHole(combination);
    Log::Info("Added combination hole: {}", combination->Name());
}

// The hole shrinks even if the object is not on the stack, so pass only something held.
void HoleContents::RemoveDirectlyFromContents(Ref<SceneObject> object) {
    ShrinkFor(*object->Get<FallState>());
    Log::Info("Contents removing {}", object->Name());
    Forget(object);
}

// The top must be read before Forget changes it. With A below B, letting B go offers A for launch;
// letting A go changes nothing. On an empty stack a null object equals the top, but Forget then
// returns false.
void HoleContents::LetGo(Ref<SceneObject> object) {
    // Only the top is shown and thrown: one that leaves from further down changes neither.
    const bool wasOnTop = object == GetTopObject();
    if (Forget(object) && wasOnTop)
        RM::abilitiesManager->SetLaunch(_water || !_contents.empty(), GetTopObject(), false);
}

// The tag turns the direction round: AddToHole does not grow the hole for such an object, and its
// leaving does.
void HoleContents::ShrinkFor(const FallState& leaving) {
    if (leaving.dontScaleHole)
        return;
    const auto action = leaving.Owner().HasTag("shrink") ? HoleScale::ScaleAction::up : HoleScale::ScaleAction::down;
    RM::holeScale->ChangeScale(action, leaving.scaleModifier);
}

void HoleContents::Reset() {
    Log::Info("Resetting hole contents");
    SetWater(false);
    SetFire(false, false);
    _contents.clear();
}

bool HoleContents::Contains(Ref<SceneObject> object) const {
    return std::ranges::find(_contents, object) != _contents.end();
}

Ref<SceneObject> HoleContents::GetTopObject() const {
    return _contents.empty() ? nullptr : _contents.back();
}

// _water is set last, so both branches still see the old state. Filling twice changes nothing;
// draining leaves the launch ability on if the stack has something to throw.
void HoleContents::SetWater(bool state) {
    if (state && !_water) {
        const Ref<NuvDelivery> delivery = RM::levelSettings->deliveryData;
        if (delivery && delivery->permitsLaunch)
            RM::abilitiesManager->SetLaunch(true, nullptr, true);
        RM::water->SetMesh(true);
        RM::water->SetAnimation(true);
        if (_fire)
            SetFire(false, false);
    } else if (!state) {
        if (_water)
            RM::abilitiesManager->SetLaunch(!_contents.empty(), GetTopObject(), false);
        RM::water->SetAnimation(false);
    }
    _water = state;
}

// Each call overwrites the temporary mark, so a lasting fire can become temporary and the reverse.
// The sound is not restarted when it is already playing.
void HoleContents::SetFire(bool state, bool isTemporary) {
    _fire = state;
    _temporaryFire = isTemporary;
    holeParticles.smokeTrail->SetTrail(state);
    if (!state)
        Audio::Stop("Fire");
    else if (!Audio::IsPlaying("Fire"))
        Audio::Play("Fire");
}

void HoleContents::SetMusic(bool state, Ref<SceneObject> instrument) {
    if (RM::holeMusic)
        RM::holeMusic->SetActivated(state, instrument);
    else
        Log::Warning("no hole music in this scene");
}
