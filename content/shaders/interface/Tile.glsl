// The interface's panels and keys: a rounded slab with a darker lip along its foot and, if asked, a title bar.
uniform float _Radius = 0.3; // Lengths are in world units.
uniform float _Lip = 0.09;
uniform float _Header = 0;
uniform vec4 _HeaderColor = vec4(0.32, 0.84, 0.77, 1);
uniform float _Cutoff = 1; // The share of the height shown, opening from the middle.

vec4 Shade() {
    vec2 point = (vUV - 0.5) * vSize;
    vec3 face = mix(vColor.rgb, _HeaderColor.rgb, Coverage(0.5 * vSize.y - _Header - point.y) * step(0.001, _Header));
    vec3 lip = vColor.rgb * vec3(0.7, 0.68, 0.8);
    float onFace = Coverage(RoundedBox(point - vec2(0.0, _Lip), vSize + vec2(0.04, 0.0), _Radius));
    float shown = Coverage(RoundedBox(point, vSize * vec2(1.0, _Cutoff), _Radius)) * step(0.001, _Cutoff);
    return vec4(mix(lip, face, max(onFace, step(0.0, point.y))), vColor.a * shown);
}
