// A picture drawn apart, its colours already multiplied by their cover, laid over the one below.
uniform sampler2D uLayer;
out vec4 oColor;

void main() {
    vec4 color = texelFetch(uLayer, ivec2(gl_FragCoord.xy), 0);
    // Where it holds nothing, no sample below need be read or written.
    if (color == vec4(0.0)) discard;
    oColor = color;
}
