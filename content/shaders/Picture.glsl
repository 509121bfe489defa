// A texture on a quad, unlit, with corners that may be rounded.
uniform sampler2D _MainTex;
uniform float _Radius = 0;

vec4 Shade() {
    vec4 color = vColor * texture(_MainTex, vUV * _MainTex_Tiling.xy + _MainTex_Tiling.zw);
    if (_Radius > 0.0) color.a *= Coverage(RoundedBox((vUV - 0.5) * vSize, vSize, _Radius));
    return color;
}
