// The surface of the water in the hole: rings that run outwards, and arcs when it is electrified.
uniform float _Electricity = 0;

vec4 Shade() {
    float radius = length(vLocal.xz);
    float angle = atan(vLocal.z, vLocal.x + 1e-5);
    float ripple = sin(16.0 * radius - 2.5 * uClock.x + 0.8 * sin(3.0 * angle + uClock.x));
    float foam = max(0.3 * smoothstep(0.75, 0.85, ripple), 0.6 * smoothstep(0.72, 0.74, radius));
    vec3 color = mix(Lit(_Color.rgb), vec3(1.0), foam);

    float jitter = floor(14.0 * uClock.x);
    float arc = abs(sin(2.5 * angle + 1.7 * jitter + 0.5 * sin(23.0 * radius + 5.0 * jitter))) * radius;
    return vec4(mix(color, vec3(1.0, 1.0, 0.55), _Electricity * (0.3 + 0.7 * step(arc, 0.05))), 1.0);
}
