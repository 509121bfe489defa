/*
 * Fills the hole's fields of the registry in one call, and copies the hole's position into
 * `holePos` once a frame while the routine runs.
 */
#include "core/RM.h"

#include "platform/base/PerRun.h"
#include "platform/scene/Routine.h"
#include "platform/scene/SceneObject.h"

// Being a plain value, `holePos` does not empty itself as the references do.
[[maybe_unused]] static const bool resetsWithRun = AtEndOfEveryRun([] { RM::holePos = {}; });

void RM::SetHole(Ref<SceneObject> root, Ref<HoleMovement> movement, Ref<HoleContents> contents, Ref<HoleScale> scale,
                 Ref<HoleShake> shake, Ref<HoleTriggerTop> triggerTop) {
    hole = root;
    holeMovement = movement;
    holeContents = contents;
    holeScale = scale;
    holeShake = shake;
    holeTriggerTop = triggerTop;
}

Routine RM::Update() {
    while (true) {
        if (hole)
            holePos = hole->Position();
        co_await NextFrame();
    }
}
