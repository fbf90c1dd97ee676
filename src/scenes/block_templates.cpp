#include "scenes/block_templates.h"

#include "platform/core/game_object.h"
#include "platform/physics/box_collider.h"
#include "play/redirect.h"

namespace glissade {

namespace {

// A solid block filling its cell from the ground up; the cube's look-ahead sees layer 0.
void SolidCell(engine::GameObject& root) {
    root.AddComponent<engine::Collider>(engine::vec3(0.0f, 0.5f, 0.0f), engine::vec3(1.0f), false);
}

BlockTemplates MakeBlocks() {
    return {
        .cube = {"Player", [](engine::GameObject& root) { root.setTag("Player"); }},
        .goal = {"Goal", nullptr},
        .coin = {"Coin", nullptr},
        .wall = {"Wall", SolidCell},
        .stopper = {"Stopper", nullptr},
        .directionChange = {"DirectionChange",
                            [](engine::GameObject& root) { root.AddComponent<Redirect>(); }},
        .oneTimePass = {"OneTimePass", nullptr},
        .oneWay = {"OneWay", nullptr},
    };
}

}  // namespace

const BlockTemplates& Blocks() {
    static const BlockTemplates blocks = MakeBlocks();
    return blocks;
}

std::vector<const engine::Template*> BlockCatalogue() {
    const BlockTemplates& b = Blocks();
    return {nullptr,        &b.cube,  &b.goal, &b.coin, &b.wall, &b.stopper, &b.directionChange,
            &b.oneTimePass, &b.oneWay};
}

}  // namespace glissade
