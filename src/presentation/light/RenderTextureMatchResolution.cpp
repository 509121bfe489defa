/*
 * Gives this object's camera a texture of the screen's size to draw into, shows that texture on
 * the mask, and from then on copies the main camera's pose and field of view each frame. Setup
 * waits for the end of a frame first, and the late update does nothing until setup has filled
 * `_cam`.
 */
#include "presentation/light/RenderTextureMatchResolution.h"

#include "core/RM.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/materials/Material.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(RenderTextureMatchResolution, FIELDS(darknessMask));

Routine RenderTextureMatchResolution::SetupRoutine() {
    co_await EndOfFrame();
    _renderTexture.MakeRenderTarget(Screen::Width(), Screen::Height());
    _cam = Get<Camera>();
    _cam->targetTexture = _renderTexture;
    _cam->viewport = RM::mainCamera->viewport;
    _cam->SetEnabled(true);
    MatchMainCamera();

    // A letterboxed picture fills only a band of the texture.
    Renderer& mask = *darknessMask->Get<Renderer>();
    Material& material = *mask.GetMaterial();
    material.SetTexture("_Texture", _renderTexture);
    // Offset and scale pick out the band: with a viewport at y 0.1 and 0.8 high, the mask shows
    // the texture from 0.1 to 0.9.
    material.SetTextureOffset("_Texture", {0, _cam->viewport.y});
    material.SetTextureScale("_Texture", {1, _cam->viewport.height});
    mask.SetEnabled(true);
}

void RenderTextureMatchResolution::OnLateUpdate() {
    if (_cam)
        MatchMainCamera();
}

void RenderTextureMatchResolution::MatchMainCamera() {
    const SceneObject& main = RM::mainCamera->Owner();
    Owner().SetPose(main.Position(), main.Rotation());
    _cam->fieldOfView = RM::mainCamera->fieldOfView;
}
