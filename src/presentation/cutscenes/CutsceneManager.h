#pragma once

#include "platform/scene/Component.h"

#include <vector>

class ButtonToCam;

enum class Cutscene { IntroFrittleShop };

/// Of the scene's objects tagged "cutscene", switches on the one named after the chosen cutscene, and plays its shot.
class CutsceneManager final : public Component {
public:
    Cutscene currentCutscene = Cutscene::IntroFrittleShop;
    Ref<ButtonToCam> leadingCamera;

    void TurnOffAllCutscenes();
    void SetCutscene(Cutscene cutscene, Ref<ButtonToCam> startCam);
    /// With the leading camera.
    void SetCutscene(Cutscene cutscene) { SetCutscene(cutscene, leadingCamera); }

private:
    void OnStart() override;

    std::vector<Ref<SceneObject>> _cutscenes;
};
