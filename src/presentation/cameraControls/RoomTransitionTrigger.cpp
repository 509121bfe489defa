#include "presentation/cameraControls/RoomTransitionTrigger.h"

#include "platform/physics/Collider.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(RoomTransitionTrigger, FIELDS(destination), OPERATIONS(RoomTransition));
REGISTER_COMPONENT(RoomSwapper, FIELDS(atOriginalPosition), OPERATIONS(SwapLevel));

void RoomTransitionTrigger::OnTriggerEnter(Collider& other) {
    if (!other.Owner().HasTag("bus"))
        return;
    Log::Info("Bus has entered room transition trigger");
    RoomTransition(other.Owner());
}

void RoomSwapper::SwapLevel() {
    Log::Info("{}", atOriginalPosition ? "going to low room" : "returning to top room");
    atOriginalPosition = !atOriginalPosition;
}
