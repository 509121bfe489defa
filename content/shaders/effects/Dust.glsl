// A round puff in its particle's colour, paled so that it shows against the ground that it came from.

vec4 Shade() {
    vec3 pale = mix(vColor.rgb, vec3(1.0, 0.97, 0.9), 0.45 + 0.25 * vUV.y);
    return vec4(pale * uSunColor.rgb, 0.9 * Coverage(length(vUV - 0.5) - 0.48));
}
