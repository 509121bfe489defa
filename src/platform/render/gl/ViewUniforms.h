#pragma once

#include "platform/math/Color.h"
#include "platform/math/Math.h"

class Camera;
class Light;
struct Atmosphere;

/// What every shader knows of a camera's view, laid out as the block `View` of `shaders/engine/common.glsl`, which
/// explains each member.
struct ViewUniforms {
    static constexpr int MAX_LOCAL_LIGHTS = 4;

    Matrix4 viewProjection;
    Vector4 cameraPosition, cameraForward, viewport, clock, toSun;
    Color sunColor, shadeColor, skyColor, horizonColor;
    Vector4 fogRange, opening;
    Vector4 lightPosition[MAX_LOCAL_LIGHTS], lightAxis[MAX_LOCAL_LIGHTS];
    Color lightColor[MAX_LOCAL_LIGHTS];

    // Beyond the block.
    int localLights = 0;
    bool spotLights = false; ///< Whether any of those has a cone.
    bool sunShadows = false;

    explicit ViewUniforms(const Camera& camera);

private:
    void SetAtmosphere(const Atmosphere& atmosphere, Quaternion frame);
    void GatherLights(const Camera& camera, const Atmosphere& atmosphere);
    void AddLocalLight(const Light& light);
};
