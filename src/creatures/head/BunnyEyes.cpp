/*
 * Shows or hides the child renderers from two inputs: the distance to the hole, checked twice a
 * second, and the `look` flag, which the trigger events keep. Entering just sets the flag, so the
 * eyes open at a later check, while leaving hides them at once.
 */
#include "creatures/head/BunnyEyes.h"

#include "core/Globals.h"
#include "core/RM.h"
#include "hole/HoleTriggerTop.h"
#include "platform/physics/Collider.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(BunnyEyes, FIELDS(look), OPERATIONS(CheckLook));

namespace {

constexpr float SHY_DISTANCE = Globals::chaseDist - 5;
constexpr float CHECK_INTERVAL = 0.5f;

} // namespace

void BunnyEyes::OnStart() {
    CallRepeating("CheckLook", 0, CHECK_INTERVAL);
}

void BunnyEyes::CheckLook() {
    if (!RM::holeTriggerTop)
        return;
    // A near hole wins over a bunny inside. Farther away with `look` unset, the eyes are left as
    // they are.
    if (Distance(Owner().Position(), RM::holeTriggerTop->Owner().Position()) < SHY_DISTANCE)
        ShowEyes(false);
    else if (look)
        ShowEyes(true);
}

void BunnyEyes::OnTriggerEnter(Collider& other) {
    if (other.Owner().HasTag("bunny"))
        look = true;
}

void BunnyEyes::OnTriggerExit(Collider& other, ExitCause) {
    if (!other.Owner().HasTag("bunny"))
        return;
    look = false;
    ShowEyes(false);
}

void BunnyEyes::ShowEyes(bool show) {
    for (const Ref<SceneObject> eye : Owner().Children())
        if (const Ref<Renderer> renderer = eye->Get<Renderer>())
            renderer->SetEnabled(show);
}
