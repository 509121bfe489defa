// The store's wallpaper: stripes that wave.
uniform float _WiggleAmount = 1;
uniform float _WiggleOffset = 0;

vec4 Shade() {
    vec2 point = (vUV - 0.5) * vSize;
    float wave = 0.22 * _WiggleAmount * sin(point.x * 1.7 + _WiggleOffset * 250.0);
    float stripe = Coverage(abs(fract((point.y + wave) * 0.7) - 0.5) - 0.25);
    return vec4(mix(vColor.rgb, vec3(1.0), 0.08 * stripe), vColor.a);
}
