// UI quads in screen pixels (y up). aLocal is the pixel offset from the quad's centre.
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aLocal;
layout(location = 2) in vec2 aHalfSize;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec3 aSprite;

uniform vec2 uScreenSize;

out vec2 vLocal;
out vec2 vHalfSize;
out vec4 vColor;
out vec2 vAtlas;
flat out int vSprite;

void main() {
    vLocal = aLocal;
    vHalfSize = aHalfSize;
    vColor = aColor;
    vAtlas = aSprite.yz;
    vSprite = int(floor(aSprite.x + 0.5));
    gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
