// A glowing skin around a body: brightest at its rim, rippling, and as strong as _Amount.
uniform float _Amount = 1;

vec4 Shade() {
    vec3 toEye = normalize(uCameraPosition.xyz - vWorld);
    float rim = 1.0 - abs(dot(normalize(vNormal), toEye));
    float ripple = 0.5 + 0.5 * sin(vLocal.y * 9.0 - uClock.x * 6.0);
    float glow = clamp(rim * rim * 1.4 + 0.25 * ripple, 0.0, 1.0);
    return vec4(mix(vColor.rgb, vec3(1.0), 0.35 * rim), vColor.a * glow * clamp(_Amount, 0.0, 1.0));
}
