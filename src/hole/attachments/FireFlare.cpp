/*
 * Plays a timed flare: `OnFlare` resets the timer, and `OnUpdate` then shapes the column and
 * ignites what is above until `flareTime` has passed.
 */
#include "hole/attachments/FireFlare.h"

#include "core/RM.h"
#include "core/services/NuvRumbleManager.h"
#include "hole/HoleScale.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"
#include "presentation/sound/MusicManager.h"

REGISTER_COMPONENT(FireFlare, FIELDS(flare, flareHeightCurve, baseY, maxY, flareRaycastMask, flareTime),
                   OPERATIONS(OnFlare));

namespace {

constexpr float FIRST_SPIN = 4; ///< Degrees a frame. It slows to a stop.
constexpr float REACH = 10;

} // namespace

void FireFlare::OnStart() {
    _startScale = flare->LocalScale();
}

void FireFlare::OnFlare() {
    // A call during a flare starts it over from the bottom of the curve.
    _flareTimer = 0;
    _flaring = true;
    Audio::Play("Flare");
    RM::musicManager->StartMusic();
    RM::nuvRumbleManager->RumbleStartPriority(0.2f);
}

void FireFlare::OnUpdate() {
    // Runs before the timer is checked, so the column vanishes in the frame after the flare ends.
    flare->SetActive(_flaring);
    if (!_flaring)
        return;
    // Shaped before the timer advances, so the first frame shows progress 0.
    Shape(_flareTimer / flareTime);
    _flareTimer += Time::Delta();
    if (_flareTimer >= flareTime) {
        _flaring = false;
        RM::nuvRumbleManager->RumbleStopPriority();
    }
    IgniteWhatIsAbove();
}

void FireFlare::Shape(float progress) {
    const float height = flareHeightCurve.Evaluate(progress);
    const float width = _startScale.x * RM::holeScale->GetScale();
    flare->RotateLocal(Euler(0, (1 - progress) * FIRST_SPIN, 0));
    // The hole's scale widens the column but does not heighten it.
    flare->SetLocalScale({width, height * _startScale.y, width});
    flare->SetPosition(WithY(RM::holePos, Lerp(baseY, maxY, height)));
}

void FireFlare::IgniteWhatIsAbove() const {
    // The ray starts one unit below the hole, so its reach of 10 ends nine units above. It is cast
    // in each frame of the flare, so one object may get the message many times.
    const auto hit = Physics::Raycast({RM::holePos + Vec3::DOWN, Vec3::UP}, REACH, flareRaycastMask);
    if (!hit)
        return;
    // A thing's branches and crown are colliders of its body, and alight with it.
    const Ref<Rigidbody> body = hit->collider->AttachedBody();
    (body ? body->Owner() : hit->collider->Owner()).Send("OnFlareHit");
}
