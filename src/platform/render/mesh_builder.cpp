/*
 * Appends simple solids and flat shapes to one indexed triangle mesh. Each shape works out its
 * corners in local space and passes them through AddVertex(), which applies the current placement,
 * while the indices count from the mesh's size when the shape or face began, so shapes can follow
 * one another in one mesh. Triangles are wound so that the right-hand rule gives the outward side.
 * That is settled before placement, so a mirroring placement would turn the winding round but not
 * the normals.
 */
#include "platform/render/mesh_builder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// Two facets per quarter of a rounded edge: the angle halfway along the 45-degree span of
// each face's share of it.
constexpr float kHalfArc = 0.41421356f;  // tan(22.5 degrees)

// Sample positions across one face, close together over the rounded edges and with one wide span
// between. With half 1 and radius 0.2 they are -1, -0.883, -0.8, 0.8, 0.883 and 1. BoxFace() bends
// the outer ones onto the curve, where they lie 45 and 22.5 degrees from the face's normal.
std::array<float, 6> BoxSamples(float half, float radius) {
    const float inner = half - radius;
    return {-half, -(inner + radius * kHalfArc), -inner, inner, inner + radius * kHalfArc, half};
}

// Two points per corner: a shadow's soft edge hides the facets.
std::vector<vec2> RoundedRectOutline(float half, float cornerRadius) {
    constexpr int kArcPoints = 2;
    const float inner = half - cornerRadius;
    const std::array<vec2, 4> corners{vec2(inner, inner), vec2(-inner, inner), vec2(-inner, -inner),
                                      vec2(inner, -inner)};
    std::vector<vec2> outline;
    for (int c = 0; c < 4; ++c) {
        for (int k = 0; k < kArcPoints; ++k) {
            // Corner c sweeps the quarter turn that starts at c * 90 degrees, so the points run
            // round the outline in order. With half 1 and radius 0.6 the first corner gives (1,
            // 0.4) and (0.4, 1).
            const float angle = (static_cast<float>(c) + static_cast<float>(k) / (kArcPoints - 1)) *
                                std::numbers::pi_v<float> * 0.5f;
            outline.push_back(corners[c] + cornerRadius * vec2(std::cos(angle), std::sin(angle)));
        }
    }
    return outline;
}

}  // namespace

void MeshBuilder::AddVertex(vec3 position, vec3 normal, vec2 uv, int slot) {
    // The inverse transpose keeps normals perpendicular to their surface when the placement scales
    // unevenly; it needs a placement that can be inverted.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(placement_)));
    mesh_.vertices.push_back({vec3(placement_ * vec4(position, 1.0f)),
                              glm::normalize(normalMatrix * normal), uv, static_cast<float>(slot)});
}

void MeshBuilder::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    mesh_.indices.insert(mesh_.indices.end(), {a, b, c, a, c, d});
}

void MeshBuilder::FlatQuad(vec3 a, vec3 b, vec3 c, vec3 d, vec3 inside, int slot) {
    vec3 normal = glm::normalize(glm::cross(b - a, c - a));
    // The corners may go round either way: if the normal points towards inside, swapping b and d
    // reverses the winding to match the flipped normal.
    if (glm::dot(normal, (a + c) * 0.5f - inside) < 0.0f) {
        std::swap(b, d);
        normal = -normal;
    }
    const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
    for (const vec3& p : {a, b, c, d})
        AddVertex(p, normal, vec2(1.0f), slot);
    AddQuad(first, first + 1, first + 2, first + 3);
}

void MeshBuilder::BevelledSlab(vec3 min, vec3 max, float bevel, int slot, bool sides) {
    const vec3 centre = (min + max) * 0.5f;
    // The limits keep a sliver of the top face and of the side walls. A slab 2 by 2 and 0.2 high
    // cuts a bevel of 0.5 down to 0.198.
    bevel = std::min(
        {bevel, (max.x - min.x) * 0.49f, (max.z - min.z) * 0.49f, (max.y - min.y) * 0.99f});
    const float shoulder = max.y - bevel;
    // Corners counter-clockwise seen from above: the outline, and the top face inside it.
    const std::array<vec2, 4> outer{vec2(min.x, min.z), vec2(max.x, min.z), vec2(max.x, max.z),
                                    vec2(min.x, max.z)};
    std::array<vec2, 4> inner;
    for (int i = 0; i < 4; ++i)
        inner[i] = outer[i] + glm::sign(vec2(centre.x, centre.z) - outer[i]) * bevel;
    FlatQuad({inner[0].x, max.y, inner[0].y}, {inner[1].x, max.y, inner[1].y},
             {inner[2].x, max.y, inner[2].y}, {inner[3].x, max.y, inner[3].y}, centre, slot);
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        FlatQuad({inner[i].x, max.y, inner[i].y}, {inner[j].x, max.y, inner[j].y},
                 {outer[j].x, shoulder, outer[j].y}, {outer[i].x, shoulder, outer[i].y}, centre,
                 slot);
        // Without sides only the top and its sloping rim are made; the underside is left open in
        // either case.
        if (!sides) continue;
        FlatQuad({outer[i].x, shoulder, outer[i].y}, {outer[j].x, shoulder, outer[j].y},
                 {outer[j].x, min.y, outer[j].y}, {outer[i].x, min.y, outer[i].y}, centre, slot);
    }
}

void MeshBuilder::RoundedBox(vec3 min, vec3 max, float radius, int slot) {
    const vec3 half = (max - min) * 0.5f;
    // A radius above zero gives each normal in BoxFace() a direction; one below the smallest half
    // size keeps the inner core from turning inside out.
    radius = std::clamp(radius, 0.001f, std::min({half.x, half.y, half.z}) * 0.999f);
    for (int axis = 0; axis < 3; ++axis) {
        BoxFace(axis, 1.0f, min, max, radius, slot);
        BoxFace(axis, -1.0f, min, max, radius, slot);
    }
}

void MeshBuilder::BoxFace(int axis, float sign, vec3 min, vec3 max, float radius, int slot) {
    const vec3 centre = (min + max) * 0.5f;
    const vec3 half = (max - min) * 0.5f;
    const vec3 inner = half - radius;
    // Taking the axes in cyclic order makes u cross v point along +axis, which the winding below
    // depends on.
    const int u = (axis + 1) % 3;
    const int v = (axis + 2) % 3;
    const auto us = BoxSamples(half[u], radius);
    const auto vs = BoxSamples(half[v], radius);
    const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
    for (float sv : vs) {
        for (float su : us) {
            vec3 q{0.0f};
            q[axis] = sign * half[axis];
            q[u] = su;
            q[v] = sv;
            // The nearest point of the inner core is the centre of the rounding; the vertex lies
            // radius away from it towards q. Adjoining faces reach the same 45-degree points along
            // their shared edge, so no gap opens.
            const vec3 core = glm::clamp(q, -inner, inner);
            const vec3 normal = glm::normalize(q - core);
            AddVertex(centre + core + normal * radius, normal, vec2(1.0f), slot);
        }
    }
    const auto row = static_cast<std::uint32_t>(us.size());
    for (std::uint32_t j = 0; j + 1 < vs.size(); ++j) {
        for (std::uint32_t i = 0; i + 1 < row; ++i) {
            const std::uint32_t a = first + j * row + i;
            // On the negative side the same order would face inwards, so it is reversed.
            if (sign > 0) {
                AddQuad(a, a + 1, a + row + 1, a + row);
            } else {
                AddQuad(a, a + row, a + row + 1, a + 1);
            }
        }
    }
}

void MeshBuilder::Lathe(const std::vector<ProfilePoint>& profile, int segments, int slot) {
    const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
    // The last vertex of each ring repeats the first one's position, so the quads need no
    // wrap-around.
    const auto ring = static_cast<std::uint32_t>(segments + 1);
    for (const ProfilePoint& p : profile) {
        for (int k = 0; k <= segments; ++k) {
            const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(k) /
                                static_cast<float>(segments);
            const vec3 around{std::cos(angle), 0.0f, std::sin(angle)};
            const vec3 normal = around * p.normal.x + vec3(0.0f, p.normal.y, 0.0f);
            // Runs from 0 at the first point to 1 at the last: between heights 0 and 2, a point at
            // 0.5 gets 0.25 and so a v of 0.75. A profile that does not end higher than it starts
            // gets 0 throughout.
            const float along = profile.back().height > profile.front().height
                                    ? (p.height - profile.front().height) /
                                          (profile.back().height - profile.front().height)
                                    : 0.0f;
            AddVertex(around * p.radius + vec3(0.0f, p.height, 0.0f), normal,
                      vec2(1.0f, 1.0f - along), slot);
        }
    }
    for (std::uint32_t i = 0; i + 1 < profile.size(); ++i) {
        for (std::uint32_t k = 0; k < static_cast<std::uint32_t>(segments); ++k) {
            const std::uint32_t a = first + i * ring + k;
            // Faces outwards when the profile is listed from bottom to top.
            AddQuad(a, a + ring, a + ring + 1, a + 1);
        }
    }
}

void MeshBuilder::Prism(const std::vector<vec2>& outline, float bottom, float top, int slot) {
    const auto n = static_cast<std::uint32_t>(outline.size());
    for (std::uint32_t i = 0; i < n; ++i) {
        const vec2 p0 = outline[i];
        const vec2 p1 = outline[(i + 1) % n];
        const vec2 edge = p1 - p0;
        // Points outwards only if the outline runs counter-clockwise with x to the right and z up
        // the page: the edge from (1, -1) to (1, 1) gives (1, 0, 0).
        const vec3 normal = glm::normalize(vec3(edge.y, 0.0f, -edge.x));
        const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
        AddVertex({p0.x, bottom, p0.y}, normal, vec2(1.0f), slot);
        AddVertex({p0.x, top, p0.y}, normal, vec2(1.0f), slot);
        AddVertex({p1.x, top, p1.y}, normal, vec2(1.0f), slot);
        AddVertex({p1.x, bottom, p1.y}, normal, vec2(1.0f), slot);
        AddQuad(first, first + 1, first + 2, first + 3);
    }
    const auto cap = static_cast<std::uint32_t>(mesh_.vertices.size());
    for (const vec2& p : outline)
        AddVertex({p.x, top, p.y}, kUp, vec2(1.0f), slot);
    // A fan from the first point, so the outline should be convex. The order is reversed because a
    // counter-clockwise outline in x and z would otherwise face down. No bottom is made.
    for (std::uint32_t k = 1; k + 1 < n; ++k)
        mesh_.indices.insert(mesh_.indices.end(), {cap, cap + k + 1, cap + k});
}

void MeshBuilder::Ring(const std::vector<vec2>& outline, float height, float uvX, int slot) {
    for (const vec2& p : outline)
        AddVertex({p.x, height, p.y}, kUp, vec2(uvX, 1.0f), slot);
}

void MeshBuilder::FadingDisc(float halfWidth, float solidHalfWidth, float height, int slot) {
    const std::vector<vec2> rim = RoundedRectOutline(halfWidth, halfWidth * 0.6f);
    const std::vector<vec2> solid = RoundedRectOutline(solidHalfWidth, solidHalfWidth * 0.4f);
    // Vertex order is the centre, the n solid points, then the n rim points. Both outlines have
    // the same number of points, so adding n steps from a solid point to its partner on the rim.
    const auto centre = static_cast<std::uint32_t>(mesh_.vertices.size());
    AddVertex({0.0f, height, 0.0f}, kUp, vec2(1.0f), slot);
    Ring(solid, height, 1.0f, slot);
    Ring(rim, height, 0.0f, slot);
    const auto n = static_cast<std::uint32_t>(rim.size());
    for (std::uint32_t k = 0; k < n; ++k) {
        const std::uint32_t inner = centre + 1 + k;
        const std::uint32_t innerNext = centre + 1 + (k + 1) % n;
        mesh_.indices.insert(mesh_.indices.end(), {centre, innerNext, inner});
        // Across this band uv.x falls from 1 to 0, while the fan inside stays at 1.
        AddQuad(inner, innerNext, innerNext + n, inner + n);
    }
}

}  // namespace engine
