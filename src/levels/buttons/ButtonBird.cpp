#include "levels/buttons/ButtonBird.h"

#include "creatures/birds/Bird.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"
#include "presentation/cameraControls/ButtonCameraSwap.h"

REGISTER_COMPONENT(ButtonBird, BASE(Button), FIELDS(item, lastCam, bird, timeBeforeGoBack, spent, toHide, toShow),
                   OPERATIONS(DropItem, FlyAway, GoBack));

namespace {
constexpr float FLY_AFTER = 0.65f; ///< Seconds: it watches the thing fall first.
constexpr float CLIMB = 5, FLEE_SPEED = 6;
} // namespace

void ButtonBird::Do() {
    if (!spent)
        DropItem();
}

void ButtonBird::DropItem() {
    item->isKinematic = false;
    item->Owner().SetParent(nullptr);
    CallAfter("FlyAway", FLY_AFTER);
    spent = true;
}

void ButtonBird::FlyAway() {
    bird->height += CLIMB;
    bird->speed = FLEE_SPEED;
    CallAfter("GoBack", timeBeforeGoBack);
}

void ButtonBird::GoBack() {
    lastCam->Do();
    for (const Ref<SceneObject> hidden : toHide)
        hidden->SetActive(false);
    for (const Ref<SceneObject> shown : toShow)
        shown->SetActive(true);
}
