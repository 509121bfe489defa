// A monitor's screen: a picture (a still, a camera's feed or snow) under a tint. With no picture, the tint alone.
uniform sampler2D _Texture;
uniform vec4 _Tint = vec4(0, 0, 0, 1);

vec4 Shade() {
    return vec4(_Tint.rgb * texture(_Texture, vUV * _Texture_Tiling.xy + _Texture_Tiling.zw).rgb, 1.0);
}
