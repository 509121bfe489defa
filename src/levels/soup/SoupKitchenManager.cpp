/*
 * Each frame ties the rope to the drawstring, decides whether the string may be used, and fades
 * the window. A pull starts FillSoups, a timed routine that passes broth from the filler trigger
 * to the soup trigger and then opens the spice rack; `_filling` keeps a second one from starting
 * meanwhile. Cockroaches are spawned on request, outside the frame update, and are counted through
 * `_liveCockroaches`, which is tidied before each attempt.
 */
#include "levels/soup/SoupKitchenManager.h"

#include "core/RM.h"
#include "core/motion/VrinEasing.h"
#include "levels/soup/SoupManager.h"
#include "platform/animation/Tween.h"
#include "platform/audio/Audio.h"
#include "platform/math/Random.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/renderers/LineRenderer.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"
#include "props/cords/Drawstring.h"

REGISTER_COMPONENT(SoupKitchenManager,
                   FIELDS(drawstring, ropeMat, ropeWidth, ropePoints, soupTrigger, soupFillerTrigger,
                          soupFillerParticles, spiceRackGroup, spiceRackDoor, windowRenderer, windowTargetAlpha,
                          windowAlphaChangeSpeed, maxLiveCockroaches, cockroachPrefab, cockroachSpawnPositions),
                   OPERATIONS(SetStovetopLoop, SetWindowAlpha, SpawnCockroach, SpawnCockroachNow));

namespace {
constexpr float MINIMUM_COCKROACH_Y = -6; ///< Below this it has been swallowed.
} // namespace

void SoupKitchenManager::OnStart() {
    drawstring->SetState(DrawstringState::Idle);
    spiceRackGroup->SetActive(false);
    AddRope();
    _windowMat = windowRenderer->GetMaterial();
}

void SoupKitchenManager::AddRope() {
    _rope = Owner().Add<LineRenderer>();
    _rope->startWidth = _rope->endWidth = ropeWidth;
    _rope->SetMaterial(ropeMat);
    // The first point belongs to the string, and UpdateDrawstring rewrites it on each frame. The
    // others are copied once, so moving a rope point later does not move the rope.
    _rope->positions = {drawstring->GetRopeAttachPoint()};
    for (const Ref<SceneObject>& point : ropePoints)
        _rope->positions.push_back(point->Position());
}

void SoupKitchenManager::OnUpdate() {
    UpdateDrawstring();
    FadeWindow();
}

void SoupKitchenManager::UpdateDrawstring() {
    _rope->positions.front() = drawstring->GetRopeAttachPoint();
    // Broth in the filler, in the soup trigger or in the hole blocks the string. It returns to
    // idle only from the disabled state, since setting idle on each frame would wipe out a pull in
    // progress. `RM::soup` is set when SoupManager starts, so that has to come before the first
    // update.
    if (soupFillerTrigger->hasContents || soupTrigger->hasContents || RM::soup->hasBroth)
        drawstring->SetState(DrawstringState::Disabled);
    else if (drawstring->GetState() == DrawstringState::Disabled)
        drawstring->SetState(DrawstringState::Idle);

    if (drawstring->IsPulled())
        OnStringActivate();
}

void SoupKitchenManager::FadeWindow() {
    Color color = _windowMat->GetColor();
    // Covers a share of the remaining gap, so the fade slows as it nears the target: at a rate of
    // 1 and frames of 0.02 seconds, it goes from 0 to 0.02 and then to 0.0396 on the way to 1.
    color.a = Lerp(color.a, windowTargetAlpha, windowAlphaChangeSpeed * Time::Delta());
    _windowMat->SetColor(color);
}

void SoupKitchenManager::OnStringActivate() {
    Log::Info("Activate drawstring!");
    // At the start of a refill neither trigger has been filled yet, so the string is still enabled
    // and this flag alone stops a second routine.
    if (!_filling)
        StartRoutine(FillSoups());
}

// The waits add up to 1.4 seconds from the pull to the opening of the spice rack. The filler is
// filled first, then dumped just before the soup trigger receives its contents, so the broth
// appears to run from one to the other.
Routine SoupKitchenManager::FillSoups() {
    _filling = true;
    Audio::Play("Wooden Toy");
    soupFillerParticles->Play();
    Audio::Play("Water Drain");
    co_await Seconds(0.2f);

    soupFillerTrigger->SetContents(true);
    co_await Seconds(0.1f);
    soupFillerParticles->Stop();
    co_await Seconds(0.6f);

    soupFillerTrigger->ResetTimer();
    soupFillerTrigger->Dump();
    Audio::Play("Water Drain");
    soupTrigger->SetContents(true);
    co_await Seconds(0.5f);

    EnableSpiceRack();
    _filling = false;
}

void SoupKitchenManager::EnableSpiceRack() {
    constexpr float DOOR_SWING = -138, DOOR_TIME = 1.29f;
    // The group's active state doubles as the record that the rack is open. Without this check
    // each refill would swing the door by another -138 degrees, as the turn is relative.
    if (spiceRackGroup->IsActiveSelf())
        return;
    Log::Info("Opening spice rack");
    spiceRackGroup->SetActive(true);
    Audio::Play("Slide");
    Tween::RotateBy(spiceRackDoor, Vec3::UP * DOOR_SWING, DOOR_TIME).Eased(EaseType::EaseInQuad);
}

void SoupKitchenManager::SetStovetopLoop(bool on) {
    constexpr float VOLUME = 0.7f, DELAY = 2;
    // A loop that is already held is played again; only without one is a new sound started, with
    // its volume and delay.
    if (!on)
        _stoveLoop.Stop();
    else if (_stoveLoop)
        _stoveLoop.Play();
    else
        _stoveLoop = Audio::Play("Stovetop Loop", VOLUME, DELAY);
}

void SoupKitchenManager::SpawnCockroach() {
    constexpr Vector2 DELAY{0.1f, 1.5f};
    // The limit is checked after the delay, not here, because several calls may be waiting at the
    // same time.
    CallAfter("SpawnCockroachNow", Random::Range(DELAY));
}

void SoupKitchenManager::SpawnCockroachNow() {
    constexpr float FIRST_SCALE = 0.05f, GROW_TIME = 0.45f;
    // Has to come before the count, or cockroaches that are gone would still take up places.
    PruneCockroaches();
    if (std::ssize(_liveCockroaches) >= maxLiveCockroaches) {
        Log::Info("Tried to create new cockroach but there were too many alive");
        return;
    }
    // An empty list has no valid index to draw, so this must be ruled out before the random
    // choice.
    if (cockroachSpawnPositions.empty() || !cockroachPrefab) {
        Log::Warning("{} has no cockroach or nowhere to put one", Owner().Name());
        return;
    }
    const int place = Random::RangeInt(0, static_cast<int>(cockroachSpawnPositions.size()));
    const Ref<SceneObject> spawnPosition = cockroachSpawnPositions[place];
    if (!spawnPosition) {
        Log::Warning("{}: cockroach spawn position {} is missing", Owner().Name(), place);
        return;
    }
    SceneObject& cockroach = World::Instantiate(cockroachPrefab, spawnPosition->Position(), Quaternion());
    VrinEasing::EaseLocalScaleFrom(cockroach, Vector3(FIRST_SCALE), GROW_TIME, EaseType::EaseOutBack);
    _liveCockroaches.push_back(cockroach);
    Log::Info("Spawned cockroach: {}. List is now {}", cockroach.Name(), _liveCockroaches.size());
}

void SoupKitchenManager::PruneCockroaches() {
    // The list is taken out whole and rebuilt from the survivors, which avoids erasing while
    // looping. Of ten entries, with one already gone and two at a height of -7, seven go back, and
    // there is room for three more.
    const std::vector<Ref<SceneObject>> counted = std::exchange(_liveCockroaches, {});
    for (std::size_t i = 0; i < counted.size(); ++i) {
        const Ref<SceneObject>& cockroach = counted[i];
        if (!cockroach)
            continue;
        Log::Info("Iterating through cockroach list: {}. Current Roach = '{}", i, cockroach->Name());
        if (cockroach->Position().y < MINIMUM_COCKROACH_Y)
            cockroach->Destroy();
        else
            _liveCockroaches.push_back(cockroach);
    }
}
