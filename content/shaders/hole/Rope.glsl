// A twisted rope that lies in a ring. It has no picture: the texture's offset alone makes it run.
uniform sampler2D _MainTex;

vec4 Shade() {
    float along = 14.0 * atan(vLocal.z, vLocal.x) + 60.0 * length(vLocal.xz) + 6.2832 * _MainTex_Tiling.z;
    return vec4(LitColor() * (0.8 + 0.2 * step(0.0, sin(along))), 1.0);
}
