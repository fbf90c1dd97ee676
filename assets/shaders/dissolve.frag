// The palette look, eaten away from the side the cube is heading to, with a glowing edge in
// the accent colour. uDirection is (screen left, screen up); uDestruction 0 whole .. 1 gone.
uniform vec4 uColors[8];
uniform vec2 uDirection;
uniform float uDestruction;
uniform vec3 uCentre;

in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
flat in int vSlot;

out vec4 fragColor;

float Noise(vec3 cell) {
    return fract(sin(dot(cell, vec3(12.9898, 78.233, 37.719))) * 43758.5453);
}

void main() {
    vec3 heading = vec3(uDirection.x, 0.0, -uDirection.y);
    float along = dot(heading, heading) > 0.0 ? dot(vWorld - uCentre, normalize(heading)) : 0.0;
    float behind = clamp(0.5 - along, 0.0, 1.0);
    float value = behind * 0.7 + Noise(floor((vWorld - uCentre) * 10.0)) * 0.3;
    float threshold = uDestruction * 1.05;
    if (value < threshold) discard;
    vec3 normal = gl_FrontFacing ? vNormal : -vNormal;
    vec3 color = Shade(uColors[vSlot].rgb, normal, vWorld);
    float edge = 1.0 - smoothstep(0.0, 0.08, value - threshold);
    color = mix(color, uColors[4].rgb * 1.6 + 0.2, edge * step(0.001, uDestruction));
    fragColor = vec4(color, 1.0);
}
