/*
 * Throws a copy of the item at each press while stock remains, squashes the button and kicks the
 * parent backwards. ThrowItem spawns the copy with its collider off, so that it does not strike
 * the launcher on its way out, and turns the collider on half a second later.
 */
#include "props/launchers/ButtonLauncher.h"

#include "platform/animation/Tween.h"
#include "platform/math/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"

REGISTER_COMPONENT(ButtonLauncher, BASE(Button), FIELDS(item, capacity, launchPosition, forceMult, button, parent),
                   OPERATIONS(ScaleButton));

namespace {
constexpr float SPENT_HEIGHT = 0.5f;
constexpr float PUNCH = 0.75f; ///< Both the depth and the seconds of the squash, for a button of scale 1.
constexpr float PUNCH_DELAY = 0.001f;
constexpr float RECOIL = 3.25f;
constexpr float SECONDS_TO_CLEAR_BARREL = 0.5f;
} // namespace

void ButtonLauncher::OnCreate() {
    remaining = capacity;
    if (button)
        origYScale = button->LocalScale().y;
}

void ButtonLauncher::Do() {
    if (remaining <= 0) {
        // The last launch leaves the button at full height: with a capacity of 3, it is the fourth
        // press that sinks it.
        SetButtonHeight(SPENT_HEIGHT);
        return;
    }
    --remaining;
    SetButtonHeight(1);
    CallAfter("ScaleButton", PUNCH_DELAY);
    if (const Ref<Rigidbody> body = parent ? parent->Get<Rigidbody>() : nullptr)
        body->AddForce(parent->Forward() * -RECOIL, ForceMode::Impulse);
    StartRoutine(ThrowItem());
}

void ButtonLauncher::SetButtonHeight(float share) const {
    if (!button)
        return;
    // A tween still running would write its own scale over the one set here.
    Tween::StopAll(button);
    // Worked out from the height stored at creation, so repeated presses do not add up.
    button->SetLocalScale(WithY(button->LocalScale(), origYScale * share));
}

void ButtonLauncher::ScaleButton() {
    // For an origYScale of 0.4, the squash is 0.3 deep and lasts 0.3 seconds.
    if (button)
        Tween::PunchScale(button, Vec3::DOWN * (PUNCH * origYScale), PUNCH * origYScale).Named("button");
}

Routine ButtonLauncher::ThrowItem() {
    SceneObject& copy = World::Instantiate(item, launchPosition->Position(), Random::Rotation());
    if (const Ref<Rigidbody> body = copy.Get<Rigidbody>())
        body->AddForce(launchPosition->Up() * forceMult, ForceMode::VelocityChange);

    const Ref<Collider> collider = copy.Get<Collider>();
    if (!collider)
        co_return;
    collider->SetEnabled(false);
    co_await Seconds(SECONDS_TO_CLEAR_BARREL);
    // The item may have been destroyed during the wait.
    if (collider)
        collider->SetEnabled(true);
}
