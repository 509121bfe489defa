#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

#include <vector>

/// Records what a rope's mesh was modelled from. It does nothing in play.
class RopeCreator final : public Component {
public:
    std::vector<Ref<SceneObject>> ropeNodes;
    Color ropeColor = Color::GREY;
    float sectionLength = 4;
    float meshThickness = 0.1f;
    int segmentsPerNode = 15;
};
