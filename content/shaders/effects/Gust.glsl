// Streaks of wind on a cylinder, racing down it (_Speed -1, drawn in) or up it (+1, blown out), as strong as _Amount.
uniform float _Amount = 1;
uniform float _Speed = 1;

vec4 Shade() {
    float streak = 0.5 + 0.5 * sin((vUV.x * 7.0 + vUV.y * 2.0 - _Speed * uClock.x * 3.0) * 6.2832);
    float body = smoothstep(0.55, 0.95, streak);
    float ends = smoothstep(0.0, 0.15, vUV.y) * (1.0 - smoothstep(0.7, 1.0, vUV.y));
    return vec4(vColor.rgb, vColor.a * body * ends * clamp(_Amount, 0.0, 1.0));
}
