// A drone's camera, over the view that the quad covers: corner brackets, a cross, a blinking light and faint scan
// lines.
uniform float _Amount = 0;

vec4 Shade() {
    vec2 halfView = 0.5 * vec2(vSize.x / vSize.y, 1.0);
    vec2 point = (vUV - 0.5) * 2.0 * halfView;
    vec2 frame = halfView - 0.06 * _Amount;
    vec2 toCorner = frame - abs(point);

    float brackets = Coverage(abs(RoundedBox(point, 2.0 * frame, 0.03)) - 0.004) * step(max(toCorner.x, toCorner.y), 0.12);
    float sight = Coverage(min(RoundedBox(point, vec2(0.06, 0.005), 1.0), RoundedBox(point, vec2(0.005, 0.06), 1.0)));
    float light = Coverage(length(point - vec2(0.06 - frame.x, frame.y - 0.06)) - 0.02) * step(fract(uClock.x), 0.6);
    float haze = 0.05 + 0.04 * sin(point.y * 500.0) + 0.35 * smoothstep(0.4, 0.8, length(vUV - 0.5));

    vec4 color = mix(vec4(0.08, 0.2, 0.24, haze), vec4(1.0, 1.0, 1.0, 0.9), max(brackets, 0.7 * sight));
    color = mix(color, vec4(0.95, 0.3, 0.3, 1.0), light);
    return vec4(color.rgb, color.a * _Amount);
}
