#pragma once

#include "platform/scene/Component.h"

/// Keeps its children's shown buttons in a row or a column, so that they close up when one is hidden.
class NuvLayoutGroup final : public Component {
public:
    enum class LayoutType {
        Vertical,
        VerticalDistribute,
        Bottom,
        Top,
        Horizontal,
        HorizontalDistribute,
        Left,
        Right,
        Grid, ///< Leaves the children where they are.
    };

    LayoutType layout = LayoutType::Vertical;
    Vector2 area{1, 1};        ///< World units, centred on the group.
    Vector2 elementSize{1, 1}; ///< World units.

private:
    void OnUpdate() override;
    void UpdateElements();
    /// From the centre, in reading order: rightwards in a row, downwards in a column.
    float OffsetOf(int index, float length, float slot) const;

    std::vector<Ref<SceneObject>> elements;
};
