// A searchlight's beam: a cone along +z, one unit long, that thins out along its length and towards its edges.
uniform float _Brightness = 0.25;

vec4 Shade() {
    float facing = abs(dot(normalize(vNormal), ViewDirection()));
    return vec4(vColor.rgb, vColor.a * sqrt(_Brightness) * mix(1.0, 0.3, sqrt(clamp(vLocal.z, 0.0, 1.0))) * facing);
}
