// Meshes of the mesh library lit per pixel (the dissolve) or unlit (glows); their copies are
// already placed in the world.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in float aSlot;

uniform mat4 uViewProjection;

out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
flat out int vSlot;

void main() {
    vWorld = aPosition;
    vNormal = aNormal;
    vUv = aUv;
    vSlot = int(aSlot + 0.5);
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
