/*
 * Shows and hides the remote of the `Direct` drone and plays its sounds. It publishes itself
 * through `RM` at start, and `SetUI` looks the drone up again on each showing.
 */
#include "finale/NuvQuadcopterController.h"

#include "core/RM.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"
#include "props/drones/QuadcopterBehavior.h"

REGISTER_COMPONENT(NuvQuadcopterController, FIELDS(uiActive));

void NuvQuadcopterController::OnStart() {
    RM::nuvQuadcopterController = this;
}

void NuvQuadcopterController::SetUI(bool active, bool animate) {
    if (active)
        FindQuadcopter();
    // Stopped first, so that repeated calls do not stack loops. Without `animate` the remote stays
    // silent.
    _loop.Stop();
    if (animate) {
        Audio::Play("sfx_quadcopterui_start");
        _loop = Audio::Play("Quadcopter Loop");
    }
    for (const Ref<SceneObject> control : Owner().Children())
        control->SetActive(active);
    uiActive = active;
}

void NuvQuadcopterController::FindQuadcopter() {
    // If several drones match, the last one found is kept.
    for (const Ref<QuadcopterBehavior> drone : World::FindAll<QuadcopterBehavior>())
        if (drone->moveType == QuadcopterBehavior::MovementType::Direct)
            _quadcopter = drone;
    if (!_quadcopter)
        Log::Error("Couldn't find a quadcopter in this scene");
}
