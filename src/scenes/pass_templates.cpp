#include "art/mesh_names.h"
#include "cosmetics/shared_materials.h"
#include "platform/host/host.h"
#include "play/one_time_pass.h"
#include "play/portal.h"
#include "scenes/block_parts.h"
#include "scenes/physics_layers.h"
#include "scenes/template_parts.h"

namespace glissade {

namespace {

// The solid parts sit on a child of the solid layer, named like the block so that a one-way
// pass facing it knows what it sees.
engine::GameObject& AddSolidPart(engine::GameObject& block, std::string name) {
    engine::GameObject& part = engine::CreateObject(std::move(name), &block.transform());
    part.setLayer(kSolidLayer);
    return part;
}

engine::Collider& AddSolidBox(engine::GameObject& part, engine::vec3 centre, engine::vec3 size,
                              bool enabled) {
    auto& box = part.AddComponent<engine::Collider>(centre, size, false);
    box.setEnabled(enabled);
    return box;
}

}  // namespace

// Open: a trigger volume over the cell. Used: the same cell solid as well.
void BuildOneTimePass(engine::GameObject& root) {
    auto& pass = root.AddComponent<OneTimePass>();
    AddCellTrigger(root, kRaisedCellCentre);
    engine::GameObject& solid = AddSolidPart(root, "OneTimePassSolid");
    pass.col = &AddSolidBox(solid, kRaisedCellCentre, kCellSize, false);
    const engine::MaterialPtr blocks = SharedMaterials::Blocks();
    pass.cube = &AddLook(root, "Open", meshes::kOneTimePassOpen, OwnCopy(blocks));
    pass.cubeModel = pass.cube->GetComponent<engine::MeshRenderer>();
    pass.wall = &AddLook(root, "Used", meshes::kOneTimePassClosed, blocks);
    pass.wall->SetActive(false);
    pass.newMat = blocks;
}

// Shapes of a one-way pass, in its own axes (+x is the way it faces, the exit side):
// - triggerCol covers the cell from its back edge to 0.1 short of its front edge, on the
//   ignored layer; a cube sliding in from the back enters it and is carried to the exit edge.
// - Side guards: two thin solid plates just inside the side edges, across the centre line
//   of a cube arriving from a side, so its look-ahead stops it in the cell before, as a wall
//   would; a cube crossing from the back passes between them.
// - Front posts: two solid posts flush with the front edge, either side of the centre line.
//   They keep off the centre line because the pass's own neighbour ray runs along it; a cube
//   arriving from the front is stopped by them with its edge on the cell's edge and then
//   snapped onto the cell before, never reaching triggerCol.
// - col, the whole cell solid, off until the pass closes; from then on it stops the cube from
//   every side.
// The open volume reaches further out than every solid part on each side, so another pass's
// neighbour ray meets the volume of this block (and with it its Portal) before anything else.
void BuildOneWayPass(engine::GameObject& root) {
    auto& portal = root.AddComponent<Portal>();
    root.setLayer(kTriggerLayer);
    portal.triggerCol = &root.AddComponent<engine::Collider>(engine::vec3(-0.05f, 0.5f, 0.0f),
                                                             engine::vec3(0.9f, 1.0f, 1.0f), true);
    engine::GameObject& solid = AddSolidPart(root, "OneWaySolid");
    portal.col = &AddSolidBox(solid, kGroundedCellCentre, kCellSize, false);
    for (float side : {-1.0f, 1.0f}) {
        AddSolidBox(solid, {0.0f, 0.5f, 0.45f * side}, {0.9f, 1.0f, 0.06f}, true);
        AddSolidBox(solid, {0.46f, 0.5f, 0.315f * side}, {0.08f, 1.0f, 0.33f}, true);
    }
    portal.destination = &engine::CreateObject("Exit", &root.transform());
    portal.destination->transform().setLocalPosition({0.5f, 0.5f, 0.0f});
    const engine::MaterialPtr blocks = SharedMaterials::Blocks();
    portal.activeMesh = &AddLook(root, "Open", meshes::kOneWayOpen, blocks);
    portal.inactiveMesh = &AddLook(root, "Closed", meshes::kOneWayClosed, blocks);
    portal.inactiveMesh->SetActive(false);
}

}  // namespace glissade
