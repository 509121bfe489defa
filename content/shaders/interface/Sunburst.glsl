// A disc of slowly turning rays, behind a portrait or a filmed object. At an amount of 0 it is a dark, empty hole.
uniform float _Amount = 1;

vec4 Shade() {
    vec2 point = vUV * 2.0 - 1.0;
    float ray = smoothstep(-0.1, 0.1, sin(atan(point.y, point.x) * 10.0 + uClock.y * 1.5));
    vec3 lit = mix(vColor.rgb, vec3(1.0), 0.18 * ray + 0.25 * max(0.0, 1.0 - length(point)));
    return vec4(mix(vec3(0.17, 0.15, 0.25), lit, _Amount), vColor.a * Coverage(length(point) - 0.99));
}
