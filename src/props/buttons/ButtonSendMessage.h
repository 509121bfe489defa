#pragma once

#include "core/buttons/Button.h"

/// A world button that calls an operation by name on one object, which need not have it.
class ButtonSendMessage final : public Button {
public:
    std::string function;
    Ref<SceneObject> receiver; ///< By default, the button's own object.

    void Do() override;
};
