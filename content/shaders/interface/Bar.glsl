// A pill that fills from the left, with stripes that crawl along it.
uniform float _Cutoff = 1;
uniform vec4 _BottomColor = vec4(0.32, 0.84, 0.77, 1);

vec4 Shade() {
    vec2 point = (vUV - 0.5) * vSize;
    vec2 filled = vec2(vSize.x * clamp(_Cutoff, 0.0, 1.0), vSize.y);
    float edge = RoundedBox(point + vec2(0.5 * (vSize.x - filled.x), 0.0), filled, vSize.y);
    float stripe = Coverage(abs(fract((point.x - point.y) * 1.6 - uClock.y * 0.5) - 0.5) - 0.25);
    vec3 color = mix(_BottomColor.rgb, vec3(1.0), 0.14 * stripe + 0.16 * vUV.y);
    return vec4(color, _Alpha * Coverage(edge) * step(0.001, _Cutoff));
}
