#pragma once

#include "core/buttons/Button.h"

#include <vector>

class Bird;
class ButtonCameraSwap;
class Rigidbody;

/// A crow with something in its beak. Pressed, it lets go, flies off higher and faster, and then the camera swaps
/// back.
class ButtonBird final : public Button {
public:
    Ref<Rigidbody> item;           ///< Carried as a kinematic child.
    Ref<ButtonCameraSwap> lastCam; ///< Optional.
    Ref<Bird> bird;
    float timeBeforeGoBack = 0; ///< Seconds from the flight to the swap back.
    bool spent = false;
    std::vector<Ref<SceneObject>> toHide, toShow; ///< At the swap back.

    void Do() override;
    void DropItem();
    void FlyAway();
    void GoBack();

private:
    void Switch(const std::vector<Ref<SceneObject>>& objects, bool active) const;
};
