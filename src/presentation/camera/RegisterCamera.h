#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/EventList.h"

class DepthOfField;

enum class CameraType {
    holder,    ///< What the director carries from shot to shot.
    camera,    ///< The main camera, a child of the holder.
    buttonCam, ///< Buttons can be pressed through it.
    hudCam,
    renderCam, ///< Only switched on.
};

/// Tells the game which camera its object is. On the main camera it also pulls the focus of the depth of field.
class RegisterCamera final : public Component {
public:
    CameraType cameraType = CameraType::holder;
    Vector2 apertureLimits{4.5f, 18}; ///< The depth of field's aperture, from least to most focused.
    EventList onRegistered;           ///< At start.

    /// The main camera has no depth of field until this is called.
    void SetupDepthOfField();
    void FOVUpdate(float fieldOfView);

private:
    struct Focus {
        Vector3 point{};
        float aperture = 0; ///< 0..1, between the limits.
    };

    void OnStart() override;
    void OnUpdate() override;

    void BecomeMainCamera();
    Focus ChooseFocus() const;

    Ref<DepthOfField> _dof;
    Ref<SceneObject> _dofCursor;
};
