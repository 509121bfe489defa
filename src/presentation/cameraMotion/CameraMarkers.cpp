// Components that a scene may put on a camera as a note to its author. They do nothing.

#include "platform/scene/Register.h"

class CameraShake final : public Component {};
class CameraTransitionFOV final : public Component {};
class HomeCamera final : public Component {};
class RenderDepthBufferInEditor final : public Component {};

class DummyCamera final : public Component {
public:
    bool useTrackingPosition = false;
    Vector3 trackingPosition{};
    float handheldShakeAmount = 0;
};

REGISTER_COMPONENT(CameraShake);
REGISTER_COMPONENT(CameraTransitionFOV);
REGISTER_COMPONENT(HomeCamera);
REGISTER_COMPONENT(RenderDepthBufferInEditor);
REGISTER_COMPONENT(DummyCamera, FIELDS(useTrackingPosition, trackingPosition, handheldShakeAmount));
