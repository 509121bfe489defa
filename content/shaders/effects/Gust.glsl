// Streaks of wind on a cylinder that hangs from the drone, racing down it (_Speed -1, drawn in) or up it (+1, blown
// out), as strong as _Amount. A modelled cylinder has no texture coordinates: the streaks go by its own shape, which
// runs from the drone at height 0 down to its foot at -LENGTH.
uniform float _Amount = 1;
uniform float _Speed = 1;

const float LENGTH = 5.0;

vec4 Shade() {
    float around = atan(vLocal.z, vLocal.x) / 6.2832;
    float along = clamp(-vLocal.y / LENGTH, 0.0, 1.0);
    float streak = 0.5 + 0.5 * sin((around * 7.0 + along * 2.0 - _Speed * uClock.x * 3.0) * 6.2832);
    float body = smoothstep(0.55, 0.95, streak);
    float ends = smoothstep(0.0, 0.15, along) * (1.0 - smoothstep(0.7, 1.0, along));
    return vec4(vColor.rgb, vColor.a * body * ends * clamp(_Amount, 0.0, 1.0));
}
