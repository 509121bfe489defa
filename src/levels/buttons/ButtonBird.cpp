/*
 * One press runs a chain of delayed calls: the item drops, the bird flees 0.65 seconds later, and
 * after timeBeforeGoBack the camera and the listed objects are switched. The delayed steps are
 * found by name, so the strings must match the methods.
 */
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
    // Still a child, the item would be carried along when the bird flies off.
    item->Owner().SetParent(nullptr);
    CallAfter("FlyAway", FLY_AFTER);
    spent = true;
}

void ButtonBird::FlyAway() {
    // The climb adds to the bird's present height, while the speed is replaced outright.
    bird->height += CLIMB;
    bird->speed = FLEE_SPEED;
    CallAfter("GoBack", timeBeforeGoBack);
}

void ButtonBird::GoBack() {
    if (lastCam)
        lastCam->Do();
    Switch(toHide, false);
    Switch(toShow, true);
}

void ButtonBird::Switch(const std::vector<Ref<SceneObject>>& objects, bool active) const {
    for (const Ref<SceneObject> object : objects) {
        if (object)
            object->SetActive(active);
        else
            Log::Error("{}: something to {} is missing", Owner().Path(), active ? "show" : "hide");
    }
}
