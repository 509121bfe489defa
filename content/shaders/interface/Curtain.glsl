// A flat colour that is lighter in the middle of the screen.
uniform float _Fade = 1;

vec4 Shade() {
    return vec4(vColor.rgb * (1.08 - 0.35 * length(ViewportUV() - 0.5)), vColor.a * _Fade);
}
