// Unlit, premultiplied: a dark colour darkens what is behind (a shadow), a bright one partly
// adds its light (a glow). It fades by uv (x across, y along) and
// where the surface turns away from the eye.
uniform vec4 uColor;
uniform vec3 uCameraPosition;

in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
flat in int vSlot;

out vec4 fragColor;

void main() {
    float facing = abs(dot(normalize(vNormal), normalize(uCameraPosition - vWorld)));
    float alpha = uColor.a * smoothstep(0.0, 1.0, vUv.x) * vUv.y * pow(facing, 0.7);
    float brightness = dot(uColor.rgb, vec3(0.3, 0.59, 0.11));
    fragColor = vec4(uColor.rgb * alpha, alpha * (1.0 - 0.5 * brightness));
}
