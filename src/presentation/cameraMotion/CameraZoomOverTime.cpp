#include "presentation/cameraMotion/CameraZoomOverTime.h"

#include "platform/animation/Tween.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(CameraZoomOverTime, FIELDS(distance, time, delay));

void CameraZoomOverTime::OnStart() {
    Tween::MoveBy(Owner(), Vec3::FORWARD * distance, time).Local().After(delay).Eased(EaseType::Linear);
}
