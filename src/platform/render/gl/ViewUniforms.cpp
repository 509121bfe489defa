/*
 * Fills the block of values that shaders read for one camera. The constructor writes the camera's
 * own values first, because the search for lights measures distances from `cameraPosition`. The
 * atmosphere then gives a sun, which a directional light in the world may replace, and the nearest
 * local lights fill the light arrays. Sun shadows are decided last, from whichever sun remained.
 */
#include "platform/render/gl/ViewUniforms.h"

#include "platform/render/Camera.h"
#include "platform/render/Environment.h"
#include "platform/render/Light.h"
#include "platform/render/Screen.h"
#include "platform/render/effects/GroundOpening.h"
#include "platform/scene/World.h"

namespace {

constexpr Vector2 STUDIO_SUN_ANGLES{38, 32};
constexpr float LOWEST_SHADOW_SUN = 0.1f; ///< The sine of its height. Below this, shadows have no end.
constexpr float ALL_ROUND = -3;           ///< A cone's edge that every direction lies well inside.

} // namespace

ViewUniforms::ViewUniforms(const Camera& camera) {
    const SceneObject& eye = camera.Owner();
    const Rect pixels = camera.PixelRect();
    // Only the eye's rotation is undone here, not its position, so points must be relative to the
    // eye before this matrix is applied.
    viewProjection = camera.ProjectionMatrix() * glm::mat4_cast(Inverse(eye.Rotation()));
    // The last component tells the projections apart: 0 for orthographic, 1 for perspective.
    cameraPosition = {eye.DrawPosition(), camera.orthographic ? 0 : 1};
    cameraForward = {eye.Forward(), 0};
    viewport = {pixels.x, pixels.y, pixels.width, pixels.height};
    clock = {Time::Now(), Time::UnscaledNow(), 0, 0};

    // Studio light turns with the camera, so a subject is lit from the same side whichever way the
    // eye faces. The early return leaves out the world's lights, sun shadows and the opening.
    if (camera.studioLight) {
        SetAtmosphere({.sunAngles = STUDIO_SUN_ANGLES}, eye.Rotation());
        return;
    }
    const Atmosphere& atmosphere = Environment::Current();
    SetAtmosphere(atmosphere, {});
    GatherLights(camera, atmosphere);
    sunShadows = atmosphere.sunShadows && Screen::QualityLevel() > 0 && toSun.y > LOWEST_SHADOW_SUN;
    if (const Ref<GroundOpening> cut = GroundOpening::Current(); cut && camera.cullingMask.Has(cut->Owner().Layer()))
        opening = {cut->Owner().DrawPosition(), cut->WorldRadius()};
}

void ViewUniforms::SetAtmosphere(const Atmosphere& atmosphere, Quaternion frame) {
    toSun = {frame * Euler(atmosphere.sunAngles.x, atmosphere.sunAngles.y, 0) * Vec3::BACK, 0};
    sunColor = atmosphere.sunColor * atmosphere.ambientLight;
    shadeColor = atmosphere.shadeColor * atmosphere.ambientLight;
    skyColor = atmosphere.skyColor;
    horizonColor = atmosphere.fogColor;
    // The shader gets the inverse of the fog's length: a start of 10 and an end of 60 give 0.02.
    // The lower bound keeps the division finite when start and end coincide, and a factor of 0
    // turns fog off.
    const float fogLength = std::max(atmosphere.fogEnd - atmosphere.fogStart, 0.01f);
    fogRange = {atmosphere.fogStart, atmosphere.fog ? 1 / fogLength : 0, 0, 0};
}

void ViewUniforms::GatherLights(const Camera& camera, const Atmosphere& atmosphere) {
    // Measures from the eye to the edge of a light's range, so a light 10 away with a range of 8
    // has a gap of 2. Empty places count as infinitely far and sort behind every light.
    const auto gap = [&](const Light* light) {
        return light ? Distance(light->Owner().Position(), Vector3(cameraPosition)) - light->range : INFINITE;
    };
    std::array<const Light*, MAX_LOCAL_LIGHTS + 1> nearest{}; // Sorted. The last place is for the one that drops out.
    World::ForEachRunning<Light>([&](const Light& light) {
        if (light.type == Light::Type::Directional) {
            // If several directional lights are running, the last one visited sets the sun.
            toSun = {-light.Owner().Forward(), 0};
            sunColor = light.color * light.intensity * atmosphere.ambientLight;
        } else if (light.range > 0 && light.intensity > 0 &&
                   camera.Sees({light.Owner().Position(), Vector3(light.range)})) {
            nearest.back() = &light;
            // The new light waits in the spare place while its position among the others is found.
            // With gaps 1, 3, 5 and an empty place, a light at 4 goes to index 2 and the rotation
            // moves the rest back by one. A light farther than all of them stays in the spare
            // place, where the next one overwrites it.
            const auto place = std::ranges::upper_bound(nearest.begin(), nearest.end() - 1, gap(&light), {}, gap);
            std::rotate(place, nearest.end() - 1, nearest.end());
        }
    });
    for (const Light* light : std::span(nearest).first(MAX_LOCAL_LIGHTS))
        if (light)
            AddLocalLight(*light);
}

void ViewUniforms::AddLocalLight(const Light& light) {
    const float halfCone = Clamp(light.spotAngle, 1, 179) / 2 * DEG_TO_RAD;
    // Holds the inverse square of the range, 0.04 for a range of 5. `GatherLights` lets through
    // only ranges above 0, so this never divides by zero.
    lightPosition[localLights] = {light.Owner().DrawPosition(), 1 / (light.range * light.range)};
    // A spot's edge is the cosine of half its angle: 60 degrees give cos 30, about 0.87. Other
    // lights get a value below any cosine, so one comparison can serve both kinds.
    lightAxis[localLights] = {light.Owner().Forward(),
                              light.type == Light::Type::Spot ? std::cos(halfCone) : ALL_ROUND};
    lightColor[localLights] = light.color * light.intensity;
    spotLights |= light.type == Light::Type::Spot;
    ++localLights;
}
