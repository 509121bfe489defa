// A sign that is torn into strips which slide apart and fade, as on a badly tuned television. It suits any mesh, and a
// quad with a picture.
uniform sampler2D _MainTex;
uniform float _DisplaceAmount = 0; // 0 is whole, and 1 is gone.
uniform float _Strips = 6;         // In each unit of height.
uniform float _Reach = 1.5;        // How far to each side it sways, in world units.

#pragma vertex
vec3 Displace(vec3 world) {
    return world + vec3(sin(world.y * 3.0 + uClock.x * 9.0) * _Reach * _DisplaceAmount * _DisplaceAmount, 0.0, 0.0);
}

#pragma fragment
vec4 Shade() {
    float strip = vWorld.y * _Strips + uClock.x * 2.0;
    float slide = sin(floor(strip) * 12.9) * 0.3 * _DisplaceAmount;
    vec4 color = vColor * texture(_MainTex, vUV + vec2(slide, 0.0));
    color.a *= step(_DisplaceAmount, fract(strip)) * (1.0 - _DisplaceAmount * _DisplaceAmount);
    return color;
}
