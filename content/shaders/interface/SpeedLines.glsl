// Streaks that rush along the edges of the view and leave its middle clear. The quad covers the view.
uniform float _Amount = 0;
uniform vec4 _Direction = vec4(0, 0, 0, 0); // The axis that they run along; none for lines out of the centre.

float Hash(float n) {
    return fract(sin(n * 12.9898) * 43758.5453);
}

vec4 Shade() {
    vec2 point = vUV * 2.0 - 1.0;
    bool radial = _Direction.xy == vec2(0.0);
    float side = dot(point, _Direction.yx);
    float across = radial ? atan(point.y, point.x) * 17.5 : side * 30.0;
    float along = radial ? -length(point) : dot(point, _Direction.xy) * 0.6;
    float outwards = radial ? length(point) : abs(side) * 1.2;

    float lane = Hash(floor(across));
    float travel = fract(along * 0.6 + uClock.x * (1.6 + lane * 1.4) + lane * 17.0);
    float thickness = 0.3 * sin(3.1416 * min(travel * 1.8, 1.0)) * smoothstep(0.45, 1.15, outwards);
    float line = smoothstep(0.0, 0.06, thickness * _Amount - abs(fract(across) - 0.5));
    return vec4(vColor.rgb, vColor.a * line * step(0.3, Hash(floor(across) + 0.5)));
}
