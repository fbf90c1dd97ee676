// Meshes, already placed in the world, lit per vertex in palette colours by each vertex's slot
// or in one colour. The faces of the mesh library are flat or gently rounded, so this looks
// like lighting every pixel at a fraction of the cost on a software renderer.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in float aSlot;

uniform mat4 uViewProjection;
uniform vec4 uColors[8];
uniform vec4 uColor;
uniform bool uUsePalette;

out vec3 vColor;

void main() {
    vec3 base = uUsePalette ? uColors[int(aSlot + 0.5)].rgb : uColor.rgb;
    vColor = Shade(base, aNormal, aPosition);
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
