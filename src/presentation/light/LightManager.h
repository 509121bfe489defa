#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

#include <vector>

class Renderer;
struct AmbientLightProfile;
struct FogProfile;

/// Switches or blends the scene's ambient light, sky colour and fog between authored profiles.
/// A blend does not stop one that is running: the one that ends last wins.
class LightManager final : public Component {
public:
    /// Asking for `Off` changes nothing, in either list.
    enum class LightType { Off, Dim, On, Full, Sunset, Night, Overview };
    enum class FogType { Off, Office, Tornado, TornadoAction, Night, Overview };

    static constexpr float TIME_DEFAULT_ANIM = 1;
    static constexpr float TIME_NIGHT_ANIM = 15;

    LightType startSetting = LightType::Off;
    FogType startFog = FogType::Off;
    std::vector<Ref<Renderer>>
        skyRenderers; ///< Backdrops that stand for the sky. With none, it is the `Environment`'s.
    std::vector<AmbientLightProfile> lightProfiles;
    std::vector<FogProfile> fogProfiles;

    /// A type without a profile changes nothing.
    void SetAmbientColor(LightType type, bool animate, float time);
    void SetAmbientColor(Color color, bool animate, float time);
    void SetSkyColor(Color color, bool animate, float time);
    void SetSkyColorImmediate(Color color);

    /// A type without a profile turns the fog off.
    void SetFog(FogType type, bool animate, float time);
    void SetFog(bool on);
    /// Null turns the fog off.
    void SetFogProfile(const FogProfile* profile, bool animate, float time);
    void SetFogProfileImmediate(const FogProfile& profile);

    /// The first of that type, or null.
    const AmbientLightProfile* GetLightProfileByType(LightType type) const;
    const FogProfile* GetFogByType(FogType type) const;

    // For events in content

    void SetAmbientOff(bool animate) { SetAmbientColor(LightType::Off, animate, TIME_DEFAULT_ANIM); }
    void SetAmbientDim(bool animate) { SetAmbientColor(LightType::Dim, animate, TIME_DEFAULT_ANIM); }
    void SetAmbientOn(bool animate) { SetAmbientColor(LightType::On, animate, TIME_DEFAULT_ANIM); }
    void SetAmbientFull(bool animate) { SetAmbientColor(LightType::Full, animate, TIME_DEFAULT_ANIM); }
    void SetAmbientSunset(bool animate) { SetAmbientColor(LightType::Sunset, animate, TIME_DEFAULT_ANIM); }
    void SetAmbientNight(bool animate) { SetAmbientColor(LightType::Night, animate, TIME_NIGHT_ANIM); }
    void SetAmbientOverview(bool animate) { SetAmbientColor(LightType::Overview, animate, TIME_DEFAULT_ANIM); }
    void SetFogOffice() { SetFog(FogType::Office, false, 0); }
    void SetFogTornado() { SetFog(FogType::Tornado, false, 0); }
    void SetFogTornadoAction() { SetFog(FogType::TornadoAction, false, 0); }
    void SetFogOverview() { SetFog(FogType::Overview, false, 0); }
    void SetFogNight() { SetFog(FogType::Night, true, TIME_NIGHT_ANIM); }

private:
    void OnStart() override;

    Color SkyColor() const;
    /// Hands `apply` the blend's progress every frame, and exactly 1 at the end; at once unless `animate`.
    void Blend(bool animate, float time, std::function<void(float)> apply);

    Color _skyStartColor;
};

struct AmbientLightProfile {
    LightManager::LightType type = LightManager::LightType::Off; ///< The setting that this profile is.
    Color lightColor = Color::WHITE;
    bool changeSkyColor = false; ///< When clear, the sky returns to the colour that it began with.
    Color skyColor = Color::CLEAR;

    /// Takes the scene's present ambient light.
    void UseSceneSettings();
};

struct FogProfile {
    LightManager::FogType type = LightManager::FogType::Off; ///< The setting that this profile is.
    bool fogOn = true;
    Color fogBaseColor = Color::WHITE;
    Vector2 fogDistance{18, 64}; ///< Where it begins, and where it hides everything.

    /// Takes the scene's present fog.
    void UseSceneSettings();
};
