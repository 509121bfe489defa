/*
 * Combines the enabled groups at and above an object, for the lock that buttons ask about and for
 * the opacity written to renderers late in each update.
 */
#include "platform/input/pointer/CanvasGroup.h"

#include "platform/render/renderers/Renderer.h"
#include "platform/scene/Register.h"

#include <utility>

REGISTER_COMPONENT(CanvasGroup, FIELDS(alpha, interactable));

namespace {

template <class Visit>
void ForEachGroupAbove(SceneObject& object, Visit visit) {
    for (Ref<SceneObject> above = object; above; above = above->Parent())
        if (const Ref<CanvasGroup> group = above->Get<CanvasGroup>(); group && group->IsEnabled())
            visit(*group);
}

} // namespace

bool CanvasGroup::IsInteractable(SceneObject& object) {
    bool isInteractable = true;
    ForEachGroupAbove(object, [&](const CanvasGroup& group) { isInteractable &= group.interactable; });
    return isInteractable;
}

void CanvasGroup::OnLateUpdate() {
    // A group that stays opaque has nothing to do. One that is faded keeps at it, for children added later.
    if (!std::exchange(_wasFaded, alpha < 1) && !_wasFaded)
        return;
    Owner().ForEachInTree([](SceneObject& object) {
        float opacity = 1;
        // Each object multiplies all its groups, so 0.5 within 0.5 gives 0.25, and nested groups
        // write the same result in whichever order they run.
        ForEachGroupAbove(object, [&](const CanvasGroup& group) { opacity *= Clamp01(group.alpha); });
        for (Component* component : object.Components())
            if (auto* renderer = dynamic_cast<Renderer*>(component))
                renderer->PropertyBlock().SetFloat("_Alpha", opacity);
    });
}
