#pragma once

#include "creatures/movers/Chaser.h"

#include <string>

/// Fetches food: it heads for the closest source, and once it has touched one, for the closest dump.
class StarChildChase final : public Chaser {
public:
    bool hasFood = false;
    std::string foodSource, foodDump; ///< Tags.

private:
    void OnPhysicsStep() override { SlideToTarget(); }
    void OnContactEnter(const Contact& contact) override;

    Ref<SceneObject> ChooseTarget() const override;
};
