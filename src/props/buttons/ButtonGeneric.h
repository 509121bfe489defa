#pragma once

#include "core/buttons/Button.h"

/// A world button that calls an operation by name on an object and all below it. One of them must have it.
class ButtonGeneric final : public Button {
public:
    Ref<SceneObject> receivingObject;
    std::string functionName;

    void Do() override;

private:
    void Broadcast() const;
};
