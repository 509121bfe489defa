/*
 * Each `AddWet` does one step of a sequence: it raises the plant until it reaches its authored
 * height, then enlarges the fruit, then lets each one fall. The start records the authored height
 * and fruit size as goals before overwriting both.
 */
#include "props/water/GrowingPlant.h"

#include "core/util/Extensions.h"
#include "hole/FallState.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(GrowingPlant, FIELDS(fruits, fruitGrowFactor, plant, plantStartY, plantGrowSpeed),
                   OPERATIONS(AddWet));

void GrowingPlant::OnStart() {
    plantOrigY = plant->Position().y;
    Extensions::SetPositionY(plant, plantStartY);
    if (!fruits.empty())
        maxFruitScale = fruits.front()->LocalScale().x;
    // Comes after the first fruit's size is read, since that one x scale is the ripe size for all
    // of them.
    for (const Ref<SceneObject> fruit : fruits)
        fruit->SetLocalScale(Vec3::ZERO);
}

void GrowingPlant::AddWet() {
    const float height = plant->Position().y;
    if (height < plantOrigY && !Approximately(height, plantOrigY)) {
        plant->Translate(Vec3::UP * plantGrowSpeed);
        return;
    }
    // Only when it has overshot: moving it would carry along the fruit that has dropped.
    if (!Approximately(height, plantOrigY))
        Extensions::SetPositionY(plant, plantOrigY);
    for (const Ref<SceneObject> fruit : fruits)
        if (fruit)
            Ripen(*fruit);
}

void GrowingPlant::Ripen(SceneObject& fruit) const {
    const Vector3 scale = fruit.LocalScale();
    Log::Info("Magnitude: {}", Length(scale));
    // The factor is added, not multiplied, so growth can begin from zero. With a ripe size of 3
    // and a factor of 1.1, three calls give 1.1, 2.2 and 3.3, and the fourth drops the fruit.
    // Later calls find the body no longer kinematic and do nothing.
    if (scale.x < maxFruitScale) {
        fruit.SetLocalScale(scale + fruitGrowFactor);
    } else if (std::exchange(fruit.Get<Rigidbody>()->isKinematic, false)) {
        Log::Info("Dropping fruit");
        Audio::Play("Pop");
        // A planter that the hole can take would otherwise carry it along, wherever it rolls.
        if (const Ref<FallState> fallState = fruit.Get<FallState>())
            fallState->ComeLoose();
    }
}
