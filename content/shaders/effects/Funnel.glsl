// The tornado's funnel on a tube: streaks that wind around it and race upwards. It thins to nothing as _Amount falls.
uniform float _Amount = 1;

vec4 Shade() {
    float streak = 0.5 + 0.5 * sin((vUV.x * 3.0 + vUV.y * 5.0 - uClock.x * 1.8) * 6.2832);
    float gust = 0.5 + 0.5 * sin(vUV.y * 23.0 - uClock.x * 4.0 + vUV.x * 6.2832);
    float body = smoothstep(0.2, 0.8, streak * 0.7 + gust * 0.3);
    float ends = smoothstep(0.0, 0.08, vUV.y) * (1.0 - smoothstep(0.8, 1.0, vUV.y));
    return vec4(mix(vColor.rgb, vec3(1.0), 0.25 * body), vColor.a * ends * _Amount * (0.35 + 0.65 * body));
}
