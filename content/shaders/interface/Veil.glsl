// Dims the view behind a window, most at the edges.
uniform float _Cutoff = 1;

vec4 Shade() {
    float edge = length(ViewportUV() - 0.5);
    return vec4(vColor.rgb, vColor.a * _Cutoff * (0.85 + 0.3 * edge));
}
