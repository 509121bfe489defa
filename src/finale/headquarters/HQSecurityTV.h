#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

#include <vector>

class Camera;
class GameCutscene;
class Light;
class LightManager;
class Material;
class Renderer;
class Texture;
class HQSecurityTV;

/// One screen of the security monitor and the channel it shows.
struct HQSecurityCam {
    enum class Channel { None, Outside, Anthropology, Biology };

    static constexpr const char* ID_TEXTURE = "_Texture";
    static constexpr const char* ID_COLOR = "_Tint";
    static constexpr float TIME_PREDELAY = 2, TIME_STATIC = 2, TIME_ENDDELAY = 0.8f;

    Channel channel = Channel::None;
    Ref<Renderer> tv;
    Ref<Texture> texture;     ///< The channel's still picture.
    Ref<Texture> renderTex;   ///< Its live picture.
    Ref<Camera> renderTexCam; ///< Optional: what draws `renderTex`.
    EventList onTurnOn;       ///< When it goes live.

    void Setup(HQSecurityTV& manager);
    /// `animate` counts only when switching off: then the screen plays its static and the level ends after it.
    void Set(bool on, bool animate, bool useRenderCam);
    Vector3 GetCamPosition() const;
    Routine TurnOffRoutine();

private:
    Ref<Material> tvMat; ///< The screen: the third material of `tv`.
    Ref<HQSecurityTV> _manager;
};

/// The security monitor: switching a channel off plays the cut-scene at its screen, where the feed turns to static
/// and goes dark, and then the level is complete.
class HQSecurityTV final : public Component {
public:
    using Channel = HQSecurityCam::Channel;

    Ref<LightManager> lightManager; ///< Optional.
    std::vector<HQSecurityCam> cams;
    Color colorOn = Color::WHITE;
    Color colorOff = Color::BLACK;
    Ref<Texture> textureStatic;
    Ref<SceneObject> camHolder; ///< Moved to the screen being watched.
    Ref<GameCutscene> cutscene;
    Ref<Light> sceneLight; ///< Off until the cut-scene.
    Ref<SceneObject> bg;   ///< Hidden until the cut-scene.

    void SetChannelAnthro() { SetTVOff(Channel::Anthropology); }
    void SetChannelBio() { SetTVOff(Channel::Biology); }
    void SetTVOff(Channel channel);
    /// The first screen of that channel, or none.
    HQSecurityCam* GetCam(Channel channel);

private:
    void OnStart() override;
    void SetCam(Channel channel, bool on, bool animate, bool useRenderCam);
};
