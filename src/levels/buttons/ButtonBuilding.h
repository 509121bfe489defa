#pragma once

#include "core/buttons/Button.h"

class ButtonCameraSwap;

/// One of the surveyor's pegs: pressed, a building rises out of the ground there. When the sixth of the place stands,
/// a picnic appears, the surveyor leaves and the camera swaps back.
class ButtonBuilding final : public Button {
public:
    static constexpr int BUILDINGS = 6;

    Ref<SceneObject> buildingToSpawn; ///< Hidden until it rises.
    float ySpawnHeight = 0;           ///< The world height that it rises from.
    float animationTime = 0;          ///< Seconds.
    Ref<ButtonCameraSwap> lastCam;    ///< Optional: pressed when the last building stands.
    Ref<SceneObject> picnic;          ///< Hidden until the last building stands.
    Ref<SceneObject> surveyor;        ///< Leaves then.
    bool spent = false;

    /// Buildings raised in this scene, by all the pegs.
    static int NumBuilt();

    void Do() override;
    bool Hold() override { return false; }
    void FinishHold() { Do(); }
    void SpawnBuilding();
    void OnBuildingSpawned();
    void CameraShake();
    void GoBackCamera();

private:
    void OnStart() override;
};
