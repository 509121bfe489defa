// The hole's wall: wavy layers of earth. They lie still in the world, so they slide past as the hole moves.
vec4 Shade() {
    if (!SeenThroughOpening()) discard;
    float depth = uOpening.y - vWorld.y + 0.035 * (sin(2.3 * vWorld.x) + sin(2.9 * vWorld.z + 1.0));
    float layer = floor(3.2 * sqrt(max(depth, 0.0)));
    return vec4(LitColor() * (1.12 - 0.2 * mod(layer, 2.0)), 1.0);
}
