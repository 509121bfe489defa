// The wall under the ground's opening. Nothing of it shows from outside; the engine fades it to black with depth.
vec4 Shade() {
    if (!SeenThroughOpening()) discard;
    return vec4(LitColor(), 1.0);
}
