// The camera's background colour, a little lighter in the middle and darker at the corners.
uniform vec4 uColor;

in vec2 vScreen;

out vec4 fragColor;

void main() {
    vec2 offset = vScreen - vec2(0.5, 0.55);
    float light = 1.12 - dot(offset, offset) * 0.9;
    fragColor = vec4(uColor.rgb * light, 1.0);
}
