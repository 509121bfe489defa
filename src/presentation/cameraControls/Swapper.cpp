#include "presentation/cameraControls/Swapper.h"

#include "platform/render/Camera.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(Swapper, FIELDS(goalCam));
