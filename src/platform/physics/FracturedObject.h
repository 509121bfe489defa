#pragma once

#include "platform/physics/Rigidbody.h"

/// Something made of chunks, which stand still until it breaks. The chunks are the bodies below its object.
class FracturedObject final : public Component {
public:
    /// The unbroken look and colliders. If there is one, it stands in for the chunks, which are inactive until the
    /// break.
    Ref<SceneObject> intact;

    /// In the order of the hierarchy, before and after the break. One that has been destroyed reads as empty.
    const std::vector<Ref<Rigidbody>>& Chunks();
    bool IsBroken() const { return _broken; }

    /// Lets every chunk go. They leave the hierarchy, so what happens to this object no longer moves or hides them.
    void Collapse();
    /// Collapses it, and throws the chunks from `center` by an explosion force without a radius.
    void Explode(float force, Vector3 center, float upward = 0, ForceMode mode = ForceMode::Force);

private:
    void OnCreate() override;

    std::vector<Ref<Rigidbody>> _chunks;
    bool _broken = false;
};
