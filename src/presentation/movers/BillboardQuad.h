#pragma once

#include "platform/scene/Component.h"

/// Keeps its object's +z turned to the main camera.
class BillboardQuad final : public Component {
public:
    /// They behave alike.
    enum class Type { Free, LockX };

    Vector3 offsetRotation{}; ///< Degrees about its own axes, after that. A quad shows its face with 180 about y.
    Type billboardType = Type::Free;

    void UpdateLookAt(Vector3 point);

private:
    void OnLateUpdate() override;
};
