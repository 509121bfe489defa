// The band around the ground's opening, on a quad that is wider than it. A dark band in the ground's own hue lies
// inside a pale line, so that one of the two shows on any ground.
uniform vec4 _BaseColor = vec4(1, 1, 1, 1); // The ground's colour.
uniform float _TrimDarkenAmount = 0.42;
uniform float _BurnAmount = 0;

vec4 Shade() {
    // The quad floats above any path or rug, and the band is drawn as if it lay on the ground.
    vec2 offset = GroundInSight() - uOpening.xz;
    float width = min(0.05 + 0.055 * uOpening.w, 0.5 * uOpening.w);
    float outside = length(offset) - uOpening.w;

    vec3 ground = _BaseColor.rgb;
    vec3 band = ground * mix(vec3(1.0), ground, 0.4) * (1.0 - _TrimDarkenAmount);
    vec3 line = mix(ground, vec3(1.0, 0.98, 0.9), 0.55);
    vec3 color = Lit(mix(line, band, Coverage(outside - 0.68 * width)));

    float flicker = 0.5 + 0.5 * sin(7.0 * atan(offset.y, offset.x) + 9.0 * uClock.x);
    color = mix(color, mix(vec3(1.0, 0.35, 0.1), vec3(1.0, 0.8, 0.25), flicker), _BurnAmount);

    // It overhangs a little, to hide the ground's jagged cut.
    return vec4(color, Coverage(outside - width) * Coverage(-outside - 0.25 * width));
}
