// A billowing column on a ribbon that runs upwards. It thins out towards the top, and as _Amount falls.
uniform float _Amount = 1;

vec4 Shade() {
    float across = vUV.y * 2.0 - 1.0;
    float rise = vUV.x * 17.0 - uClock.x * 2.6 + (across < 0.0 ? 1.7 : 0.0);
    float billow = 0.5 + 0.22 * abs(sin(rise)) + 0.08 * sin(rise * 0.43);
    float reach = billow * _Amount * smoothstep(0.0, 0.04, vUV.x);

    float lit = Coverage(across + 0.25 - 0.3 * abs(sin(rise + 0.9)));
    float fade = 1.0 - smoothstep(0.35, 1.0, vUV.x);
    return vec4(mix(vColor.rgb, vec3(1.0), 0.15 * lit + 0.4 * vUV.x), vColor.a * fade * Coverage(abs(across) - reach));
}
