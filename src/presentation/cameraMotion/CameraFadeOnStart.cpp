#include "presentation/cameraMotion/CameraFadeOnStart.h"

#include "platform/render/effects/ColorOverlay.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(CameraFadeOnStart, FIELDS(fadeTime, fadeColor, fadeInWhenSceneStarts), OPERATIONS(Fade));

void CameraFadeOnStart::OnCreate() {
    if (fadeInWhenSceneStarts)
        Fade();
}

void CameraFadeOnStart::Fade() {
    ColorOverlay::Flash(fadeColor.WithAlpha(1), fadeTime);
}
