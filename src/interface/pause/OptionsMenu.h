#pragma once

#include "platform/render/Screen.h"
#include "platform/scene/Component.h"

class Texture;

/// A plain options window made of developer panels, for scenes without the interface. It saves nothing, and does not
/// stop time. The game's own menu is `NuvOptionsMenu`.
class OptionsMenu final : public Component {
public:
    enum class MenuMode { none, pause, quit, audio, game, deleteSave, screen };

    MenuMode mode = MenuMode::none;
    Ref<Texture> bg, logo;     ///< Both optional.
    float menuFadeTime = 0.4f; ///< Unscaled seconds for a page to appear.

    void PauseGame();
    /// 0 is full screen.
    void ChangeScreenSetting(int setting);
    void ChangeResolution(int resIndex);
    void ChangeQuality(int qualityInt);
    void ResetFade() { menuFadeTimer = 0; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnPanels() override;

    void DrawBackdrop() const;
    void DrawPage();
    void DrawMainPage();
    void DrawAudioPage();
    void DrawScreenPage();
    /// A button that leads to another page.
    void Link(std::string_view label, MenuMode page);
    bool Confirm(std::string_view label, MenuMode otherwise);

    MenuMode lastMode = MenuMode::none;
    std::vector<Resolution> resolutions;
    float menuFadeTimer = 0;
    int resGridInt = 0, screenGridInt = 0;
    int sfxInt = 4, musicInt = 4;
    bool fullScreen = false;
};

/// A marker for the object that carries an `OptionsMenu`.
class PauseMenu final : public Component {};
