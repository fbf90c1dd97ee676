#pragma once

#include <vector>

#include "common/block_kind.h"
#include "platform/core/template.h"

namespace glissade {

// The block templates of the game, one per block kind that has a block.
struct BlockTemplates {
    engine::Template cube;
    engine::Template goal;
    engine::Template coin;
    engine::Template wall;
    engine::Template stopper;
    engine::Template directionChange;
    engine::Template oneTimePass;
    engine::Template oneWay;
};

const BlockTemplates& Blocks();

// The template a kind's blocks are made from; null for the empty kind. A kind left out of
// its switch does not compile.
const engine::Template* TemplateOf(BlockKind kind);

// The block catalogue: templates indexed by block kind, null for the empty kind.
std::vector<const engine::Template*> BlockCatalogue();

}  // namespace glissade
