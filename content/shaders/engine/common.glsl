// Comes first in both stages of every material shader. The block mirrors ViewUniforms in the engine.
const int MAX_LOCAL_LIGHTS = 4;

layout(std140) uniform View {
    mat4 uViewProjection; // From world axes centred on the camera, so that nothing shimmers far from the origin.
    vec4 uCameraPosition; // w: 1 for a perspective camera, 0 for an orthographic one.
    vec4 uCameraForward;
    vec4 uViewport;       // x, y, width and height in pixels.
    vec4 uClock;          // x: game seconds, y: seconds that run on while paused.
    vec4 uToSun;
    vec4 uSunColor;
    vec4 uShadeColor;
    vec4 uSkyColor;
    vec4 uHorizonColor;
    vec4 uFogRange;       // x: start, y: 1 / length, or 0 without fog.
    vec4 uOpening;        // xyz: centre of the ground's opening, w: its radius, or 0 without one.
    vec4 uLightPosition[MAX_LOCAL_LIGHTS]; // w: 1 / range squared.
    vec4 uLightAxis[MAX_LOCAL_LIGHTS];     // w: cosine of half the cone.
    vec4 uLightColor[MAX_LOCAL_LIGHTS];
};
uniform vec4 uFogTarget; // What this material fades to in fog; alpha 0 for no fog.

#ifdef VERTEX_STAGE
#define VARYING out
#else
#define VARYING in
#endif

VARYING vec4 vColor;      // Vertex colour times _Color, with _Alpha in its alpha.
VARYING vec3 vSunlit;     // vColor under the sun and sky.
VARYING vec2 vUV;
VARYING vec3 vLocal;
VARYING vec3 vWorld;
VARYING vec3 vNormal;
VARYING float vFog;
flat VARYING vec2 vSize;  // World length of the object's x and y axes: the size of a quad.
flat VARYING vec4 _Color;
flat VARYING float _Alpha;

// What shade multiplies a colour by, as a painter would mix it: deeper and cooler, with yellows turning to orange and
// greens to teal, and never to grey.
vec3 ShadeTint(vec3 color) {
    color = min(color, 1.0);
    float brightest = max(color.r, max(color.g, color.b));
    vec3 deeper = 1.0 - 0.45 * (brightest - color);
    deeper.r *= 1.0 - 0.6 * clamp(color.g - color.r, 0.0, 0.25);
    deeper.g *= 1.0 - 0.9 * clamp(min(color.r - color.g, color.g - color.b), 0.0, 0.15);
    float vividness = brightest - min(color.r, min(color.g, color.b));
    return deeper * uShadeColor.rgb * (1.0 + 0.2 * vividness);
}

// A colour under the sun and sky.
vec3 Sunlit(vec3 color, vec3 normal) {
    float sun = clamp(dot(normal, uToSun.xyz) + 0.25, 0.0, 1.0);
    return color * mix(ShadeTint(color) * (1.0 + 0.1 * normal.y + 0.05 * normal.x), uSunColor.rgb, sun);
}
