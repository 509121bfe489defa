#pragma once

#include "platform/audio/CueName.h"
#include "platform/scene/Component.h"

#include <string>
#include <vector>

/// A creature's appetite: it eats what it touches and likes.
class Eat final : public Component {
public:
    std::vector<std::string> likesTags;
    bool scaleUpOnEat = false;
    float scaleAmount = 0;
    float massAddAmount = 0.35f;
    CueName eatSound;
    bool moveCameraOnEat = false;
    int moveCameraOnEatNumber = 0; ///< Meals until `onEatCompleteEvent`.
    EventList onEatCompleteEvent;
    int addExtraMassOnEatNumber = 999999;
    float extraMass = 1;

    void TryToEat(SceneObject& other);
};
