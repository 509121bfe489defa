// Vertex colours under the scene's lights.
uniform vec4 _Emission = vec4(0, 0, 0, 0);

vec4 Shade() {
    return vec4(LitColor() + _Emission.rgb, vColor.a);
}
