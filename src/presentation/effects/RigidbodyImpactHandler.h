#pragma once

#include "platform/scene/Component.h"

/// Raises dust where its body lands hard, and a burst where it strikes anything else.
class RigidbodyImpactHandler final : public Component {
private:
    void OnContactEnter(const Contact& contact) override;
};
