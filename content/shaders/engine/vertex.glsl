// The vertex stage of every material shader. A shader's own vertex section supplies Displace.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUV;
layout(location = 4) in mat3x4 aRows; // The object's matrix by rows, with the camera at the origin.
layout(location = 7) in vec4 aTint;
layout(location = 8) in float aAlpha;

#ifdef DISPLACES
vec3 Displace(vec3 world);
#endif

vec3 WorldNormal() {
    mat3 axes = transpose(mat3(aRows));
    mat3 cofactors = mat3(cross(axes[1], axes[2]), cross(axes[2], axes[0]), cross(axes[0], axes[1]));
    vec3 normal = cofactors * aNormal * (dot(axes[0], cofactors[0]) < 0.0 ? -1.0 : 1.0);
    return normal * inversesqrt(max(dot(normal, normal), 1e-30));
}

void main() {
#ifdef RELAY_UNIFORMS
    RELAY_UNIFORMS
#endif
    _Color = aTint;
    _Alpha = aAlpha;
    vColor = aColor * aTint * vec4(1.0, 1.0, 1.0, aAlpha);
    vUV = aUV;
    vLocal = aPosition;
    vNormal = WorldNormal();
    vSunlit = Sunlit(vColor.rgb, vNormal);
    vSize = vec2(length(vec3(aRows[0].x, aRows[1].x, aRows[2].x)), length(vec3(aRows[0].y, aRows[1].y, aRows[2].y)));

    vec3 fromCamera = vec4(aPosition, 1.0) * aRows;
    vWorld = fromCamera + uCameraPosition.xyz;
#ifdef DISPLACES
    fromCamera += Displace(vWorld) - vWorld;
#endif
    vFog = (dot(fromCamera, uCameraForward.xyz) - uFogRange.x) * uFogRange.y;
    gl_Position = uViewProjection * vec4(fromCamera, 1.0);
}
