#pragma once

#include "creatures/Likes.h"
#include "platform/audio/CueName.h"
#include "platform/scene/Component.h"

/// A creature's appetite: it eats what it touches and likes.
class Eat final : public Component {
public:
    Likes likesTags;
    bool scaleUpOnEat = false;
    float scaleAmount = 0;       ///< Added to each axis at every meal.
    float massAddAmount = 0.35f; ///< Added to its body's mass at each meal.
    CueName eatSound;
    bool moveCameraOnEat = false;
    int moveCameraOnEatNumber = 0; ///< Meals until `onEatCompleteEvent`.
    EventList onEatCompleteEvent;
    int addExtraMassOnEatNumber = 999999; ///< Meals until it gains `extraMass`, once.
    float extraMass = 1;                  ///< Added to its body's `mass`.

    void TryToEat(SceneObject& other);
    void ScaleUp();
    Routine Destroy(Ref<SceneObject> object, float delay);

private:
    void OnContactEnter(const Contact& contact) override;

    void CountMeal();
    void OnDestroyOther(SceneObject& other);
};
