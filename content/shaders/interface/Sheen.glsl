// Slanting streaks of light, as on the glass of a phone.
vec4 Shade() {
    vec2 point = (vUV - 0.5) * vSize;
    float across = point.x - 0.6 * point.y + 0.4 * sin(uClock.y * 0.3);
    float streaks = Coverage(abs(across + 5.2) - 1.3) + Coverage(abs(across + 3.1) - 0.25) + Coverage(abs(across - 6.0) - 0.7);
    return vec4(vColor.rgb, vColor.a * streaks);
}
