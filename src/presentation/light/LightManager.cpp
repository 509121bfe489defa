/*
 * Moves the ambient light, the sky colour and the fog from their present values to those of a
 * chosen profile. The setters that take a type look a profile up and pass its values on; behind
 * them, a function that writes the mix for a given progress goes to `Blend`, which runs it over
 * time or once. The present values live in the `Environment` or in the sky's materials, not here,
 * so a new blend starts from wherever the scene has got to.
 */
#include "presentation/light/LightManager.h"

#include "core/RM.h"
#include "core/motion/VrinEasing.h"
#include "platform/render/Environment.h"
#include "platform/render/materials/Material.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/scene/Register.h"

REGISTER_RECORD(AmbientLightProfile, FIELDS(type, lightColor, changeSkyColor, skyColor));
REGISTER_RECORD(FogProfile, FIELDS(type, fogOn, fogBaseColor, fogDistance));
// Before the level scripts that set a mood when they start.
REGISTER_COMPONENT(LightManager, PRIORITY(-10),
                   FIELDS(startSetting, startFog, skyRenderers, lightProfiles, fogProfiles),
                   OPERATIONS(SetAmbientOff, SetAmbientDim, SetAmbientOn, SetAmbientFull, SetAmbientSunset,
                              SetAmbientNight, SetAmbientOverview, SetFogOffice, SetFogTornado, SetFogTornadoAction,
                              SetFogOverview, SetFogNight),
                   OVERLOAD(SetFog, bool));

namespace {

// The pointer leads into the vector itself, so it holds only until that vector is changed.
template <class Profile, class Type>
const Profile* FirstOfType(const std::vector<Profile>& profiles, Type type) {
    const auto found = std::ranges::find(profiles, type, &Profile::type);
    return found == profiles.end() ? nullptr : &*found;
}

/// Unlike `Lerp`, it arrives exactly.
template <class T>
T Between(T from, T to, float t) {
    return t < 1 ? Lerp(from, to, t) : to;
}

} // namespace

void AmbientLightProfile::UseSceneSettings() {
    lightColor = Environment::Current().ambientLight;
}

void FogProfile::UseSceneSettings() {
    const Atmosphere& air = Environment::Current();
    fogOn = air.fog;
    fogBaseColor = air.fogColor;
    fogDistance = {air.fogStart, air.fogEnd};
}

void LightManager::OnStart() {
    // Read before the first setting is applied, since that may recolour the sky. Profiles that
    // leave the sky alone go back to this colour.
    _skyStartColor = SkyColor();
    RM::lightManager = this;
    SetAmbientColor(startSetting, false, 0);
    SetFog(startFog, false, 0);
}

const AmbientLightProfile* LightManager::GetLightProfileByType(LightType type) const {
    return FirstOfType(lightProfiles, type);
}

const FogProfile* LightManager::GetFogByType(FogType type) const {
    return FirstOfType(fogProfiles, type);
}

void LightManager::Blend(bool animate, float time, std::function<void(float)> apply) {
    // A time of zero takes the immediate path too, so the change is complete when the call
    // returns.
    if (animate && time > 0)
        VrinEasing::RunEase(*this, 0.0f, 1.0f, time, EaseType::EaseOutQuad, std::move(apply));
    else
        apply(1);
}

void LightManager::SetAmbientColor(LightType type, bool animate, float time) {
    const AmbientLightProfile* profile = GetLightProfileByType(type);
    // `Off` is turned away even when the list holds a profile of that type, so a scene that starts
    // with it keeps its own light.
    if (type == LightType::Off || !profile)
        return;
    SetAmbientColor(profile->lightColor, animate, time);
    SetSkyColor(profile->changeSkyColor ? profile->skyColor : _skyStartColor, animate, time);
}

void LightManager::SetAmbientColor(Color color, bool animate, float time) {
    // The start is captured once, when the blend is set up. Reading it on each call would mix from
    // a colour that the blend had already moved.
    Blend(animate, time, [from = Environment::Current().ambientLight, color](float t) {
        Environment::Current().ambientLight = Between(from, color, t);
    });
}

Color LightManager::SkyColor() const {
    // Only the first renderer is read, though all are written: a blend starts every one of them
    // from the first one's colour.
    return skyRenderers.empty() ? Environment::Current().skyColor : skyRenderers[0]->CurrentMaterial().GetColor();
}

void LightManager::SetSkyColor(Color color, bool animate, float time) {
    Blend(animate, time, [this, from = SkyColor(), color](float t) { SetSkyColorImmediate(Between(from, color, t)); });
}

void LightManager::SetSkyColorImmediate(Color color) {
    if (skyRenderers.empty())
        Environment::Current().skyColor = color;
    for (Ref<Renderer> sky : skyRenderers)
        sky->GetMaterial()->SetColor(color);
}

void LightManager::SetFog(FogType type, bool animate, float time) {
    if (type != FogType::Off)
        SetFogProfile(GetFogByType(type), animate, time);
}

void LightManager::SetFog(bool on) {
    Environment::Current().fog = on;
}

void LightManager::SetFogProfile(const FogProfile* profile, bool animate, float time) {
    // The profile is copied, because the blend can outlive the pointer. With no profile, colour
    // and distances still head for the defaults of `FogProfile`.
    const FogProfile goal = profile ? *profile : FogProfile{.fogOn = false};
    FogProfile from;
    from.UseSceneSettings();
    Blend(animate, time, [this, from, goal](float t) {
        // The switch takes the goal's value from the first call on, while colour and distances
        // glide. From a start distance of 10 to one of 18, half progress gives 14.
        SetFogProfileImmediate({.fogOn = goal.fogOn,
                                .fogBaseColor = Between(from.fogBaseColor, goal.fogBaseColor, t),
                                .fogDistance = Between(from.fogDistance, goal.fogDistance, t)});
    });
}

void LightManager::SetFogProfileImmediate(const FogProfile& profile) {
    Atmosphere& air = Environment::Current();
    air.fog = profile.fogOn;
    air.fogColor = profile.fogBaseColor;
    air.fogStart = profile.fogDistance.x;
    air.fogEnd = profile.fogDistance.y;
}
