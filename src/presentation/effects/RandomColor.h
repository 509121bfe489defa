#pragma once

#include "platform/content/Asset.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"

#include <vector>

class Renderer;

/// Colours to choose from.
class RandomColorSet final : public Asset {
public:
    std::vector<Color> colors;

    /// Any one of them. An empty set is an error, and gives white.
    Color GetColor() const;
};

/// Tints its object at random when it starts.
class RandomColor final : public Component {
public:
    Ref<RandomColorSet> colorSet; ///< Without one, any colour at all.
    Ref<Renderer> _renderer;      ///< By default, this object's.

    void AssignRandomColor();

private:
    void OnStart() override { AssignRandomColor(); }
};
