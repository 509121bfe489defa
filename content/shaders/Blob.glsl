// A soft round spot on a quad.
uniform vec4 _TintColor = vec4(1, 1, 1, 1);
uniform float _Softness = 1; // The share of the radius over which it fades.

vec4 Shade() {
    float inside = 1.0 - 2.0 * length(vUV - 0.5);
    vec4 color = vColor * _TintColor;
    return vec4(color.rgb, color.a * smoothstep(0.0, max(_Softness, 0.02), inside));
}
