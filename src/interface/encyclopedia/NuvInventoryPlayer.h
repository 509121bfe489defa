#pragma once

#include "platform/scene/Component.h"

class ButtonToCam;

/// Lets a scene show the encyclopedia for the delivery just completed, and takes the camera back afterwards.
class NuvInventoryPlayer final : public Component {
public:
    Ref<ButtonToCam> backButton; ///< The shot to return to.

    /// Opens it once the camera has come to rest.
    void PlayInventory();
    void OnInventoryComplete();

private:
    void OnStart() override;
    Routine PlayInventoryRoutine();

    RoutineHandle playInventoryRoutine;
};
