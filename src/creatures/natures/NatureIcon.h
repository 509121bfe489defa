#pragma once

#include "platform/scene/Component.h"

/// Keeps the icon over a creature's head from turning with it, and draws it last.
class NatureIcon final : public Component {
public:
    void SetRenderQueue();

private:
    void OnStart() override;
    void OnLateUpdate() override;

    Quaternion _originalRotation{};
};
