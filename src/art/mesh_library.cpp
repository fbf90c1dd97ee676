#include "art/mesh_library.h"

#include <cmath>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <numbers>
#include <string>

#include "art/mesh_names.h"
#include "platform/render/mesh_builder.h"

namespace glissade {

namespace {

using engine::MeshBuilder;
using engine::MeshData;
using engine::ProfilePoint;
using engine::vec2;
using engine::vec3;
using glm::mat4;

// Palette slots of the parts.
constexpr int kBlockMain = 0;
constexpr int kBlockBorder = 1;
constexpr int kCubeMain = 2;
constexpr int kCubeBorder = 3;
constexpr int kCubeAccent = 4;
constexpr int kGroundBorder = 6;
constexpr int kGroundMain = 7;

// Round parts: enough facets to read as round at a cell's size on a phone.
constexpr int kRoundSegments = 12;

// A panel covering most of a block's top, in the block's main colour.
void TopPanel(MeshBuilder& b, float half, float top, int slot) {
    b.BevelledSlab({-half, top - 0.06f, -half}, {half, top, half}, 0.03f, slot, false);
}

// A block with a border-coloured body and a main-coloured top panel.
void PanelBlock(MeshBuilder& b, float bottom, float top) {
    b.BevelledSlab({-0.47f, bottom, -0.47f}, {0.47f, top - 0.03f, 0.47f}, 0.08f, kBlockBorder);
    TopPanel(b, 0.36f, top, kBlockMain);
}

// A bar of the given half width from a to b in the x-z plane, as a convex outline.
std::vector<vec2> Bar(vec2 a, vec2 b, float halfWidth) {
    const vec2 along = glm::normalize(b - a);
    const vec2 side = vec2(-along.y, along.x) * halfWidth;
    return {a - side, b - side, b + side, a + side};
}

// A chevron pointing along +x with its tip at x = tip.
void Chevron(MeshBuilder& b, float tip, float size, float bottom, float top, int slot) {
    const vec2 point{tip, 0.0f};
    b.Prism(Bar(vec2(tip - size, -size), point, 0.05f), bottom, top, slot);
    b.Prism(Bar(point, vec2(tip - size, size), 0.05f), bottom, top, slot);
}

// A square frame of four bars around the centre, at half width e.
void Frame(MeshBuilder& b, float e, float halfWidth, float bottom, float top, int slot) {
    const std::pair<vec2, vec2> sides[] = {{vec2(-e, -e), vec2(e, -e)},
                                           {vec2(e, -e), vec2(e, e)},
                                           {vec2(e, e), vec2(-e, e)},
                                           {vec2(-e, e), vec2(-e, -e)}};
    for (const auto& [from, to] : sides)
        b.Prism(Bar(from, to, halfWidth), bottom, top, slot);
}

std::vector<ProfilePoint> BevelledCylinder(float radius, float bottom, float top, float bevel) {
    const float diagonal = std::numbers::sqrt2_v<float> * 0.5f;
    return {
        {radius, bottom, {1.0f, 0.0f}},
        {radius, top - bevel, {1.0f, 0.0f}},
        {radius - bevel * (1.0f - diagonal), top - bevel * (1.0f - diagonal), {diagonal, diagonal}},
        {radius - bevel, top, {0.0f, 1.0f}},
        {0.0f, top, {0.0f, 1.0f}}};
}

// The upper half of a ring: the part a camera above sees.
std::vector<ProfilePoint> RaisedRing(float ringRadius, float tubeRadius, float height) {
    constexpr int kSteps = 4;
    std::vector<ProfilePoint> profile;
    for (int i = 0; i <= kSteps; ++i) {
        const float angle = std::numbers::pi_v<float> * static_cast<float>(i) / kSteps;
        const vec2 normal{std::cos(angle), std::sin(angle)};
        profile.push_back(
            {ringRadius + tubeRadius * normal.x, height + tubeRadius * normal.y, normal});
    }
    return profile;
}

void Cube(MeshBuilder& b) {
    b.RoundedBox(vec3(-0.46f), vec3(0.46f), 0.12f, kCubeBorder);
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {-1.0f, 1.0f}) {
            vec3 min(-0.34f), max(0.34f);
            min[axis] = sign > 0 ? 0.43f : -0.48f;
            max[axis] = sign > 0 ? 0.48f : -0.43f;
            b.RoundedBox(min, max, 0.025f, kCubeMain);
        }
    }
    b.RoundedBox({-0.13f, 0.46f, -0.13f}, {0.13f, 0.5f, 0.13f}, 0.02f, kCubeAccent);
}

// The ground's rounded edges show as a grid of grooves between the cells.
void GroundTile(MeshBuilder& b) {
    b.BevelledSlab({-0.5f, -0.35f, -0.5f}, {0.5f, -0.01f, 0.5f}, 0.07f, kGroundBorder);
    b.BevelledSlab({-0.42f, -0.05f, -0.42f}, {0.42f, 0.0f, 0.42f}, 0.025f, kGroundMain, false);
}

void Stopper(MeshBuilder& b) {
    b.BevelledSlab({-0.44f, 0.0f, -0.44f}, {0.44f, 0.12f, 0.44f}, 0.05f, kBlockBorder);
    b.Lathe(RaisedRing(0.25f, 0.06f, 0.1f), kRoundSegments, kBlockMain);
    b.Lathe(BevelledCylinder(0.1f, 0.1f, 0.19f, 0.04f), kRoundSegments, kBlockMain);
}

void DirectionChange(MeshBuilder& b) {
    b.BevelledSlab({-0.44f, 0.0f, -0.44f}, {0.44f, 0.1f, 0.44f}, 0.05f, kBlockBorder);
    b.Prism({{-0.3f, -0.08f}, {0.02f, -0.08f}, {0.02f, 0.08f}, {-0.3f, 0.08f}}, 0.05f, 0.17f,
            kBlockMain);
    b.Prism({{0.0f, -0.24f}, {0.33f, 0.0f}, {0.0f, 0.24f}}, 0.05f, 0.17f, kBlockMain);
}

void OneTimePassOpen(MeshBuilder& b) {
    for (float x : {-1.0f, 1.0f}) {
        for (float z : {-1.0f, 1.0f}) {
            const vec3 corner{x * 0.41f, -0.5f, z * 0.41f};
            b.BevelledSlab(corner - vec3(0.07f, 0.0f, 0.07f), corner + vec3(0.07f, 0.45f, 0.07f),
                           0.03f, kBlockBorder);
        }
    }
    Frame(b, 0.41f, 0.035f, -0.5f, -0.43f, kBlockMain);
}

void OneTimePassClosed(MeshBuilder& b) {
    PanelBlock(b, -0.5f, 0.45f);
    b.Prism(Bar({-0.22f, -0.22f}, {0.22f, 0.22f}, 0.045f), 0.42f, 0.47f, kBlockBorder);
    b.Prism(Bar({0.22f, -0.22f}, {-0.22f, 0.22f}, 0.045f), 0.42f, 0.47f, kBlockBorder);
}

void OneWayOpen(MeshBuilder& b) {
    for (float z : {-1.0f, 1.0f}) {
        b.BevelledSlab({-0.46f, 0.0f, z * 0.43f - 0.05f}, {0.46f, 0.42f, z * 0.43f + 0.05f}, 0.03f,
                       kBlockBorder);
    }
    Chevron(b, -0.02f, 0.2f, 0.0f, 0.07f, kBlockMain);
    Chevron(b, 0.3f, 0.2f, 0.0f, 0.07f, kBlockMain);
}

void OneWayClosed(MeshBuilder& b) {
    PanelBlock(b, 0.0f, 0.96f);
    Chevron(b, 0.2f, 0.18f, 0.93f, 0.98f, kBlockBorder);
}

// Stands on its edge, leant well back towards the camera above so that its face reads from
// there. Painted in the cube's colours, so it reads as something to pick up.
void Coin(MeshBuilder& b) {
    const glm::mat4 lean = glm::rotate(glm::mat4(1.0f), glm::radians(-62.0f), vec3(1, 0, 0)) *
                           glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), vec3(1, 0, 0));
    b.SetPlacement(lean * glm::translate(glm::mat4(1.0f), vec3(0.0f, -0.05f, 0.0f)));
    b.Lathe(BevelledCylinder(0.31f, 0.0f, 0.1f, 0.04f), kRoundSegments * 2, kCubeBorder);
    b.Lathe(BevelledCylinder(0.22f, 0.05f, 0.12f, 0.03f), kRoundSegments * 2, kCubeMain);
    b.Lathe(BevelledCylinder(0.1f, 0.08f, 0.14f, 0.02f), kRoundSegments, kCubeAccent);
    b.SetPlacement(glm::mat4(1.0f));
}

// A gate of four posts on a raised frame around a sunken pad: nothing else on the board has
// posts at its corners and an open middle.
void Goal(MeshBuilder& b) {
    b.BevelledSlab({-0.45f, 0.0f, -0.45f}, {0.45f, 0.04f, 0.45f}, 0.02f, kBlockMain);
    const float e = 0.37f;
    Frame(b, e, 0.07f, 0.0f, 0.16f, kBlockBorder);
    for (float x : {-e, e}) {
        for (float z : {-e, e})
            b.BevelledSlab({x - 0.09f, 0.0f, z - 0.09f}, {x + 0.09f, 0.36f, z + 0.09f}, 0.04f,
                           kBlockBorder);
    }
    b.Lathe(RaisedRing(0.16f, 0.035f, 0.04f), kRoundSegments, kBlockBorder);
}

void GoalBeam(MeshBuilder& b) {
    b.Lathe({{0.4f, 0.0f, {1.0f, 0.0f}}, {0.4f, 4.0f, {1.0f, 0.0f}}}, kRoundSegments * 2,
            kBlockBorder);
}

void CubeShadow(MeshBuilder& b) {
    b.FadingDisc(0.68f, 0.4f, -0.465f, kBlockMain);
}

const std::map<std::string, std::function<void(MeshBuilder&)>, std::less<>>& Recipes() {
    static const std::map<std::string, std::function<void(MeshBuilder&)>, std::less<>> recipes{
        {meshes::kCube, Cube},
        {meshes::kCubeShadow, CubeShadow},
        {meshes::kGroundTile, GroundTile},
        {meshes::kWall, [](MeshBuilder& b) { PanelBlock(b, 0.0f, 0.98f); }},
        {meshes::kStopper, Stopper},
        {meshes::kDirectionChange, DirectionChange},
        {meshes::kOneTimePassOpen, OneTimePassOpen},
        {meshes::kOneTimePassClosed, OneTimePassClosed},
        {meshes::kOneWayOpen, OneWayOpen},
        {meshes::kOneWayClosed, OneWayClosed},
        {meshes::kCoin, Coin},
        {meshes::kGoal, Goal},
        {meshes::kGoalBeam, GoalBeam},
    };
    return recipes;
}

// Soft darkening on the ground around what stands on it: half width, and the ground's height
// in the mesh's own axes.
struct ShadowShape {
    float halfWidth;
    float ground;
};

const std::map<std::string, ShadowShape, std::less<>>& ShadowShapes() {
    static const std::map<std::string, ShadowShape, std::less<>> shapes{
        {meshes::kWall, {0.62f, 0.0f}},
        {meshes::kOneWayClosed, {0.62f, 0.0f}},
        {meshes::kOneTimePassClosed, {0.62f, -0.5f}},
        {meshes::kOneWayOpen, {0.56f, 0.0f}},
        {meshes::kGoal, {0.56f, 0.0f}},
        {meshes::kStopper, {0.54f, 0.0f}},
        {meshes::kDirectionChange, {0.54f, 0.0f}},
        {meshes::kCoin, {0.36f, -0.5f}},
    };
    return shapes;
}

}  // namespace

MeshData BuildContactShadow(std::string_view name) {
    MeshData mesh;
    const auto it = ShadowShapes().find(name);
    if (it == ShadowShapes().end()) return mesh;
    MeshBuilder builder(mesh);
    builder.FadingDisc(it->second.halfWidth, it->second.halfWidth * 0.72f,
                       it->second.ground + 0.012f, 0);
    return mesh;
}

MeshData BuildLibraryMesh(std::string_view name) {
    MeshData mesh;
    const auto it = Recipes().find(name);
    if (it == Recipes().end()) return mesh;
    MeshBuilder builder(mesh);
    it->second(builder);
    return mesh;
}

}  // namespace glissade
