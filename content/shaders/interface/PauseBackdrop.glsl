// The paused game, blurred and rippling under the system's wallpaper of dots.
uniform sampler2D _MainTex;
uniform float _WiggleAmount = 0;
uniform float _WiggleOffset = 0;

vec4 Shade() {
    vec2 uv = ViewportUV();
    uv += 0.012 * _WiggleAmount * sin(uv.yx * 11.0 + _WiggleOffset * 300.0);
    vec2 texel = 0.9 / vec2(textureSize(_MainTex, 0));
    vec3 view = 0.25 * (texture(_MainTex, uv + texel).rgb + texture(_MainTex, uv - texel).rgb +
                        texture(_MainTex, uv + vec2(texel.x, -texel.y)).rgb +
                        texture(_MainTex, uv - vec2(texel.x, -texel.y)).rgb);
    vec2 cell = mat2(0.707, 0.707, -0.707, 0.707) * (vUV * vSize) * 1.1 + _WiggleOffset * 30.0;
    float dots = Coverage(length(fract(cell) - 0.5) - 0.09);
    return vec4(mix(view, _Color.rgb, 0.74) + 0.05 * dots, _Alpha);
}
