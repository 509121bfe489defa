/*
 * A first press lifts this peg's building into place with a tween, and a delayed call of the same
 * length reports it finished. The pegs share one count for the scene, so whichever building
 * finishes sixth brings on the ending for them all.
 */
#include "levels/buttons/ButtonBuilding.h"

#include "core/RM.h"
#include "platform/animation/Tween.h"
#include "platform/render/PerScene.h"
#include "platform/scene/Register.h"
#include "presentation/cameraControls/ButtonCameraSwap.h"

REGISTER_COMPONENT(ButtonBuilding, BASE(Button),
                   FIELDS(buildingToSpawn, ySpawnHeight, animationTime, lastCam, picnic, surveyor, spent),
                   OPERATIONS(FinishHold, SpawnBuilding, OnBuildingSpawned, CameraShake, GoBackCamera));

namespace {

/// Begins again with each scene, so that a replay needs all six again.
struct BuildingsRaised {
    int count = 0;
};

constexpr float CAMERA_BACK_AFTER = 0.5f; ///< Seconds.
constexpr Vector3 SHAKE{0, 0.75f, 0};
constexpr float SHAKE_SECONDS = 0.24f;

} // namespace

int ButtonBuilding::NumBuilt() {
    return PerScene<BuildingsRaised>().count;
}

void ButtonBuilding::OnStart() {
    buildingToSpawn->SetActive(false);
    picnic->SetActive(false);
}

void ButtonBuilding::Do() {
    // The flag is read and set in one step, so a press during the rise, or one through FinishHold,
    // cannot raise the building again.
    if (!std::exchange(spent, true))
        SpawnBuilding();
}

void ButtonBuilding::SpawnBuilding() {
    buildingToSpawn->SetActive(true);
    // The building's placed position is the goal, so it is read before the building is moved.
    // Placed at y 0 with a ySpawnHeight of -5, it rises from -5 to 0 with x and z unchanged.
    const Vector3 standing = buildingToSpawn->Position();
    buildingToSpawn->SetPosition(WithY(standing, ySpawnHeight));
    Tween::MoveTo(buildingToSpawn, standing, animationTime).Eased(EaseType::EaseInQuad);
    CallAfter("OnBuildingSpawned", animationTime);
}

void ButtonBuilding::OnBuildingSpawned() {
    CameraShake();
    // Counted when the rise ends and not at the press, so the fifth building returns below and the
    // picnic waits for the sixth to stand.
    const int built = ++PerScene<BuildingsRaised>().count;
    Log::Info("num built: {}", built);
    if (built < BUILDINGS)
        return;
    picnic->SetActive(true);
    CallAfter("GoBackCamera", CAMERA_BACK_AFTER);
    surveyor->SetActive(false);
}

void ButtonBuilding::CameraShake() {
    Tween::ShakePosition(RM::camera, SHAKE, SHAKE_SECONDS);
}

void ButtonBuilding::GoBackCamera() {
    if (lastCam)
        lastCam->Do();
}
