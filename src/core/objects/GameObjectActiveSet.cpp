/*
 * Applies the items for `OnStart` at once, and those for `AfterFirstFrame` from a routine that
 * waits one frame.
 */
#include "core/objects/GameObjectActiveSet.h"

#include "platform/scene/Register.h"

REGISTER_RECORD(GameObjectActiveSet::GameObjectActiveSetItem, FIELDS(objects, action, context));
REGISTER_COMPONENT(GameObjectActiveSet, FIELDS(items), OPERATIONS(TryItems));

void GameObjectActiveSet::OnStart() {
    TryItems(Context::OnStart);
    StartRoutine(AfterFirstFrameRoutine());
}

Routine GameObjectActiveSet::AfterFirstFrameRoutine() {
    co_await NextFrame();
    TryItems(Context::AfterFirstFrame);
}

// Items are applied in list order, so an object named in two matching items ends up as the later
// one says. Empty references are skipped.
void GameObjectActiveSet::TryItems(Context context) {
    for (const GameObjectActiveSetItem& item : items)
        if (item.context == context)
            for (const Ref<SceneObject> object : item.objects)
                if (object)
                    object->SetActive(item.action == Action::SetActive);
}
