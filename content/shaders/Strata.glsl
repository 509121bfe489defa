// The wall of a shaft, seen from inside while falling: layers of earth that rush upwards, darker towards the sides.
uniform vec4 _Light = vec4(0.85, 0.47, 0.31, 1);
uniform vec4 _Dark = vec4(0.42, 0.25, 0.45, 1);
uniform vec4 _Edge = vec4(0.17, 0.15, 0.25, 1);
uniform float _Speed = 2.2; // Layers a second.

const float FACET_WIDTH = 1.6;

float Noise(float a, float b) {
    return fract(sin(a * 91.7 + b * 37.3) * 437.585);
}

// A layer's upper edge is a line of straight pieces, like the facets of everything else.
float Boundary(float layer, float x) {
    float facet = x / FACET_WIDTH + layer * 0.37;
    return layer + 0.45 * mix(Noise(layer, floor(facet)), Noise(layer, floor(facet) + 1.0), fract(facet));
}

vec4 Shade() {
    vec2 point = (vUV - 0.5) * vSize;
    float depth = mod(uClock.x * _Speed, 240.0) - point.y * 0.42 + point.x * point.x * 0.008 + 20.0;
    float layer = floor(depth);
    layer -= step(depth, Boundary(layer, point.x));

    vec3 earth = mix(_Dark.rgb, _Light.rgb, 0.2 + 0.35 * mod(layer, 2.0) + 0.45 * Noise(layer, 0.5));
    earth *= 1.0 - 0.1 * step(depth, Boundary(layer, point.x) + 0.12);
    float side = floor(abs(point.x) / FACET_WIDTH + 0.5) / 7.0;
    return vec4(mix(earth, _Edge.rgb, min(side, 0.92)), 1.0);
}
