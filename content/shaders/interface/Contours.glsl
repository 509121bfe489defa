// A map's contour lines, which spread as the amount rises.
uniform float _Amount = 1;

vec4 Shade() {
    vec2 point = (vUV - 0.5) * vSize + uClock.y * 0.08;
    float height = sin(point.x * 0.42 + 1.3 * sin(point.y * 0.5)) + sin(point.y * 0.55 + sin(point.x * 0.31) + 2.0);
    float line = Coverage(abs(fract(height * 1.6 * _Amount) - 0.5) - 0.03);
    return vec4(mix(vColor.rgb * (1.0 + 0.04 * height), vec3(1.0), 0.1 * line * _Amount), vColor.a);
}
