/*
 * Pairs each block kind with a name and a recipe function that puts layer or trigger, behaviour
 * and look on an object's root. The recipes are gathered once in Blocks, TemplateOf picks one by
 * kind, and BlockCatalogue lists them in the order of kBlockKinds for lookup by number. Callers
 * receive pointers into that one shared set, not copies. The cube and the two passes have their
 * recipes elsewhere, as they are made of several parts.
 */
#include "scenes/block_templates.h"

#include "art/mesh_names.h"
#include "cosmetics/shared_materials.h"
#include "platform/host/host.h"
#include "play/coin_collect.h"
#include "play/goal.h"
#include "play/redirect.h"
#include "play/stopper.h"
#include "scenes/block_parts.h"
#include "scenes/physics_layers.h"
#include "scenes/template_parts.h"

namespace glissade {

namespace {

constexpr engine::Color kBeamColor{1.0f, 0.95f, 0.6f, 0.5f};

// The caller decides on sharing: a material from SharedMaterials::Blocks() is the same for many
// blocks, so a block that changes its own colour needs its own copy.
void AddLookOnRoot(engine::GameObject& root, const char* mesh, engine::MaterialPtr material) {
    root.AddComponent<engine::MeshRenderer>(mesh, std::move(material));
}

// A solid block filling its cell from the ground up; the cube's look-ahead sees it.
void BuildWall(engine::GameObject& root) {
    root.setLayer(kSolidLayer);
    root.AddComponent<engine::Collider>(kGroundedCellCentre, kCellSize, false);
    AddLookOnRoot(root, meshes::kWall, SharedMaterials::Blocks());
}

// The goal's own material: the goal is painted red on its own while it is locked.
void BuildGoal(engine::GameObject& root) {
    AddCellTrigger(root, kGroundedCellCentre);
    AddLookOnRoot(root, meshes::kGoal, OwnCopy(SharedMaterials::Blocks()));
    auto& goal = root.AddComponent<Goal>();
    // The goal keeps a pointer to its beam so that it can be switched on later; it starts switched
    // off.
    goal.beam = &AddLook(root, "Beam", meshes::kGoalBeam, GlowMaterial(kBeamColor));
    goal.beam->SetActive(false);
}

void BuildCoin(engine::GameObject& root) {
    AddCellTrigger(root, kRaisedCellCentre);
    root.AddComponent<CoinCollect>();
    AddLookOnRoot(root, meshes::kCoin, SharedMaterials::Blocks());
}

void BuildStopper(engine::GameObject& root) {
    AddCellTrigger(root, kGroundedCellCentre);
    root.AddComponent<Stopper>();
    AddLookOnRoot(root, meshes::kStopper, SharedMaterials::Blocks());
}

void BuildDirectionChange(engine::GameObject& root) {
    AddCellTrigger(root, kGroundedCellCentre);
    root.AddComponent<Redirect>();
    AddLookOnRoot(root, meshes::kDirectionChange, SharedMaterials::Blocks());
}

// Designated initialisers must follow the order in which BlockTemplates declares its fields, so
// reordering the struct means reordering this list. The recipes are only named here, not run.
BlockTemplates MakeBlocks() {
    return {
        .cube = {"Player", BuildCube},
        .goal = {"Goal", BuildGoal},
        .coin = {"Coin", BuildCoin},
        .wall = {"Wall", BuildWall},
        .stopper = {"Stopper", BuildStopper},
        .directionChange = {"DirectionChange", BuildDirectionChange},
        .oneTimePass = {"OneTimePass", BuildOneTimePass},
        .oneWay = {"OneWay", BuildOneWayPass},
    };
}

}  // namespace

// Made on the first call and kept until the program ends, so the pointers TemplateOf gives out
// stay valid.
const BlockTemplates& Blocks() {
    static const BlockTemplates blocks = MakeBlocks();
    return blocks;
}

const engine::Template* TemplateOf(BlockKind kind) {
    const BlockTemplates& b = Blocks();
    // There is no default case, so that the compiler can point out a kind that was added without a
    // template.
    switch (kind) {
        case BlockKind::none:
            return nullptr;
        case BlockKind::player:
            return &b.cube;
        case BlockKind::goal:
            return &b.goal;
        case BlockKind::coin:
            return &b.coin;
        case BlockKind::wall:
            return &b.wall;
        case BlockKind::stopper:
            return &b.stopper;
        case BlockKind::directionChange:
            return &b.directionChange;
        case BlockKind::oneTimePass:
            return &b.oneTimePass;
        case BlockKind::oneDirectionPass:
            return &b.oneWay;
    }
    // Reached only by a number cast to BlockKind that matches none of the kinds.
    return nullptr;
}

std::vector<const engine::Template*> BlockCatalogue() {
    std::vector<const engine::Template*> catalogue;
    catalogue.reserve(kBlockKinds.size());
    // A template's index is its row in kBlockKinds, so the rows must follow the kinds' numbers.
    // The null of the empty kind is stored as well: leaving it out would shift the templates after
    // it by one.
    for (const BlockKindInfo& info : kBlockKinds)
        catalogue.push_back(TemplateOf(info.kind));
    return catalogue;
}

}  // namespace glissade
