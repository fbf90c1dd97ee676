// UI pictures drawn from distance functions, so they are crisp at every size, and glyphs
// from the font atlas (sprite -1). Premultiplied output.
uniform sampler2D uAtlas;

in vec2 vLocal;
in vec2 vHalfSize;
in vec4 vColor;
in vec2 vAtlas;
flat in int vSprite;

out vec4 fragColor;

float Box(vec2 p, vec2 extent, float radius) {
    vec2 q = abs(p) - extent + radius;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}

float Segment(vec2 p, vec2 a, vec2 b, float width) {
    vec2 pa = p - a;
    vec2 ba = b - a;
    float h = clamp(dot(pa, ba) / dot(ba, ba), 0.0, 1.0);
    return length(pa - ba * h) - width;
}

float Triangle(vec2 p, vec2 a, vec2 b, vec2 c) {
    vec2 e0 = b - a, e1 = c - b, e2 = a - c;
    vec2 v0 = p - a, v1 = p - b, v2 = p - c;
    vec2 pq0 = v0 - e0 * clamp(dot(v0, e0) / dot(e0, e0), 0.0, 1.0);
    vec2 pq1 = v1 - e1 * clamp(dot(v1, e1) / dot(e1, e1), 0.0, 1.0);
    vec2 pq2 = v2 - e2 * clamp(dot(v2, e2) / dot(e2, e2), 0.0, 1.0);
    float s = sign(e0.x * e2.y - e0.y * e2.x);
    vec2 d = min(min(vec2(dot(pq0, pq0), s * (v0.x * e0.y - v0.y * e0.x)),
                     vec2(dot(pq1, pq1), s * (v1.x * e1.y - v1.y * e1.x))),
                 vec2(dot(pq2, pq2), s * (v2.x * e2.y - v2.y * e2.x)));
    return -sqrt(d.x) * sign(d.y);
}

float Ring(vec2 p, float radius, float width) {
    return abs(length(p) - radius) - width;
}

float Star(vec2 p, float radius) {
    const vec2 k1 = vec2(0.809016994, -0.587785252);
    const vec2 k2 = vec2(-k1.x, k1.y);
    p.x = abs(p.x);
    p -= 2.0 * max(dot(k1, p), 0.0) * k1;
    p -= 2.0 * max(dot(k2, p), 0.0) * k2;
    p.x = abs(p.x);
    p.y -= radius;
    vec2 ba = 0.45 * vec2(-k1.y, k1.x) - vec2(0.0, 1.0);
    float h = clamp(dot(p, ba) / dot(ba, ba), 0.0, radius);
    return length(p - ba * h) * sign(p.y * ba.x - p.x * ba.y);
}

vec2 Turn(vec2 p, int quarter) {
    if (quarter == 1) return vec2(p.y, -p.x);
    if (quarter == 2) return -p;
    if (quarter == 3) return vec2(-p.y, p.x);
    return p;
}

float Speaker(vec2 q) {
    return min(Box(q - vec2(-0.5, 0.0), vec2(0.16, 0.2), 0.04),
               Triangle(q, vec2(-0.5, 0.0), vec2(-0.05, 0.5), vec2(-0.05, -0.5)));
}

// The icon's distance in units of half its square (q in -1..1); shade < 1 darkens a part.
float Icon(int sprite, vec2 q, out float shade) {
    shade = 1.0;
    if (sprite == 3) return min(Box(q - vec2(-0.3, 0.0), vec2(0.14, 0.55), 0.06),
                                Box(q - vec2(0.3, 0.0), vec2(0.14, 0.55), 0.06));
    if (sprite == 4) return Triangle(q, vec2(-0.4, 0.6), vec2(0.6, 0.0), vec2(-0.4, -0.6)) - 0.04;
    if (sprite == 5) {
        float waves = max(min(Ring(q - vec2(0.0, 0.0), 0.35, 0.06), Ring(q, 0.65, 0.06)), -q.x + 0.1);
        waves = max(waves, abs(q.y) - q.x * 0.9);
        return min(Speaker(q), waves);
    }
    if (sprite == 6) {
        float cross = min(Segment(q, vec2(0.2, -0.25), vec2(0.7, 0.25), 0.07),
                          Segment(q, vec2(0.2, 0.25), vec2(0.7, -0.25), 0.07));
        return min(Speaker(q), cross);
    }
    if (sprite == 7) {
        float rim = length(q) - 0.9;
        if (length(q) < 0.66 && length(q) > 0.54) shade = 0.72;
        if (Box(q, vec2(0.08, 0.3), 0.04) < 0.0) shade = 0.72;
        return rim;
    }
    if (sprite >= 8 && sprite <= 11) {
        vec2 p = Turn(q, sprite - 8);
        return min(Segment(p, vec2(-0.55, 0.0), vec2(0.5, 0.0), 0.11),
                   min(Segment(p, vec2(-0.55, 0.0), vec2(-0.1, 0.45), 0.11),
                       Segment(p, vec2(-0.55, 0.0), vec2(-0.1, -0.45), 0.11)));
    }
    if (sprite == 12) return min(Segment(q, vec2(-0.5, -0.5), vec2(0.5, 0.5), 0.12),
                                 Segment(q, vec2(-0.5, 0.5), vec2(0.5, -0.5), 0.12));
    if (sprite == 13) return min(Segment(q, vec2(-0.55, 0.0), vec2(-0.15, -0.4), 0.12),
                                 Segment(q, vec2(-0.15, -0.4), vec2(0.6, 0.45), 0.12));
    if (sprite == 14) {
        float body = Box(q - vec2(0.0, -0.25), vec2(0.55, 0.42), 0.1);
        float shackle = max(Ring(q - vec2(0.0, 0.2), 0.33, 0.09), -(q.y - 0.15));
        if (length(q - vec2(0.0, -0.22)) < 0.11) shade = 0.55;
        return min(body, shackle);
    }
    if (sprite == 15) return Star(q * vec2(1.0, -1.0) + vec2(0.0, 0.05), 0.9) - 0.02;
    if (sprite == 16) {
        float roof = Triangle(q, vec2(-0.75, 0.05), vec2(0.0, 0.7), vec2(0.75, 0.05)) - 0.03;
        float house = Box(q - vec2(0.0, -0.3), vec2(0.5, 0.36), 0.04);
        float door = Box(q - vec2(0.0, -0.45), vec2(0.13, 0.22), 0.03);
        return max(min(roof, house), -door);
    }
    if (sprite == 17) {
        float angle = atan(q.y, q.x);
        float arc = max(Ring(q, 0.55, 0.11), -(angle - 0.9 < 0.0 && angle > 0.0 ? -1.0 : 1.0));
        float head = Triangle(q, vec2(0.3, 0.62), vec2(0.82, 0.5), vec2(0.58, 1.0)) - 0.02;
        return min(arc, head);
    }
    if (sprite == 18) {
        float phone = max(Box(q, vec2(0.3, 0.55), 0.1), -Box(q, vec2(0.18, 0.42), 0.04));
        float marks = min(min(Segment(q, vec2(-0.55, -0.25), vec2(-0.55, 0.25), 0.05),
                              Segment(q, vec2(0.55, -0.25), vec2(0.55, 0.25), 0.05)),
                          min(Segment(q, vec2(-0.75, -0.15), vec2(-0.75, 0.15), 0.05),
                              Segment(q, vec2(0.75, -0.15), vec2(0.75, 0.15), 0.05)));
        return min(phone, marks);
    }
    if (sprite == 19) return min(Segment(q, vec2(0.0, 0.0), vec2(0.0, 0.7), 0.17),
                                 Box(q - vec2(0.08, -0.35), vec2(0.38, 0.35), 0.18));
    if (sprite == 20) return Ring(q, 0.8, 0.1);
    return length(q) - 0.95;
}

float Picture(vec2 p, vec2 extent, out float shade) {
    shade = 1.0;
    float small = min(extent.x, extent.y);
    if (vSprite == 0) {
        shade = 1.0 + 0.07 * p.y / max(extent.y, 1.0);
        return Box(p, extent, min(small, 10.0 + small * 0.12));
    }
    if (vSprite == 1) return length(p) - small;
    if (vSprite == 2) return Box(p, extent, small);
    return Icon(vSprite, p / small, shade) * small;
}

void main() {
    if (vSprite < 0) {
        float alpha = texture(uAtlas, vAtlas).r * vColor.a;
        fragColor = vec4(vColor.rgb * alpha, alpha);
        return;
    }
    float shade;
    float distance = Picture(vLocal, vHalfSize, shade);
    float alpha = clamp(0.5 - distance, 0.0, 1.0) * vColor.a;
    fragColor = vec4(vColor.rgb * shade * alpha, alpha);
}
