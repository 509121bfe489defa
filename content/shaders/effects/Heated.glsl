// Lit, and glowing from its base upwards as it gets hot.
uniform float _HeatAmount = 0;

vec4 Shade() {
    float glow = _HeatAmount * clamp(1.0 - vLocal.y, 0.0, 1.0);
    return vec4(mix(LitColor(), vec3(1.0, 0.42, 0.12), glow * 0.8), vColor.a);
}
