// Multiplies the picture by _Gloom, except where _Texture, a picture of the light alone, is bright.
uniform sampler2D _Texture;
uniform vec4 _Gloom = vec4(0.13, 0.13, 0.25, 1);

vec4 Shade() {
    vec3 light = texture(_Texture, ViewportUV() * _Texture_Tiling.xy + _Texture_Tiling.zw).rgb;
    return vec4(mix(_Gloom.rgb, vec3(1.0), light), 1.0);
}
