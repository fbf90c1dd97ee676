// Particles, already placed as camera-facing quads in world space.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aShape;

uniform mat4 uViewProjection;

out vec2 vCorner;
out vec4 vColor;
flat out int vShape;
flat out float vAdditive;

void main() {
    vCorner = aCorner;
    vColor = aColor;
    vShape = int(aShape.x + 0.5);
    vAdditive = aShape.y;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
