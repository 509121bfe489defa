// The rim of the ground's opening, drawn only where something stands in front of it: a pale ring over a faint fill, so
// that a hole behind a house or a tree is never lost.
uniform vec4 _BaseColor = vec4(1, 0.98, 0.9, 1);
uniform float _LineAlpha = 0.85;
uniform float _FillAlpha = 0.2;

vec4 Shade() {
    vec2 offset = GroundInSight() - uOpening.xz;
    float outside = length(offset) - uOpening.w;
    float width = min(0.06 + 0.05 * uOpening.w, 0.4 * uOpening.w);
    float line = Coverage(abs(outside + 0.5 * width) - 0.5 * width);
    float fill = Coverage(outside);
    return vec4(_BaseColor.rgb, max(line * _LineAlpha, fill * _FillAlpha));
}
