// A security screen: its picture under a tint, unlit. With no picture it shows the tint alone.
uniform sampler2D _Texture;
uniform vec4 _Tint = vec4(0, 0, 0, 1);

vec4 Shade() {
    return vec4(texture(_Texture, vUV * _Texture_Tiling.xy + _Texture_Tiling.zw).rgb * _Tint.rgb, 1.0);
}
