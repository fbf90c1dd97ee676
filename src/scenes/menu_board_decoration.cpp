#include "scenes/menu_board_decoration.h"

#include <string>
#include <string_view>

#include "art/mesh_names.h"
#include "cosmetics/shared_materials.h"
#include "menus/random_drop.h"
#include "platform/host/host.h"
#include "platform/render/mesh_renderer.h"

namespace glissade {

namespace {

constexpr int kColumns = 7;
constexpr int kRows = 3;
// Raised blocks (cube, coins) stand with their centre at the cube's height.
constexpr float kRaised = 0.5f;

struct Piece {
    const char* mesh;
    int column;
    int row;
    bool raised;
};

// The cube on the left, a line of coins to the goal on the right, walls above and below.
constexpr Piece kPieces[] = {
    {meshes::kCube, 0, 1, true},     {meshes::kCoin, 1, 1, true},  {meshes::kCoin, 2, 1, true},
    {meshes::kCoin, 3, 1, true},     {meshes::kCoin, 4, 1, true},  {meshes::kCoin, 5, 1, true},
    {meshes::kGoal, 6, 1, false},    {meshes::kWall, 1, 0, false}, {meshes::kWall, 4, 0, false},
    {meshes::kStopper, 6, 0, false}, {meshes::kWall, 2, 2, false}, {meshes::kWall, 5, 2, false},
};

// Between the title and the play button: screen up is world -z.
constexpr float kStripCentreZ = -3.0f;

// Screen left is world +x; the strip is centred across the screen.
engine::vec3 CellCentre(int column, int row) {
    return {static_cast<float>(kColumns - 1) / 2.0f - static_cast<float>(column), 0.0f,
            kStripCentreZ + static_cast<float>(row) - static_cast<float>(kRows - 1) / 2.0f};
}

void AddDropping(const std::string& name, const char* mesh, engine::vec3 position,
                 const engine::MaterialPtr& material) {
    engine::GameObject& object = engine::CreateObject(name);
    object.transform().setPosition(position);
    object.AddComponent<engine::MeshRenderer>(mesh, material);
    object.AddComponent<RandomDrop>();
}

}  // namespace

void BuildMenuBoardDecoration() {
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            AddDropping("Menu Ground", meshes::kGroundTile, CellCentre(column, row),
                        SharedMaterials::Blocks());
        }
    }
    for (const Piece& piece : kPieces) {
        engine::vec3 position = CellCentre(piece.column, piece.row);
        if (piece.raised) position.y = kRaised;
        const bool cube = std::string_view(piece.mesh) == meshes::kCube;
        AddDropping(std::string("Menu ") + piece.mesh, piece.mesh, position,
                    cube ? SharedMaterials::Player() : SharedMaterials::Blocks());
    }
}

}  // namespace glissade
