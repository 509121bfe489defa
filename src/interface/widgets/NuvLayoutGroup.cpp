/*
 * Unless the layout is Grid, each update gathers the children to place and spaces them along one
 * axis about the group's own position. The number gathered feeds the spacing, so the list has to
 * be rebuilt before any offset is asked for.
 */
#include "interface/widgets/NuvLayoutGroup.h"

#include "interface/widgets/ButtonDeluxe.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(NuvLayoutGroup, FIELDS(layout, area, elementSize));

void NuvLayoutGroup::OnUpdate() {
    // Grid is last in the enum, so it must leave here, or the comparison below would take it for a
    // row.
    if (layout == LayoutType::Grid)
        return;
    UpdateElements();
    const bool isRow = layout >= LayoutType::Horizontal;
    const Vector3 direction = isRow ? Vec3::RIGHT : Vec3::DOWN;
    const int axis = isRow ? 0 : 1;
    for (int i = 0; i < std::ssize(elements); ++i)
        elements[i]->SetPosition(Owner().Position() + direction * OffsetOf(i, area[axis], elementSize[axis]));
}

void NuvLayoutGroup::UpdateElements() {
    elements.clear();
    for (int i = 0; i < Owner().ChildCount(); ++i) {
        const Ref<SceneObject> child = Owner().Child(i);
        if (!child->IsActive())
            continue;
        if (const Ref<ButtonDeluxe> button = child->GetInChildren<ButtonDeluxe>();
            button && button->GetButtonIsActive())
            elements.push_back(child);
    }
}

// With length 10, slot 2 and three elements, Left gives -5, -3, -1, Right gives 1, 3, 5 and
// HorizontalDistribute gives -4, 0, 4. Six distributed elements would stand 1.6 apart, so the slot
// of 2 wins. A lone one is centred, which avoids dividing by zero gaps.
float NuvLayoutGroup::OffsetOf(int index, float length, float slot) const {
    const float place = static_cast<float>(index);
    const float gaps = static_cast<float>(elements.size()) - 1;
    switch (layout) {
    case LayoutType::Top:
    case LayoutType::Left: return -length / 2 + slot * place;
    case LayoutType::Bottom:
    case LayoutType::Right: return length / 2 - slot * (gaps - place);
    case LayoutType::VerticalDistribute:
    case LayoutType::HorizontalDistribute:
        return gaps > 0 ? std::max(slot, (length - slot) / gaps) * (place - gaps / 2) : 0;
    default: return slot * (place - gaps / 2);
    }
}
