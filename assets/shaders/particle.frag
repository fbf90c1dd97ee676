// The particle shapes: soft dot, spark, star, ring and puff. Premultiplied output; additive
// particles leave alpha at 0 so they only add light.
in vec2 vCorner;
in vec4 vColor;
flat in int vShape;
flat in float vAdditive;

out vec4 fragColor;

float Star(vec2 p) {
    float angle = atan(p.y, p.x);
    float sector = 6.2831853 / 5.0;
    float a = mod(angle + sector * 0.5, sector) - sector * 0.5;
    float radius = 0.42 + 0.5 * smoothstep(sector * 0.5, 0.0, abs(a));
    return 1.0 - smoothstep(radius - 0.08, radius, length(p));
}

void main() {
    float r = length(vCorner);
    float coverage;
    if (vShape == 1) {
        float lines = max(exp(-abs(vCorner.x) * 14.0) * (1.0 - abs(vCorner.y)),
                          exp(-abs(vCorner.y) * 14.0) * (1.0 - abs(vCorner.x)));
        coverage = max(exp(-r * r * 10.0), lines);
    } else if (vShape == 2) {
        coverage = Star(vCorner);
    } else if (vShape == 3) {
        coverage = (1.0 - smoothstep(0.06, 0.14, abs(r - 0.78))) + 0.12 * step(r, 0.78)
                 + 0.6 * exp(-dot(vCorner - vec2(-0.3, 0.3), vCorner - vec2(-0.3, 0.3)) * 40.0);
    } else if (vShape == 4) {
        coverage = exp(-r * r * 2.6) * (1.0 - smoothstep(0.85, 1.0, r));
    } else {
        coverage = exp(-r * r * 4.0) * (1.0 - smoothstep(0.9, 1.0, r));
    }
    float alpha = clamp(coverage, 0.0, 1.0) * vColor.a;
    fragColor = vec4(vColor.rgb * alpha, alpha * (1.0 - vAdditive));
}
