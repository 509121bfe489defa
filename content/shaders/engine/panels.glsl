// The developer panels' letters, boxes and pictures.
uniform sampler2D uPicture;
in vec4 vColor;
in vec2 vUV;
out vec4 oColor;

void main() {
    oColor = vColor * texture(uPicture, vUV);
}
