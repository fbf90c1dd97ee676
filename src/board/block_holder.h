#pragma once

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/template.h"

namespace glissade {

// The block catalogue of a board scene: one template per block kind (null for none).
class BlockHolder : public engine::Behaviour {
public:
    // The editor's templates; filled from blockList when the holder starts.
    std::vector<const engine::Template*> blocks;
    // Set with the scene; the decoder's slots take their templates from here.
    std::vector<const engine::Template*> blockList;

    void Start() override;
};

}  // namespace glissade
