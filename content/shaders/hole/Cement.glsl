// Dark and wet when poured, pale when set.
uniform float _Solidity = 1;

vec4 Shade() {
    float swirl = sin(12.0 * length(vLocal.xz) - 3.0 * uClock.x);
    return vec4(LitColor() * mix(0.62 + 0.06 * swirl, 1.0, _Solidity), 1.0);
}
