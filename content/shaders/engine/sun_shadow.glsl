// Flattens a mesh onto the ground along the sunlight. Multiplied into the picture, it turns sunlit ground to shade.
uniform vec4 _GroundColor = vec4(1, 1, 1, 1);

#pragma vertex
const float LIFT = 0.15; // Above paths and rugs.
flat out vec3 vTint;

vec3 Displace(vec3 world) {
    vTint = min(ShadeTint(_GroundColor.rgb) * 1.1 / max(uSunColor.rgb, 0.01), 1.0);
    vec3 ground = world - uToSun.xyz * (world.y / uToSun.y);
    // Lifted along the line of sight, it stays where it was in the picture.
    vec3 toCamera = mix(-uCameraForward.xyz, uCameraPosition.xyz - ground, uCameraPosition.w);
    return ground + toCamera * (LIFT / max(toCamera.y, 2.0 * LIFT));
}

#pragma fragment
flat in vec3 vTint;

vec4 Shade() {
    if (vWorld.y < 0.0) discard;
    return vec4(vTint, 1.0);
}
