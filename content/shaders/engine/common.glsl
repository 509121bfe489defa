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
    vec4 uLightPosition[MAX_LOCAL_LIGHTS]; // w: 1 / range.
    vec4 uLightAxis[MAX_LOCAL_LIGHTS];     // w: cosine of half the cone.
    vec4 uLightColor[MAX_LOCAL_LIGHTS];
};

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

// A colour under the sun and sky. Turning from the sun deepens it and moves it to the shade's hue, never to grey.
vec3 Sunlit(vec3 color, vec3 normal) {
    float sun = clamp(dot(normal, uToSun.xyz) * 0.95 + 0.25, 0.0, 1.0);
    vec3 hue = color + 1.0 - max(color.r, max(color.g, color.b));
    vec3 shaded = color * mix(vec3(1.0), hue, 0.3) * uShadeColor.rgb * (1.0 + 0.12 * normal.y + 0.05 * normal.x);
    return mix(shaded, color * uSunColor.rgb, sun);
}
