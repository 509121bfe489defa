// A screen that lights up as _Amount rises from 0 (dark glass) to 1, with faint rolling lines across it.
uniform float _Amount = 0;
uniform vec4 _Dark = vec4(0.08, 0.07, 0.13, 1);

vec4 Shade() {
    float lines = 0.88 + 0.12 * sin(vLocal.y * 60.0 - uClock.x * 3.0);
    vec3 lit = vColor.rgb * lines;
    return vec4(mix(_Dark.rgb, lit, clamp(_Amount, 0.0, 1.0)), vColor.a);
}
