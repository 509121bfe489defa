// A disc of slowly turning rays, behind a portrait or a filmed object. At an amount of 0 it is an empty hole, shaded
// deeper towards its middle; with water in it, it holds rippling water.
uniform float _Amount = 1;
uniform float _Water = 0;

vec4 Shade() {
    vec2 point = vUV * 2.0 - 1.0;
    float radius = length(point);
    float ray = smoothstep(-0.1, 0.1, sin(atan(point.y, point.x) * 10.0 + uClock.y * 1.5));
    vec3 lit = mix(vColor.rgb, vec3(1.0), 0.18 * ray + 0.25 * max(0.0, 1.0 - radius));
    vec3 hole = mix(vec3(0.09, 0.08, 0.15), vec3(0.3, 0.26, 0.4), smoothstep(0.45, 0.97, radius));
    float ripple = smoothstep(0.82, 0.97, sin(radius * 16.0 - uClock.y * 3.0)) * (1.0 - radius);
    vec3 water = mix(vec3(0.16, 0.55, 0.78), vec3(0.45, 0.82, 0.93), smoothstep(0.9, 0.2, radius));
    water = mix(water, vec3(0.95, 0.99, 1.0), 0.6 * ripple);
    vec3 empty = mix(hole, water, _Water);
    return vec4(mix(empty, lit, _Amount), vColor.a * Coverage(radius - 0.99));
}
