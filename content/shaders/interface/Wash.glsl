// Tints the view, which the quad covers: evenly, from its edges, or from above.
uniform float _Amount = 0;
uniform float _Even = 0.1;
uniform float _FromEdges = 0;
uniform float _FromAbove = 0;
uniform vec4 _LowColor = vec4(1, 1, 1, 1); // The tint at the bottom; _Color is the one at the top.

vec4 Shade() {
    vec2 uv = vUV;
    float strength = _Even + _FromEdges * smoothstep(0.25, 0.75, length(uv - 0.5)) + _FromAbove * uv.y * uv.y;
    return vec4(mix(_LowColor.rgb, vColor.rgb, uv.y), strength * _Amount);
}
