// Lit, and blended towards the ground's colour. A trace of its own is left, so that a sharp eye still finds it.
uniform float _Amount = 0;
uniform vec4 _ColorCamo = vec4(1, 1, 1, 1);

vec4 Shade() {
    return vec4(Lit(mix(vColor.rgb, _ColorCamo.rgb, _Amount * 0.88)), vColor.a);
}
