/*
 * Plays a sound for a contact and for a spin that stops suddenly. Both paths turn a squared speed
 * into a strength, and `Fire` turns that into a volume and picks the cue by layer. A contact also
 * leaves its layer behind, for a stopping spin has none of its own. Each path asks its own check
 * first and resets its own timer afterwards.
 */
#include "presentation/sound/ImpactSounds.h"

#include "core/Layer.h"
#include "core/RM.h"
#include "core/level/LevelSettings.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(ImpactSounds, FIELDS(customSound, ignoreNormalImpactSounds, coolMax, collisionMax, threshold),
                   OPERATIONS(ResetTimer, ResetTimerCollision));

namespace {

constexpr float SMALL = 27;          ///< The strength of an impact at full volume.
constexpr float SPIN_STRENGTH = 8;   ///< Of a stopped spin, for each unit of its squared speed.
constexpr float DEPTH_MUFFLE = 0.2f; ///< Volume lost for each unit below the ground.

const char* CueFor(int layer) {
    // Without a game or level settings, ground sounds generic, as any other layer does.
    if ((layer == Layer::Ground || layer == Layer::Hole) && RM::game && RM::levelSettings) {
        if (RM::levelSettings->groundSounds == ImpactSounds::GroundType::Dirt)
            return "Impact Dirt";
        if (RM::levelSettings->groundSounds == ImpactSounds::GroundType::Grass)
            return "Impact Grass";
    }
    return "Impact Generic";
}

float PanAt(Vector3 position) {
    if (!RM::mainCamera)
        return 0;
    // Maps the screen's width to -1 at the left and 1 at the right: x 1440 on a screen 1920 wide
    // gives 0.5.
    return Lerp(-1, 1, RM::mainCamera->WorldToScreenPoint(position).x / static_cast<float>(Screen::Width()));
}

} // namespace

void ImpactSounds::OnUpdate() {
    _coolTimer = std::max(_coolTimer - Time::Delta(), 0.0f);
    _collisionTimer = std::max(_collisionTimer - Time::Delta(), 0.0f);
}

void ImpactSounds::OnPhysicsStep() {
    // Looked for again on each step until it is found, so a body that is added later still counts.
    if (!_body)
        _body = Get<Rigidbody>();
    const float spin = _body ? LengthSquared(_body->AngularVelocity()) : 0;
    // Both are squared speeds: a fall from 3 to 1 within one step counts as 8.
    if (CanFire() && _lastAngVel - spin > threshold) {
        Fire(_lastLayer, _lastAngVel * SPIN_STRENGTH);
        ResetTimer();
    }
    // Stored on every step, fired or not, so the drop is always measured between neighbouring
    // steps.
    _lastAngVel = spin;
}

void ImpactSounds::OnContactEnter(const Contact& contact) {
    const float strength = LengthSquared(contact.relativeVelocity);
    if (strength <= 0 || !CanFireCollision())
        return;
    _lastLayer = contact.other.Owner().Layer();
    Fire(_lastLayer, strength);
    ResetTimerCollision();
}

void ImpactSounds::Fire(int layer, float strength) {
    const Vector3 position = Owner().Position();
    // A contact at speed 3 has strength 9, and 9 / 27 is about 0.33. At a height of -1 it loses
    // 0.2 and plays at about 0.13; at -2 it is silent.
    const float volume = std::min(strength / SMALL, 1.0f) + std::min(position.y, 0.0f) * DEPTH_MUFFLE;
    if (volume <= 0)
        return;
    if (!ignoreNormalImpactSounds)
        Audio::Play(CueFor(layer), volume).SetPan(PanAt(position));
    // Played as well as the impact cue, not in its place, unless that one is ignored.
    Audio::Play(customSound, volume);
}
