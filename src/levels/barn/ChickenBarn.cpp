/*
 * Runs the barn in two phases, parted by collectedChicken. At first the door and lever swing after
 * doorOpenState. Once a chicken's body enters the trigger, they stop and EggSequenceRoutine takes
 * over: it draws the chicken in, opens the hatch and shoots pooled eggs until the launcher has
 * gone down the hole. At most one egg at a time is tracked in _catapultableEgg, and it is released
 * when it breaks or counts as lost. The egg lever does not end the shooting, but slows it and
 * shuts the hatch.
 */
#include "levels/barn/ChickenBarn.h"

#include "core/RM.h"
#include "core/level/LevelSettings.h"
#include "core/objects/GameObjectPool.h"
#include "creatures/ai/AIBehavior.h"
#include "hole/FallState.h"
#include "hole/HoleContents.h"
#include "hole/HoleScale.h"
#include "platform/animation/Tween.h"
#include "platform/audio/Audio.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/light/IndicatorLight.h"
#include "props/breakables/Crate.h"
#include "props/launchers/Launcher.h"

REGISTER_COMPONENT(ChickenBarn,
                   FIELDS(door, doorOpenState, doorOpenRot, doorClosedRot, lever, leverOpenRot, leverClosedRot,
                          doorOpenSpeed, eggLever, bottomLight, topLight, eggDoor, eggDoorParticles,
                          collectedChickenPos, tweenToPosTime, eggLauncher, eggPool, eggLaunchForceMin,
                          eggLaunchForceMax, timeBetweenEggMin, timeBetweenEggMax, numberOfEggsToSpawn,
                          maxHoleScaleForEggs),
                   OPERATIONS(SetDoor, OnEggLeverTrigger, OnEggBroken));

namespace {

constexpr Vector2 SQUEAKY_DOOR{0.3f, 0.325f}; ///< Of its quaternion's x, on the way open or shut.
constexpr float HATCH_TURN = 90;              ///< Degrees about its up, from open to shut.
constexpr float SWALLOWED_Y = -1;             ///< The launcher is down the hole below this.
constexpr float LOST_EGG_HEIGHT = 1.5f;       ///< An egg at rest above this lies on something out of the hole's reach.
constexpr float LOST_EGG_SECONDS = 20;        ///< An egg left lying this long may be where the player cannot see it.
constexpr float RESTING_SPEED = 0.1f;
constexpr float HIDE_DELAY = 2; ///< Seconds from hiding the chicken to the first egg.
constexpr float HATCH_OPEN_TIME = 0.6f, HATCH_CLOSE_DELAY = 2, HATCH_CLOSE_TIME = 0.4f; ///< Seconds.
constexpr float LEVER_TIME = 0.3f;                                                      ///< Seconds.
constexpr float TREMOR_FORCE = 4, TREMOR_INTERVAL = 0.1f, TREMOR_FADE_IN = 0.4f, TREMOR_FADE_OUT = 0.6f;

} // namespace

void ChickenBarn::OnStart() {
    topLight->SetTargetColor(0);
    bottomLight->SetTargetColor(1);
    // Shuts the hatch for the start. OpenHatch later turns it back to a local angle of 0.
    eggDoor->RotateLocal(AngleAxis(HATCH_TURN, Vec3::UP));
}

void ChickenBarn::OnUpdate() {
    if (!collectedChicken)
        SwingDoorAndLever();
}

void ChickenBarn::SwingDoorAndLever() {
    // Outside play the door heads for angle 0 and the lever for its open angle, whatever
    // doorOpenState says.
    if (!RM::levelSettings->GetIsPlaying()) {
        doorGoalRot = 0;
        leverGoalRot = leverOpenRot;
    } else {
        doorGoalRot = doorOpenState ? doorOpenRot : doorClosedRot;
        leverGoalRot = doorOpenState ? leverOpenRot : leverClosedRot;
    }
    const Quaternion doorNow = door->LocalRotation();
    // For a turn about x alone, x is the sine of half the angle, so the band lies between about 35
    // and 38 degrees. The cue is played on each frame spent inside it.
    if (doorNow.x > SQUEAKY_DOOR.x && doorNow.x < SQUEAKY_DOOR.y) {
        Audio::Play("Squeek");
        Log::Info("Door Squeek");
    }
    const Vector3 doorAngles = door->LocalEulerAngles();
    // Each frame covers a share of what is left, so the door slows as it nears its goal. Only x is
    // steered, while y and z keep their present values. The lever does the same about z at twice
    // the rate.
    door->SetLocalRotation(
        Slerp(doorNow, Euler(doorGoalRot, doorAngles.y, doorAngles.z), doorOpenSpeed * Time::Delta()));
    const Vector3 leverAngles = lever->LocalEulerAngles();
    lever->SetLocalRotation(Slerp(lever->LocalRotation(), Euler(leverAngles.x, leverAngles.y, leverGoalRot),
                                  2 * doorOpenSpeed * Time::Delta()));
}

void ChickenBarn::OnTriggerEnter(Collider& other) {
    const Ref<Rigidbody> body = other.AttachedBody();
    // The flag lets only the first chicken start the sequence, and a second run would shoot eggs
    // alongside the first. The tag is read from the rigidbody's object, so a collider on a child
    // counts too.
    if (collectedChicken || !body || !body->Owner().HasTag("chicken"))
        return;
    collectedChicken = true;
    if (const Ref<Collider> doorCollider = door->Get<Collider>())
        doorCollider->SetEnabled(false);
    Log::Info("Got Chicken in trigger!");
    StartRoutine(EggSequenceRoutine(body->Owner()));
}

Routine ChickenBarn::EggSequenceRoutine(Ref<SceneObject> chicken) {
    // With its behaviour left on, the chicken could work against the tween that carries it in.
    if (const Ref<AIBehavior> behaviour = chicken->Get<AIBehavior>())
        behaviour->SetEnabled(false);
    if (const Ref<FallState> fallState = chicken->Get<FallState>())
        fallState->Freeze(); // Kinematic alone, it would free itself.
    else if (const Ref<Rigidbody> body = chicken->Get<Rigidbody>())
        body->isKinematic = true;
    Tween::MoveTo(chicken, collectedChickenPos->Position(), tweenToPosTime).Eased(EaseType::EaseOutQuad);
    co_await EndOfFrame();
    RM::cameraManager->NextCamera();
    co_await Seconds(tweenToPosTime);
    if (chicken) // Something may have carried it off on the way in.
        chicken->SetActive(false);
    co_await Seconds(HIDE_DELAY);

    OpenHatch();
    if (!eggPool) {
        Log::Error("The barn has no egg pool, so it shoots no eggs");
        co_return;
    }
    while (!LauncherSwallowed()) {
        // While the hole is too big the barn holds its fire but looks again every frame, so the
        // eggs resume if the hole shrinks.
        if (RM::holeScale->GetScale() >= maxHoleScaleForEggs) {
            co_await NextFrame();
            continue;
        }
        if (const Ref<SceneObject> egg = NextEgg())
            ShootEgg(*egg);
        // Waits even when no egg was free, so an empty pool is asked again at the firing rate and
        // not every frame. A lever pull takes effect on the wait after this one.
        co_await Seconds(currentTimeBetweenEgg);
    }
    Log::Info("Done");
}

// Sets the fast firing rate and a count of zero. The firing loop depends on both, so this must run
// before it.
void ChickenBarn::OpenHatch() {
    eggDoorParticles->Play();
    Tween::RotateTo(eggDoor, Vec3::ZERO, HATCH_OPEN_TIME).Local().Only(TweenAxes::Y).Eased(EaseType::EaseOutQuad);
    currentTimeBetweenEgg = timeBetweenEggMin;
    _eggCount = 0;
}

bool ChickenBarn::LauncherSwallowed() const {
    return !eggLauncher || eggLauncher->Owner().Position().y <= SWALLOWED_Y;
}

// Prefers a free egg from the pool. When there is none, a lost egg that still lies about is
// hidden, handed back and asked for again. A lost egg is let go in either case, so that a later
// shot can take its place as the tracked one.
Ref<SceneObject> ChickenBarn::NextEgg() {
    const Ref<SceneObject> lost = CatapultableEggIsLost() ? std::exchange(_catapultableEgg, {}) : nullptr;
    if (const Ref<SceneObject> egg = eggPool->GetUsableObject())
        return egg;
    const bool lying = lost && lost->IsActive() && !RM::holeContents->Contains(lost);
    const Ref<PoolableGameObject> copy = lying ? lost->Get<PoolableGameObject>() : nullptr;
    if (!copy)
        return nullptr;
    lost->SetActive(false);
    copy->Reusable();
    return eggPool->GetUsableObject();
}

void ChickenBarn::ShootEgg(SceneObject& egg) {
    egg.SetActive(true);
    const Ref<FallState> fallState = egg.Get<FallState>();
    const Ref<Crate> crate = egg.Get<Crate>();
    if (!fallState || !crate) {
        Log::Error("The barn's egg {} needs a fall state and a crate", egg.Name());
        egg.SetActive(false);
        return;
    }
    // Passing numberOfEggsToSpawn does not stop the eggs, but only what they dispense. The count
    // is compared before it goes up: with a limit of 5, the seventh shot is the first one without
    // contents.
    if (_eggCount > numberOfEggsToSpawn)
        crate->dispenseContents = false;
    // An egg becomes the tracked one only at the fast rate and while no other is tracked. Since
    // the rate is recognised by its value, equal minimum and maximum times would mean that no egg
    // is tracked.
    if (Approximately(currentTimeBetweenEgg, timeBetweenEggMax) || _catapultableEgg) {
        fallState->detailObject = true;
    } else {
        fallState->detailObject = false;
        _catapultableEgg = egg;
    }
    // Only the current colours drop to 0 with each shot. The targets, which tell whether the lever
    // has been pulled, stay as they are.
    bottomLight->SetCurrentColor(0);
    topLight->SetCurrentColor(0);
    ++_eggCount;
    eggLauncher->Launch(egg, eggLaunchForceMin, eggLaunchForceMax);
    RM::cameraManager->Shake();
}

// Asked once for each shot by NextEgg, so rest is sampled at the firing rate and not every frame.
bool ChickenBarn::CatapultableEggIsLost() {
    const Ref<SceneObject> egg = _catapultableEgg;
    if (!egg)
        return false;
    // A broken one has been let go already: gone without breaking, it was swallowed during a throw.
    if (!egg->IsActive())
        return true;
    const Ref<Rigidbody> body = egg->Get<Rigidbody>();
    // An egg inside the hole is not lost, however still it lies, because the player has it.
    const bool lyingStill = body && !RM::holeContents->Contains(egg) && Length(body->Velocity()) < RESTING_SPEED;
    if (!lyingStill) {
        // Negative stands for "not at rest". Any movement seen here starts the wait over.
        _catapultableEggRestingSince = -1;
        return false;
    }
    if (_catapultableEggRestingSince < 0)
        _catapultableEggRestingSince = Time::Now();
    // Height counts at once, time only after a while: an egg low on the ground, first seen resting
    // at second 100, is lost at the first check after second 120.
    return egg->Position().y > LOST_EGG_HEIGHT || Time::Now() - _catapultableEggRestingSince > LOST_EGG_SECONDS;
}

void ChickenBarn::OnEggBroken(Ref<SceneObject> egg) {
    // Other eggs break without effect. Letting go of the tracked one allows the next shot at the
    // fast rate to replace it.
    if (!egg || egg != _catapultableEgg)
        return;
    _catapultableEgg = {};
    Log::Info("Eggs released");
}

void ChickenBarn::OnEggLeverTrigger() {
    Tween::RotateTo(eggLever, {0, 0, leverClosedRot}, LEVER_TIME)
        .Local()
        .Only(TweenAxes::Z)
        .Eased(EaseType::EaseOutBack);
    Audio::Play("Tick");
    RM::cameraManager->ShakeSequenceStart(TREMOR_FORCE, TREMOR_INTERVAL, TREMOR_FADE_IN);
    // This value also marks the slow phase for ShootEgg, so no egg shot from now on becomes the
    // tracked one.
    currentTimeBetweenEgg = timeBetweenEggMax;
    bottomLight->SetTargetColor(0);
    topLight->SetTargetColor(1);
    StartRoutine(CloseHatchRoutine());
}

Routine ChickenBarn::CloseHatchRoutine() {
    eggDoorParticles->Stop();
    co_await Seconds(HATCH_CLOSE_DELAY);
    Audio::Play("Tremor");
    // A further quarter turn from wherever it stands: from open that is shut, and from shut it is shut the other way.
    Tween::RotateBy(eggDoor, Vec3::UP * HATCH_TURN, HATCH_CLOSE_TIME).Eased(EaseType::EaseOutBounce);
    // Ends the shake that OnEggLeverTrigger began, so the ground trembles throughout the delay
    // before the hatch falls shut.
    RM::cameraManager->ShakeSequenceEnd(TREMOR_FADE_OUT);
}
