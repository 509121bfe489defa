/*
 * Turns the movement of one link into sound. Each physics step compares the link's heading with
 * the average of its recent ones and eases the loop's volume towards the result, while a contact
 * plays a separate cue; both fade with depth. OnStart must fill the heading history first, because
 * the step divides by its size and writes to its front.
 */
#include "hole/attachments/HoleSnakeRattle.h"

#include "platform/audio/Audio.h"
#include "platform/physics/Contact.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"

#include <numeric>

REGISTER_COMPONENT(HoleSnakeRattle,
                   FIELDS(playsLoop, loopName, loopMagnitude, loopVolumeEase, baseSFXVolume, numLastVelocities),
                   OPERATIONS(Mute));

namespace {

constexpr float LOUDEST_HIT_SPEED = 20;
constexpr float QUIETEST_HIT = 0.1f;

} // namespace

void HoleSnakeRattle::OnStart() {
    if (playsLoop)
        _loop = Audio::Play(loopName, 0.01f);
    _lastDirections.assign(static_cast<std::size_t>(std::max(numLastVelocities, 1)), Vec3::ZERO);
}

void HoleSnakeRattle::Mute(bool on) {
    _mute = on;
    if (on)
        _loop.SetVolume(0);
}

float HoleSnakeRattle::HeightVolume() const {
    // At a height of -2 this gives 0.5.
    return InverseLerp(-5, 1, Owner().Position().y);
}

void HoleSnakeRattle::OnPhysicsStep() {
    if (_mute) {
        _loop.SetVolume(0);
        return;
    }
    const Vector3 velocity = Get<Rigidbody>()->Velocity();
    const Vector3 usualDirection = std::accumulate(_lastDirections.begin(), _lastDirections.end(), Vec3::ZERO) /
                                   static_cast<float>(_lastDirections.size());
    // Flying straight on gives 0, a right-angle turn 1 and a full reversal 2.
    const float swerve = 1 - Dot(Normalized(velocity), usualDirection);
    const float goal = swerve * InverseLerp(0, loopMagnitude, Length(velocity));
    _loop.SetVolume(HeightVolume() * Lerp(_loop.Volume(), goal, loopVolumeEase * Time::STEP));

    // Comes after the swerve is measured, or the present heading would count towards its own
    // average.
    std::shift_right(_lastDirections.begin(), _lastDirections.end(), 1);
    _lastDirections.front() = Normalized(velocity);
}

void HoleSnakeRattle::OnContactEnter(const Contact& contact) {
    const float volume =
        HeightVolume() * baseSFXVolume * InverseLerp(0, LOUDEST_HIT_SPEED, Length(contact.relativeVelocity));
    // At full height and the default volume, a hit at speed 4 gives 0.15 and plays; one at speed 2
    // gives 0.075 and does not.
    if (!_mute && volume > QUIETEST_HIT && contact.points.front().point.y > -1)
        Audio::Play("Snake Rattle", volume);
}
