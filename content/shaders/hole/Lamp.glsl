// A bulb that shines in its own colour.
uniform vec4 _TintColor = vec4(1, 0, 0, 1);

vec4 Shade() {
    return vec4(_TintColor.rgb * (0.85 + 0.15 * vNormal.y) + 0.25 * smoothstep(0.8, 1.0, vNormal.y), 1.0);
}
