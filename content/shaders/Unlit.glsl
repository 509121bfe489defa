// Vertex colours as they are.
uniform vec4 _TintColor = vec4(1, 1, 1, 1);

vec4 Shade() {
    return vColor * _TintColor;
}
