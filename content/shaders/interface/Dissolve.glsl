// A flat model that swims out of focus and is gone at a blur of 1.
uniform float _Blur = 0;

#pragma vertex
vec3 Displace(vec3 world) {
    return world + _Blur * vec3(0.8 * vLocal.x + 0.5 * sin(vLocal.y * 5.0), 0.4 * sin(vLocal.x * 3.0), 0.0);
}

#pragma fragment
vec4 Shade() {
    return vec4(vColor.rgb, vColor.a * (1.0 - _Blur));
}
