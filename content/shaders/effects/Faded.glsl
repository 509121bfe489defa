// Unlit, and faded out as _Amount falls to 0: the boss's crosshair and its aiming laser.
uniform float _Amount = 1;

vec4 Shade() {
    return vec4(vColor.rgb, vColor.a * clamp(_Amount, 0.0, 1.0));
}
