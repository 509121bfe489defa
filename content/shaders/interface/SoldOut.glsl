// A rounded slab that fades to a hatched grey as the amount rises.
uniform float _Amount = 0;
uniform float _Radius = 0.3;

vec4 Shade() {
    vec2 point = (vUV - 0.5) * vSize;
    float hatch = Coverage(abs(fract((point.x + point.y) * 1.5) - 0.5) - 0.25);
    vec3 grey = vec3(0.82, 0.82, 0.87) + 0.03 * hatch;
    return vec4(mix(vColor.rgb, grey, _Amount), vColor.a * Coverage(RoundedBox(point, vSize, _Radius)));
}
