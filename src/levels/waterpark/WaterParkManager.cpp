/*
 * Plays the level's ending as one long routine. Explode admits a single run and makes the
 * immediate changes; the routine then flings the wheel at the castle, bursts it, thins the drag on
 * its chunks, sends up the fireworks, moves the camera on and lets the flume go. Each stage is
 * awaited before the next, so the order of the calls is the timeline. The stages share the wheel,
 * the hit position and the list of chunks, which OnStart has to fill before the burst.
 */
#include "levels/waterpark/WaterParkManager.h"

#include "core/Layer.h"
#include "core/RM.h"
#include "core/services/NuvRumbleManager.h"
#include "core/util/Extensions.h"
#include "hole/FallState.h"
#include "hole/HoleContents.h"
#include "hole/HoleScale.h"
#include "hole/launch/AbilitiesManager.h"
#include "interface/effects/NuvOverlayManager.h"
#include "platform/animation/Tween.h"
#include "platform/audio/Audio.h"
#include "platform/math/Random.h"
#include "platform/physics/FracturedObject.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/joints/HingeJoint.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/cutscenes/GameCutscene.h"
#include "presentation/sound/MusicManager.h"
#include "props/launchers/LauncherUnique.h"
#include "props/water/WaterVolume.h"
#include "props/water/WaterWheelBehavior.h"

REGISTER_RECORD(ParkFirework, FIELDS(fireworkPrefab, fireworkLaunchPosition));
REGISTER_RECORD(CastlePiece, FIELDS(piece, launchForce));
REGISTER_COMPONENT(WaterParkManager,
                   FIELDS(ferrisWheel, ferrisWheelCars, _waterParkState, castleHitPoint, ferrisWheelBounceVector,
                          postFireworksDelay, fracturedObjects, castleFireworks, castlePieces, castleCutscene,
                          logFlumeMountain, logFlumeWaterWheel, _explosionForce, _explosionUpForce, _maxExplosionDrag,
                          _maxExplosionDragTime, policeLauncher, hideOnExplode),
                   OPERATIONS(Explode, SetChunkDrag, SetChunkCollision, SetState));

namespace {

constexpr float WINDUP_TIME = 1.38f; ///< From the break to the wheel's flight, as the cue creaks.
constexpr float FLY_TIME = 0.25f;    ///< Of the wheel to the castle.
constexpr float IMPACT_PAUSE = 0.3f, POLICE_PAUSE = 0.2f;
constexpr Vector2 FIREWORK_GAP{0.1f, 0.3f}; ///< Seconds.
constexpr float BOUNCE_SPIN = 15;           ///< Radians a second about the wheel's own x.
constexpr float STRIKE_SHAKE = 20;
constexpr float PARTING_TIME = 0.2f; ///< The chunks pass through each other for this long.
constexpr float HOLE_GROWTH = 9;     ///< Growth steps.
constexpr float RUMBLE = 0.2f;
constexpr float LINES_IN = 0.3f, LINES_OUT = 0.75f;

// The overlay manager runs the fade itself, so the caller goes on at once and does not wait for
// it.
void EaseActionLines(float amount, float seconds) {
    NuvOverlayManager& overlays = *RM::nuvOverlayManager;
    overlays.StartRoutine(overlays.SetOverlayProperty(NuvOverlayManager::OverlayType::ActionLines, amount, seconds,
                                                      EaseType::EaseOutExpo));
}

} // namespace

void WaterParkManager::OnStart() {
    // Later loops use the entries of both lists without a null test, so missing ones have to go
    // first.
    Extensions::DropMissing(*this, ferrisWheelCars, "ferris wheel cars");
    Extensions::DropMissing(*this, fracturedObjects, "castle parts");
    std::erase_if(castleFireworks, [&](const ParkFirework& firework) {
        if (firework.fireworkPrefab && firework.fireworkLaunchPosition)
            return false;
        Log::Error("{}: a castle firework lacks its template or its launch point", Owner().Path());
        return true;
    });
    if (!castleHitPoint)
        Log::Error("{}: without a hit point, the wheel strikes the castle where it stands", Owner().Path());
    ferrisWheel->OnInitialBlast.Subscribe(*this, [this] { OnFerrisWheelInitialBlast(); });
    ferrisWheel->OnWheelRotationComplete.Subscribe(*this, [this] { OnFerrisWheelComplete(); });
    // The chunks of all the castle's parts go into one flat list, so that drag and layer can be
    // set in a single pass.
    for (const Ref<FracturedObject> castle : fracturedObjects)
        std::ranges::copy(castle->Chunks(), std::back_inserter(_fracturedChunks));
}

void WaterParkManager::Explode() {
    // The castle falls once: after the routine has run, a second blast would move the camera past the level's end.
    if (_explodeRoutine || _waterParkState >= WaterParkState::Explosion) {
        Log::Warning("Tried to explode twice");
        return;
    }
    // The handle bars a second call while the routine runs. The routine clears it near its end,
    // only after setting `Destroyed`, and from then on the guard above rests on the state.
    _explodeRoutine = StartRoutine(ExplodeRoutine());
    RM::abilitiesManager->SetLaunch(false, {}, false);
    RM::abilitiesManager->SetLaunchForceLocked(true);
    RM::holeScale->ChangeScale(HoleScale::ScaleAction::up, HOLE_GROWTH);
    for (const Ref<SceneObject> object : hideOnExplode)
        if (object)
            object->SetActive(false);
}

Routine WaterParkManager::ExplodeRoutine() {
    if (castleCutscene)
        castleCutscene->OnPlay();
    SetState(WaterParkState::Explosion);
    Audio::Play("Ferris Wheel Break");
    // Rumbles through the whole wind-up, until FlingWheel stops it just before the flight.
    RM::nuvRumbleManager->RumbleStartPriority(RUMBLE);
    co_await Seconds(WINDUP_TIME);

    co_await FlingWheel();
    RM::cameraManager->Shake();
    RM::nuvRumbleManager->Rumble_ImpactSmall();
    co_await Seconds(IMPACT_PAUSE);

    BurstCastle(*ferrisWheel->wheel->Get<Rigidbody>());
    // Awaited, so the launcher and the fireworks wait for the whole of `_maxExplosionDragTime`.
    co_await FadeChunkDrag();

    if (policeLauncher)
        policeLauncher->LaunchUnique();
    RM::cameraManager->Shake();
    co_await Seconds(POLICE_PAUSE);

    co_await SendUpFireworks();
    co_await Seconds(postFireworksDelay);

    if (castleCutscene)
        castleCutscene->OnStop();
    RM::cameraManager->NextCamera();
    EaseActionLines(0, LINES_OUT);
    co_await NextFrame();

    SetState(WaterParkState::Destroyed);
    _explodeRoutine = {};
    LetFlumeGo();
    co_await NextFrame();
    // Done a frame after LetFlumeGo has stopped the pools from filling the hole. In the other
    // order, a pool that the hole still touched could fill it again.
    RM::holeContents->SetWater(false);
}

Routine WaterParkManager::FlingWheel() {
    EaseActionLines(1, LINES_IN);
    SceneObject& wheel = *ferrisWheel->wheel;
    const Ref<Rigidbody> body = wheel.Get<Rigidbody>();
    ferrisWheel->BreakJoint();
    // The tween below sets the position itself. As a kinematic body without its joint, the wheel
    // is not pulled off that path by gravity or the solver.
    body->isKinematic = true;
    if (const Ref<FallState> fallState = wheel.Get<FallState>())
        fallState->Freeze();
    // Taken before the cars become children, and from the wheel's own object only. Each is paired
    // with every collider of a car: 4 on the wheel and 3 cars with 2 each make 24 pairs.
    const std::vector<Ref<Collider>> wheelColliders = wheel.GetAll<Collider>();
    for (const Ref<SceneObject> car : ferrisWheelCars) {
        if (const Ref<HingeJoint> hinge = car->Get<HingeJoint>())
            hinge->DestroyComponent();
        // A gondola hangs inside the wheel's rim. Without its hinge the two would meet, and the solver would shove the
        // wheel out of the kinematic gondolas that it carries every step, so that it crept away across the park.
        for (const Ref<Collider> carCollider : car->GetAllInChildren<Collider>())
            for (const Ref<Collider> wheelCollider : wheelColliders)
                Physics::IgnoreCollision(*carCollider, *wheelCollider);
        if (const Ref<Rigidbody> carBody = car->Get<Rigidbody>())
            carBody->isKinematic = true;
        // As children, the cars ride along with the flight.
        car->SetParent(wheel);
    }
    RM::nuvRumbleManager->RumbleStopPriority();
    // The target is read once, as the flight begins. The easing starts slowly and is fastest at
    // the end, so the wheel strikes at full speed.
    co_await Tween::MoveTo(wheel, HitPosition(), FLY_TIME).Eased(EaseType::EaseInExpo);
}

void WaterParkManager::BurstCastle(Rigidbody& wheel) {
    RM::nuvRumbleManager->Rumble_ImpactHuge();
    Audio::Play("Rock Break");
    RM::cameraManager->ShakeDirectional(STRIKE_SHAKE, Vec3::RIGHT);
    // Physics takes the wheel back here. It has to happen before the two pushes below, which a
    // kinematic body would ignore.
    wheel.isKinematic = false;
    if (const Ref<FallState> fallState = wheel.Owner().Get<FallState>())
        fallState->freezeUntilCamera = 0;
    // The bounce is a velocity along the world's axes, while the spin that follows is about the
    // wheel's own x. Neither depends on its mass.
    wheel.AddForce(ferrisWheelBounceVector, ForceMode::VelocityChange);
    wheel.AddRelativeTorque(Vec3::RIGHT * BOUNCE_SPIN, ForceMode::VelocityChange);

    // Comes before the blast, because the chunks start packed together and would otherwise shove
    // each other aside as they set off.
    SetChunkCollision(false);
    for (const Ref<FracturedObject> castle : fracturedObjects)
        castle->Explode(_explosionForce, HitPosition(), _explosionUpForce, ForceMode::Impulse);
}

Routine WaterParkManager::FadeChunkDrag() {
    // The drag is left where the fade ends.
    for (float timer = 0; timer < _maxExplosionDragTime;) {
        // A drag of 4 that fades over 2 seconds stands at 3 after 0.5 seconds. With a time of zero
        // the loop is never entered, so nothing is divided by zero.
        SetChunkDrag(Lerp(_maxExplosionDrag, 0.0f, timer / _maxExplosionDragTime));
        co_await NextFrame();
        timer += Time::Delta();
        // False up to 0.2 seconds and true in each frame after that. The fade has to outlast
        // `PARTING_TIME` for the chunks to return to the default layer.
        SetChunkCollision(timer > PARTING_TIME);
    }
}

Routine WaterParkManager::SendUpFireworks() {
    for (const ParkFirework& firework : castleFireworks) {
        // The place comes from the launch point but the rotation from the template. The copy is
        // switched on explicitly, so the template itself may be a hidden object.
        World::Instantiate(firework.fireworkPrefab, firework.fireworkLaunchPosition->Position(),
                           firework.fireworkPrefab->Rotation())
            .SetActive(true);
        // Also waits after the last one, so five fireworks take between 0.5 and 1.5 seconds in
        // all.
        co_await Seconds(Random::Range(FIREWORK_GAP));
    }
}

void WaterParkManager::LetFlumeGo() {
    if (logFlumeMountain)
        logFlumeMountain->freezeUntilCamera = 0;
    if (logFlumeWaterWheel)
        logFlumeWaterWheel->BreakJoint();
    RM::musicManager->SetMusic(MusicTrack::ballad);
    RM::musicManager->StartMusic();
    // Pools that show up later, such as a broken machine's, stay dry too.
    for (const Ref<WaterVolume> pool : World::FindAll<WaterVolume>(Search::All))
        pool->fillHole = false;
}

Vector3 WaterParkManager::HitPosition() const {
    // Without a hit point the flight has nowhere to go but still takes its time, and the blast is
    // centred on the wheel.
    return castleHitPoint ? castleHitPoint->Position() : ferrisWheel->wheel->Position();
}

void WaterParkManager::SetChunkDrag(float drag) {
    // The list was filled at the start and is never pruned, so each entry is tested again in case
    // its chunk has gone since.
    for (const Ref<Rigidbody> chunk : _fracturedChunks)
        if (chunk)
            chunk->drag = drag;
}

// The chunks pass through each other while `col` is false, so `Layer::SelfCollision` is the layer
// that keeps them apart from one another's contacts, whatever its name suggests.
void WaterParkManager::SetChunkCollision(bool col) {
    for (const Ref<Rigidbody> chunk : _fracturedChunks)
        if (chunk)
            Extensions::SetLayer(chunk->Owner(), col ? Layer::Default : Layer::SelfCollision, true);
}

void WaterParkManager::LaunchCastlePiece(const CastlePiece& p) {
    if (const Ref<FallState> fallState = p.piece->Get<FallState>())
        fallState->freezeUntilCamera = 0;
    // Detached before the throw, so that the movement of its former parent no longer carries it.
    p.piece->SetParent({});
    const Ref<Rigidbody> body = p.piece->Get<Rigidbody>();
    body->isKinematic = false;
    // Leaves at twice `launchForce`, whatever its mass: (0, 3, 1) becomes a speed of (0, 6, 2).
    body->AddForce(p.launchForce * 2.0f, ForceMode::VelocityChange);
}
