// A rounded rectangle that fills its quad, crisp at any size. Lengths are in world units.
uniform float _Radius = 0.2;
uniform float _Border = 0;
uniform vec4 _BorderColor = vec4(1, 1, 1, 1);
uniform vec4 _BottomTint = vec4(1, 1, 1, 1); // Multiplies the fill towards the bottom.
uniform float _Softness = 0;                 // Blurs the edge inwards, for drop shadows and glows.
uniform float _Cutoff = 1;                   // The share of the width shown, from the left, for bars and wipes.

vec4 Shade() {
    vec2 point = (vUV - 0.5) * vSize;
    float edge = RoundedBox(point, vSize, _Radius);
    vec4 color = vColor * mix(_BottomTint, vec4(1.0), vUV.y);
    if (_Border > 0.0) color = mix(vec4(_BorderColor.rgb, _BorderColor.a * _Alpha), color, Coverage(edge + _Border));
    color.a *= _Softness > 0.0 ? smoothstep(0.0, _Softness, -edge) : Coverage(edge);
    if (_Cutoff < 1.0) color.a *= _Cutoff > 0.0 ? Coverage((vUV.x - _Cutoff) * vSize.x) : 0.0;
    return color;
}
