#pragma once

#include "platform/scene/Component.h"

/// Destroys a list of things when called.
class NuvDestroyRelay final : public Component {
public:
    /// A scene object or one of its components: `Gate` or `Gate.Rigidbody` in content.
    struct Target {
        Ref<Object> object;

        void Read(const Node& node, Reader& reader);
        void Remap(const Remapper& remapper);
    };

    std::vector<Target> componentsToDestroy;

    void Destroy();
};
