// The fragment stage of every material shader, and the functions that its Shade may call.
out vec4 oColor;

vec4 Shade();

// What the scene's spot and point lights add here.
vec3 LocalLight() {
    vec3 sum = vec3(0.0);
#if LOCAL_LIGHTS > 0
    for (int i = 0; i < LOCAL_LIGHTS; ++i) {
        vec3 away = vWorld - uLightPosition[i].xyz;
        float spanSquared = dot(away, away) + 1e-8;
        float overSpan = inversesqrt(spanSquared);
        float strength = max(1.0 - spanSquared * uLightPosition[i].w, 0.0);
        strength *= clamp(0.5 - 0.7 * overSpan * dot(away, vNormal), 0.0, 1.0);
#ifdef SPOT_LIGHTS
        float edge = uLightAxis[i].w;
        strength *= clamp((overSpan * dot(away, uLightAxis[i].xyz) - edge) / (0.25 * (1.0 - edge)), 0.0, 1.0);
#endif
        sum += uLightColor[i].rgb * strength;
    }
#endif
    return sum;
}

// vColor under all the lights. Cheaper than Lit(vColor.rgb).
vec3 LitColor() {
    return vSunlit + vColor.rgb * LocalLight();
}

// Any colour under all the lights.
vec3 Lit(vec3 color) {
    return Sunlit(color, vNormal) + color * LocalLight();
}

// 0..1 across the camera's picture, from the bottom left.
vec2 ViewportUV() {
    return (gl_FragCoord.xy - uViewport.xy) / uViewport.zw;
}

// The unit direction in which the camera sees this point.
vec3 ViewDirection() {
    return normalize(mix(uCameraForward.xyz, vWorld - uCameraPosition.xyz, uCameraPosition.w));
}

// Signed distance from a rounded box centred on the origin; negative inside.
float RoundedBox(vec2 point, vec2 size, float radius) {
    radius = min(radius, 0.5 * min(size.x, size.y));
    vec2 corner = abs(point) - 0.5 * size + radius;
    return length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - radius;
}

// 1 inside a signed distance's shape and 0 outside, with an edge one pixel wide.
float Coverage(float signedDistance) {
    float pixel = length(vec2(dFdx(signedDistance), dFdy(signedDistance)));
    return clamp(0.5 - signedDistance / max(pixel, 1e-6), 0.0, 1.0);
}

bool InOpening(vec2 ground) {
    vec2 offset = ground - uOpening.xz;
    return dot(offset, offset) < uOpening.w * uOpening.w;
}

vec3 LineOfSight() {
    return mix(uCameraForward.xyz, vWorld - uCameraPosition.xyz, uCameraPosition.w);
}

// Where the line of sight to this point crosses the ground.
vec2 GroundInSight() {
    vec3 sight = LineOfSight();
    return vWorld.xz - sight.xz * ((vWorld.y - uOpening.y) / sight.y);
}

bool SeenThroughOpening() {
    return LineOfSight().y < 0.0 && InOpening(GroundInSight());
}

void main() {
#ifdef CUT_BY_OPENING
    // Paths and rugs are cut as if they had no thickness, so that their edge hides under the lip. The engine draws
    // without the cut wherever nothing lower than 0.3 above the opening can be seen over it (CUT_HEIGHT).
    float height = vWorld.y - uOpening.y;
    if (height < 0.3 && InOpening(abs(height) < 0.055 ? GroundInSight() : vWorld.xz)) discard;
#endif
    vec4 color = Shade();
    color.rgb = mix(color.rgb, uFogTarget.rgb, clamp(vFog, 0.0, 1.0) * uFogTarget.a);
#ifdef SUNKEN
    if (SeenThroughOpening()) color.rgb *= 1.0 - smoothstep(0.0, 0.5 + 1.3 * uOpening.w, uOpening.y - vWorld.y);
#endif
    oColor = color;
}
