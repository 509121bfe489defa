#pragma once

#include "platform/scene/Component.h"

/// For developers: in debug mode, logs its object's contacts and marks each with a ray, from blue to red by its speed.
class RigidbodyDetective final : public Component {
private:
    void OnContactEnter(const Contact& contact) override;
};
