#pragma once

#include "core/buttons/Button.h"

/// A button that throws a new item at each press, while its stock lasts.
class ButtonLauncher final : public Button {
public:
    Ref<SceneObject> item;
    int capacity = 0;                ///< Launches before it is spent.
    Ref<SceneObject> launchPosition; ///< Items leave along its +y.
    float forceMult = 0;             ///< Their speed.
    Ref<SceneObject> button;         ///< The part that squashes; optional.
    Ref<SceneObject> parent;         ///< The body that recoils; optional.

    void Do() override;
    void ScaleButton();

private:
    void OnCreate() override;
    void SetButtonHeight(float share) const;
    Routine ThrowItem();

    int remaining = 0;
    float origYScale = 1;
};
