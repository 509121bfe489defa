// Glyphs from a distance field, whose edge is at 0.5. The whole part of u moves the edge outwards, for outlines.
uniform sampler2D _Atlas;

const float GROWTH_STEPS = 128.0; // As in TextMesher.cpp.

vec4 Shade() {
    float growth = floor(vUV.x);
    float outside = 0.5 - growth / GROWTH_STEPS - texture(_Atlas, vec2(vUV.x - growth, vUV.y)).r;
    return vec4(vColor.rgb, vColor.a * Coverage(outside));
}
