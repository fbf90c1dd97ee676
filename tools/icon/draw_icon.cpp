// Draws the program's icon, the player's cube seen from above on a dark tile, and writes it as
// a PNG: draw_icon SIZE FILE. Run by the build so the icon is made from code, at any size.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <string>

#include "platform/render/screen_capture.h"

namespace {

struct Point {
    float x;
    float y;
};

struct Rgba {
    float r, g, b, a;
};

using Quad = std::array<Point, 4>;

constexpr int kSamplesPerAxis = 4;
constexpr float kCos30 = 0.8660254f;

// True when p lies inside the convex quad whose corners run clockwise on screen.
bool Inside(const Quad& quad, Point p) {
    for (std::size_t i = 0; i < quad.size(); ++i) {
        const Point a = quad[i];
        const Point b = quad[(i + 1) % quad.size()];
        if ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) < 0.0f) return false;
    }
    return true;
}

// The quad shrunk towards its centre, for the light face inside the cube's dark border.
Quad Inset(const Quad& quad, float scale) {
    Point centre{0.0f, 0.0f};
    for (const Point& p : quad) {
        centre.x += p.x / 4.0f;
        centre.y += p.y / 4.0f;
    }
    Quad inset = quad;
    for (Point& p : inset)
        p = {centre.x + (p.x - centre.x) * scale, centre.y + (p.y - centre.y) * scale};
    return inset;
}

bool InsideRoundedSquare(Point p, float margin, float radius) {
    const float lo = margin + radius;
    const float hi = 1.0f - margin - radius;
    const float dx = p.x - std::clamp(p.x, lo, hi);
    const float dy = p.y - std::clamp(p.y, lo, hi);
    return dx * dx + dy * dy <= radius * radius;
}

// The colour of one sample point in the unit square, y down.
Rgba Sample(Point p) {
    constexpr Point c{0.5f, 0.52f};
    constexpr float s = 0.3f;
    const Point top{c.x, c.y - s}, bottom{c.x, c.y + s};
    const Point upperRight{c.x + kCos30 * s, c.y - s / 2},
        lowerRight{c.x + kCos30 * s, c.y + s / 2};
    const Point upperLeft{c.x - kCos30 * s, c.y - s / 2}, lowerLeft{c.x - kCos30 * s, c.y + s / 2};
    const Quad topFace{top, upperRight, c, upperLeft};
    const Quad rightFace{c, upperRight, lowerRight, bottom};
    const Quad leftFace{upperLeft, c, bottom, lowerLeft};

    struct Face {
        const Quad& quad;
        Rgba light;
    };
    const std::array<Face, 3> faces{{{topFace, {1.0f, 1.0f, 1.0f, 1.0f}},
                                     {leftFace, {0.85f, 0.85f, 0.85f, 1.0f}},
                                     {rightFace, {0.62f, 0.62f, 0.62f, 1.0f}}}};
    const Rgba border{0.04f, 0.04f, 0.04f, 1.0f};
    // The small raised square in the middle of the cube's top.
    if (Inside(Inset(topFace, 0.3f), p) && !Inside(Inset(topFace, 0.22f), p))
        return {0.7f, 0.7f, 0.7f, 1.0f};
    for (const Face& face : faces) {
        if (Inside(face.quad, p)) return Inside(Inset(face.quad, 0.8f), p) ? face.light : border;
    }
    if (!InsideRoundedSquare(p, 0.03f, 0.16f)) return {0.0f, 0.0f, 0.0f, 0.0f};
    const float shade = 0.17f - 0.08f * p.y;
    return {shade, shade, shade, 1.0f};
}

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

engine::CapturedImage DrawIcon(int size) {
    engine::CapturedImage image{size, size, std::vector<std::uint8_t>(size * size * 4)};
    constexpr float kWeight = 1.0f / (kSamplesPerAxis * kSamplesPerAxis);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            Rgba sum{0.0f, 0.0f, 0.0f, 0.0f};
            for (int sy = 0; sy < kSamplesPerAxis; ++sy) {
                for (int sx = 0; sx < kSamplesPerAxis; ++sx) {
                    const Point p{(x + (sx + 0.5f) / kSamplesPerAxis) / size,
                                  (y + (sy + 0.5f) / kSamplesPerAxis) / size};
                    const Rgba c = Sample(p);
                    sum = {sum.r + c.r * c.a, sum.g + c.g * c.a, sum.b + c.b * c.a, sum.a + c.a};
                }
            }
            // Colours were summed weighted by coverage; divide it out again.
            const float alpha = sum.a * kWeight;
            const float unweight = sum.a > 0.0f ? 1.0f / sum.a : 0.0f;
            std::uint8_t* out = &image.rgba[(static_cast<std::size_t>(y) * size + x) * 4];
            out[0] = ToByte(sum.r * unweight);
            out[1] = ToByte(sum.g * unweight);
            out[2] = ToByte(sum.b * unweight);
            out[3] = ToByte(alpha);
        }
    }
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    const int size = argc == 3 ? std::atoi(argv[1]) : 0;
    if (size < 16 || size > 1024) {
        std::cerr << "usage: draw_icon SIZE FILE (SIZE from 16 to 1024)\n";
        return 2;
    }
    return engine::WritePng(DrawIcon(size), argv[2]) ? 0 : 1;
}
