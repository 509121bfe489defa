// The horizon's colour at and below eye level, rising to the sky's.
uniform vec4 uSky;
uniform vec4 uHorizon;
uniform vec4 uRise; // Height of the line of sight: xy per unit of screen, z at the centre.
in vec2 vScreen;
out vec4 oColor;

void main() {
    float height = clamp((dot(vScreen, uRise.xy) + uRise.z) * 2.2, 0.0, 1.0);
    oColor = vec4(mix(uHorizon.rgb, uSky.rgb, height * (2.0 - height)), 1.0);
}
