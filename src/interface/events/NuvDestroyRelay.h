#pragma once

#include "platform/scene/Component.h"

class Remapper;

/// Destroys a list of things when called. Call it as `Relay.NuvDestroyRelay.Destroy`, since objects have a `Destroy`
/// too.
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
