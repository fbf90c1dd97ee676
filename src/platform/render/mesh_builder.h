#pragma once

#include <glm/mat4x4.hpp>
#include <vector>

#include "platform/render/mesh_data.h"

namespace engine {

// A point of a lathe profile: distance from the axis and height, with its outward normal in
// the same (radius, height) plane.
struct ProfilePoint {
    float radius;
    float height;
    vec2 normal;
};

// Adds solid primitives to a mesh. Each part is painted with one palette slot and may be
// placed by a transform.
class MeshBuilder {
public:
    explicit MeshBuilder(MeshData& mesh) : mesh_(mesh) {}

    // Every following part is placed by this transform (identity by default).
    void SetPlacement(const glm::mat4& placement) { placement_ = placement; }

    // A box between two corners whose edges and corners are rounded by the radius.
    void RoundedBox(vec3 min, vec3 max, float radius, int slot);
    // A box between two corners with flat faces and its top edges cut off at 45 degrees by the
    // bevel: few triangles, crisp highlights. It has no bottom face; a plate set into another
    // part can leave out its sides too.
    void BevelledSlab(vec3 min, vec3 max, float bevel, int slot, bool sides = true);
    // A surface of revolution about the y axis through the profile points, bottom to top.
    void Lathe(const std::vector<ProfilePoint>& profile, int segments, int slot);
    // A convex outline in the x-z plane (counter-clockwise seen from above), extruded
    // between two heights, with a top cap.
    void Prism(const std::vector<vec2>& outline, float bottom, float top, int slot);
    // A flat rounded square in the x-z plane at a height, for soft shadows: uv.x is 1 out to
    // the solid half width and falls to 0 at the rim.
    void FadingDisc(float halfWidth, float solidHalfWidth, float height, int slot);

private:
    void AddVertex(vec3 position, vec3 normal, vec2 uv, int slot);
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
    // A flat quad facing away from the given inside point.
    void FlatQuad(vec3 a, vec3 b, vec3 c, vec3 d, vec3 inside, int slot);
    void Ring(const std::vector<vec2>& outline, float height, float uvX, int slot);
    void BoxFace(int axis, float sign, vec3 min, vec3 max, float radius, int slot);

    MeshData& mesh_;
    glm::mat4 placement_{1.0f};
};

}  // namespace engine
