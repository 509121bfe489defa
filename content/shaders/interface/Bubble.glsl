// The disc behind an item: a pale tint of its colour with a rim, and turning rays once it is selected.
uniform float _SelectedAmount = 0;

vec4 Shade() {
    vec2 point = vUV * 2.0 - 1.0;
    float radius = length(point);
    float ray = smoothstep(-0.1, 0.1, sin(atan(point.y, point.x) * 12.0 + uClock.y));
    float pale = 0.5 + _SelectedAmount * (0.1 * ray + 0.4 * (0.7 - radius));
    float inside = Coverage(radius - mix(0.9, 0.95, _SelectedAmount));
    return vec4(mix(vColor.rgb, vec3(1.0, 0.98, 0.94), pale * inside), vColor.a * Coverage(radius - 0.99));
}
