// Flattens a mesh onto the ground along the sunlight. Multiplied into the picture, it turns sunlit ground to shade.
#pragma vertex
const float LIFT = 0.06; // Above paths and rugs.

vec3 Displace(vec3 world) {
    vec2 ground = world.xz - uToSun.xz * ((world.y - LIFT) / uToSun.y);
    return vec3(ground.x, LIFT, ground.y);
}

#pragma fragment
vec4 Shade() {
    if (vWorld.y < 0.0) discard;
    return vec4(min(uShadeColor.rgb * 1.08 / max(uSunColor.rgb, 0.01), 1.0), 1.0);
}
