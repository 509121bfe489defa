// Blurs each pixel by its distance from the plane of focus.
uniform sampler2D uColor;
uniform highp sampler2D uDepth;
uniform vec4 uFocus; // x: distance, y: sharp share of that distance, z: strength, w: largest radius in pixels.
uniform vec4 uClip;  // x: near, y: far, z: samples.
uniform vec4 uView;  // The centres of the bottom left and top right pixels of the camera's picture.
out vec4 oColor;

const float GOLDEN_ANGLE = 2.39996;

void main() {
    vec2 pixel = 1.0 / vec2(textureSize(uColor, 0));
    vec2 uv = gl_FragCoord.xy * pixel;
    float depth = uClip.x * uClip.y / (uClip.y - texture(uDepth, uv).r * (uClip.y - uClip.x));
    float radius = clamp((abs(depth - uFocus.x) / depth - uFocus.y) * uFocus.z, 0.0, 1.0) * uFocus.w;
    vec4 sum = texture(uColor, uv);
    float count = 1.0;
    for (; radius > 0.3 && count <= uClip.z; ++count) {
        float angle = count * GOLDEN_ANGLE;
        vec2 point = gl_FragCoord.xy + vec2(cos(angle), sin(angle)) * radius * sqrt(count / uClip.z);
        sum += textureLod(uColor, clamp(point, uView.xy, uView.zw) * pixel, 0.0);
    }
    oColor = sum / count;
}
