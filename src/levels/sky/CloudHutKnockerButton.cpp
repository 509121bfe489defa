/*
 * A knock pushes the bell and, until the platform has been raised, books RaisePlatform by name;
 * that starts both moves and books Complete to fade out the elevator sound.
 */
#include "levels/sky/CloudHutKnockerButton.h"

#include "platform/animation/Tween.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(CloudHutKnockerButton, BASE(Button), FIELDS(bell, platform, platformToLower, raiseTime, raised),
                   OPERATIONS(RaisePlatform, Complete));

namespace {

constexpr float BELL_PUSH = 80;

} // namespace

void CloudHutKnockerButton::Do() {
    Log::Info("ringing bell");
    bell->AddForce(Vec3::FORWARD * BELL_PUSH);
    Audio::Play("Bell Ring");
    if (!raised)
        CallAfter("RaisePlatform", RAISE_AFTER);
}

void CloudHutKnockerButton::RaisePlatform() {
    // Several knocks within the first second each book a call, and without this check the later
    // ones would move the platforms again.
    if (raised)
        return;
    Audio::Play("Elevator");
    Tween::MoveBy(platformToLower, {0, -RAISE, 0}, raiseTime / 3).Eased(EaseType::EaseInQuad);
    Tween::MoveBy(platform, {0, RAISE, 0}, raiseTime).Eased(EaseType::EaseInOutQuad);
    // With a raise time of 3 the fade starts after 1.75 seconds and ends as the platform arrives.
    CallAfter("Complete", std::max(0.0f, raiseTime - ELEVATOR_FADE));
    raised = true;
}

void CloudHutKnockerButton::Complete() {
    Audio::Stop("Elevator", ELEVATOR_FADE);
}
