// The screen fade: the view sinks into a closing hole.
uniform float _Fade = 0;

vec4 Shade() {
    vec2 point = (ViewportUV() - 0.5) * uViewport.zw;
    float fromCentre = length(point) / (0.5 * length(uViewport.zw));
    float opening = 1.0 - smoothstep(0.0, 1.0, _Fade);
    float outside = 1.0 - Coverage(fromCentre - (opening * 1.02 - 0.01));
    return vec4(vColor.rgb, max(outside, _Fade * _Fade * _Fade));
}
