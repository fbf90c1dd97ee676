/*
 * Appends blockList to blocks at start, after whatever blocks already holds and leaving blockList
 * unchanged.
 */
#include "board/block_holder.h"

namespace glissade {

void BlockHolder::Start() {
    blocks.insert(blocks.end(), blockList.begin(), blockList.end());
}

}  // namespace glissade
