/*
 * Things that enter the trigger are switched off and listed in `contents`. The frame update turns
 * their number into a colour and, once there are enough or the camera rests on the chosen shot,
 * into a strike. Strike raises the speed and height of the bob, starts the effects, has
 * CreatePuddle hand out the list and then empties it. The bob decays from frame to frame, and its
 * height decides when the lightning ends.
 */
#include "levels/sky/Raincloud.h"

#include "core/RM.h"
#include "core/debug/DebugControls.h"
#include "core/util/Extensions.h"
#include "core/util/Utils.h"
#include "hole/FallState.h"
#include "platform/audio/Audio.h"
#include "platform/math/Random.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/sound/MusicManager.h"
#include "props/water/WaterVolume.h"

REGISTER_COMPONENT(Raincloud,
                   FIELDS(amplitudeY, omegaY, shakeOmega, shakeAmplitude, waterParticles, lightning, groundMask, puddle,
                          saturatedColor, contentsBeforeRain, goAwayOnCamera, offset),
                   OPERATIONS(Strike, CreatePuddle));

namespace {

constexpr float OMEGA_DECAY = 100, AMPLITUDE_DECAY = 1; ///< Per second.

} // namespace

void Raincloud::OnCreate() {
    contents.clear();
    cloudTransform = Owner().Child(0);
    _cloudMaterial = cloudTransform->Get<Renderer>()->GetMaterial();
    startColor = _cloudMaterial->GetColor();
    originalY = Owner().Position().y;
    currentOmega = omegaY;
    currentAmplitude = amplitudeY;
    lightning->SetActive(false);
}

void Raincloud::OnTriggerEnter(Collider& other) {
    const Ref<Rigidbody> body = other.AttachedBody();
    SceneObject& thing = body ? body->Owner() : other.Owner();
    Log::Info("DUDE!: {}", thing.Name());
    if (!thing.Get<FallState>())
        return; // Switched off, its other colliders report nothing more.
    // Stopped now, so that the thing does not carry the speed of its throw into the moment it is
    // switched on again.
    if (body) {
        body->SetVelocity(Vec3::ZERO);
        body->SetAngularVelocity(Vec3::ZERO);
    }
    contents.push_back(thing);
    thing.SetActive(false);
}

void Raincloud::OnUpdate() {
    if (DebugControls::Key(KeyCode::S))
        Strike();
    // One thing out of two gives 0.5. The mix starts from the original colour each time, so the
    // cloud pales again once a strike has emptied the list. A limit of zero must not reach the
    // division.
    const float fullness = contentsBeforeRain > 0 ? static_cast<float>(contents.size()) / contentsBeforeRain : 1;
    _cloudMaterial->SetColor(Lerp(startColor, saturatedColor, fullness));
    Bob();
    Settle();
    Flicker();
    if (static_cast<int>(contents.size()) >= contentsBeforeRain)
        Strike();
    // Waits until the camera has stopped moving, and `goneAway` keeps this from happening twice.
    if (!goneAway && goAwayOnCamera > 0 && RM::cameraManager->GetIndex() == goAwayOnCamera &&
        !RM::cameraManager->GetMoving())
        GoAway();
}

void Raincloud::Bob() {
    index += Time::Delta();
    // Leaving has to bypass the sine, which sets the height from `originalY` and would undo the
    // climb on each frame.
    if (goneAway)
        Owner().Translate(Owner().Up() * (LEAVE_SPEED * Time::Delta()));
    else
        Extensions::SetPositionY(Owner(), originalY + currentAmplitude * std::sin(index * currentOmega));
}

void Raincloud::Settle() {
    if (currentOmega > omegaY)
        currentOmega -= OMEGA_DECAY * Time::Delta();
    // The height alone ends the rain: falling from 0.5 to 0.25 at 1 per second takes about a
    // quarter of a second, while the speed needs about 0.7 seconds to get from 70 to 1.
    if (currentAmplitude > amplitudeY)
        currentAmplitude -= AMPLITUDE_DECAY * Time::Delta();
    else
        raining = false;
}

void Raincloud::Flicker() const {
    // When the rain ends the lightning is still active, which allows one more pass to switch it
    // and its bolts off; after that, idle frames return here.
    if (!raining && !lightning->IsActiveSelf())
        return;
    lightning->SetActive(raining);
    const std::vector<Ref<Renderer>> bolts = lightning->GetAllInChildren<Renderer>(Search::All);
    if (raining)
        lightning->SetLocalEulerAngles({0, Random::Range(0, 360), 0});
    for (const Ref<Renderer> bolt : bolts)
        bolt->SetEnabled(raining && Utils::GetRandomBool());
}

void Raincloud::GoAway() {
    Log::Info("YOOO");
    goneAway = true;
    Strike();
    if (const Ref<Collider> collider = Get<Collider>())
        collider->SetEnabled(false);
}

void Raincloud::Strike() {
    RM::musicManager->StartMusic();
    waterParticles->Play();
    currentOmega = shakeOmega;
    currentAmplitude = shakeAmplitude;
    raining = true;
    Audio::Play("Thunder");
    Audio::Play("Water Blast");
    CreatePuddle();
    // Emptied only after the puddles have taken their things. Left full, the list would set off
    // another strike on the next frame.
    contents.clear();
}

void Raincloud::CreatePuddle() {
    // One ray serves the whole list, so the puddles share the height of the point below the cloud
    // and differ only sideways. Trigger volumes do not count as ground.
    const std::optional<RayHit> ground =
        Physics::Raycast({Owner().Position(), Vec3::DOWN}, RAY_LENGTH, groundMask, Triggers::Ignore);
    if (ground)
        Log::Info("hit ground!");
    else
        Log::Warning("The rain cloud {} finds no ground below, and drops what it holds", Owner().Name());
    for (const Ref<SceneObject> thing : contents) {
        if (!thing) {
            Log::Warning("Something that the rain cloud {} held is gone", Owner().Name());
            continue;
        }
        if (!ground) {
            Drop(*thing, Scattered(Owner().Position() + Vec3::DOWN * RAY_LENGTH));
            continue;
        }
        // The thing stays switched off and passes to the pool's water volume; if the pool has
        // none, it is switched on at the pool's position instead.
        SceneObject& pool = World::Instantiate(puddle, Scattered(ground->point), Quaternion());
        if (const Ref<WaterVolume> water = pool.GetInChildren<WaterVolume>())
            water->itemToSpawn = thing;
        else
            Drop(*thing, pool.Position());
    }
}

Vector3 Raincloud::Scattered(Vector3 point) const {
    return point + Vector3(Random::Range(-offset, offset), 0, Random::Range(-offset, offset));
}

void Raincloud::Drop(SceneObject& thing, Vector3 at) const {
    thing.SetPosition(at);
    thing.SetActive(true);
}
