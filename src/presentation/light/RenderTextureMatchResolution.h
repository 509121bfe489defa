#pragma once

#include "platform/render/materials/Texture.h"
#include "platform/scene/Component.h"

class Camera;

/// The second camera of a dark level. It sees what the main camera sees, but draws only the light, into a texture that
/// the darkness mask lays over the picture.
class RenderTextureMatchResolution final : public Component {
public:
    Ref<SceneObject> darknessMask; ///< Its material's "_Texture" is given the picture.

private:
    void OnStart() override { StartRoutine(SetupRoutine()); }
    void OnLateUpdate() override;

    Routine SetupRoutine();
    void MatchMainCamera();

    Texture _renderTexture; ///< It keeps the size that the screen had at the start.
    Ref<Camera> _cam;
};
