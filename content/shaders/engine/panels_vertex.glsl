// The vertex stage of the developer panels, whose positions are pixels from the bottom left.
uniform vec4 uScreen;
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUV;
out vec4 vColor;
out vec2 vUV;

void main() {
    vColor = aColor;
    vUV = aUV;
    gl_Position = vec4(aPosition.xy / uScreen.xy * 2.0 - 1.0, 0.0, 1.0);
}
