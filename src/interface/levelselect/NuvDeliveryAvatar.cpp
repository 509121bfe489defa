/*
 * Shows a delivery on a map as its model or its hole, and plays the change from one to the other.
 * `SetState` switches the two at once, while `PlayVictoryAnimation` starts a routine that may
 * celebrate and wait before it opens the hole. Both work on the same `hole`, so a
 * `SetState(State::Normal)` during the wait is overridden when the routine goes on.
 */
#include "interface/levelselect/NuvDeliveryAvatar.h"

#include "core/debug/DebugControls.h"
#include "core/deliveries/NuvDelivery.h"
#include "core/motion/VrinEasing.h"
#include "platform/animation/Animation.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"

REGISTER_COMPONENT(NuvDeliveryAvatar, FIELDS(delivery, modelHolder, model, hole, type, cursorPosOffset),
                   OPERATIONS(SetState, PlayVictoryAnimation));

namespace {

constexpr float CELEBRATION_TIME = 2.65f;
constexpr float HOLE_GROW_TIME = 0.6f;

struct Effect {
    const char* objectName;
    float height; ///< Above the model's holder.
};

constexpr Effect EFFECTS[] = {
    {"AvatarDirtParticles", 0.5f},         {"AvatarStompParticles", 2},
    {"AvatarFireworksLaunchParticles", 0}, {"AvatarFireworksLaunchBaseParticles", 0.5f},
    {"AvatarFireworksParticles", 15},      {"AvatarFireworksExplosionParticles", 15},
};

} // namespace

void NuvDeliveryAvatar::SetState(State newState) {
    _currentState = newState;
    model->SetActive(newState == State::Normal);
    hole->SetActive(newState == State::Completed);
}

Vector3 NuvDeliveryAvatar::GetMapCursorPosition() const {
    return model->Position() + cursorPosOffset;
}

void NuvDeliveryAvatar::OnUpdate() {
    if (DebugControls::Key(KeyCode::V))
        PlayVictoryAnimation();
}

void NuvDeliveryAvatar::PlayVictoryAnimation() {
    StartRoutine(VictoryAnimation());
}

Routine NuvDeliveryAvatar::VictoryAnimation() {
    // A `FrittleShop` skips the celebration: its holder goes at once and the hole opens on the
    // next frame.
    if (type == DeliveryType::FrittleShop)
        modelHolder->SetActive(false);
    co_await NextFrame();
    if (type == DeliveryType::Level) {
        Celebrate();
        co_await Seconds(CELEBRATION_TIME);
    }
    hole->SetActive(true);
    // Keeps its full height and starts with no width in x and z, so the hole spreads outwards.
    VrinEasing::EaseLocalScaleFrom(hole, {0, hole->LocalScale().y, 0}, HOLE_GROW_TIME, EaseType::EaseOutElastic);
}

void NuvDeliveryAvatar::Celebrate() {
    // Reuses the component of an earlier celebration, so a replay does not add a second one.
    Animation& animation = modelHolder->GetOrAdd<Animation>();
    animation.AddClip("AvatarVictory", "victory");
    animation.Play("victory");

    for (const auto& [objectName, height] : EFFECTS) {
        if (const Ref<SceneObject> effect = World::Find(objectName)) {
            // With the holder at height 2, an effect with a height of 15 plays at 17.
            effect->SetPosition(modelHolder->Position() + Vec3::UP * height);
            effect->Get<ParticleSystem>()->Play();
        }
    }
}
