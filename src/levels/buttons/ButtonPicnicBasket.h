#pragma once

#include "core/buttons/Button.h"

/// A picnic basket whose lid flips open at the first press, and which then cannot be pressed again.
class ButtonPicnicBasket final : public Button {
public:
    Ref<SceneObject> lid; ///< Hinged along its z.
    float time = 0;       ///< Seconds.
    float rotAmount = 0;  ///< Degrees.
    bool spent = false;

    void Do() override;
    void OpenLid();
};
