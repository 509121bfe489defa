#pragma once

#include "platform/scene/Component.h"

class Texture;

/// A bare grid of pictures, each of which loads a scene. Players have `NuvLevelSelect` instead.
class LevelSelect final : public Component {
public:
    std::vector<Ref<Texture>> images; ///< Left empty with `scenes`, each delivery's thumbnail, in story order.
    std::vector<std::string> scenes;  ///< One for each picture.
    int xCount = 4;                   ///< Columns.
    int margin = 25;                  ///< Pixels.
    bool GUIReady = false;

    void KickOffGUI() { GUIReady = true; }

private:
    void OnCreate() override;
    void OnPanels() override;
};
