// A page of the ledger, whose lines creep upwards.
uniform float _Offset = 0; // Seconds.

vec4 Shade() {
    vec2 point = (vUV - 0.5) * vSize;
    float rule = Coverage(abs(fract((point.y - _Offset * 0.1) / 0.62) - 0.5) - 0.02);
    float margin = Coverage(abs(abs(abs(point.x) - 6.9) - 0.05) - 0.012);
    vec3 color = mix(vColor.rgb, vec3(0.56, 0.72, 0.86), 0.4 * rule);
    color = mix(color, vec3(0.91, 0.34, 0.31), 0.5 * margin);
    return vec4(color * (1.02 - 0.008 * abs(point.x)), vColor.a);
}
