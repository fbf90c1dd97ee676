#pragma once

#include "common/block_kind.h"
#include "platform/core/behaviour.h"
#include "platform/core/run_static.h"
#include "platform/render/material.h"

namespace glissade {

class ButtonLinks;

// A block button of the editor; its text label is on the same object.
class BlockSelection : public engine::Behaviour {
public:
    // The editor's block choice; each value is the block kind it places.
    using blockSelected = BlockKind;

    // What placing puts down; kept across scene loads.
    static inline engine::RunStatic<blockSelected> currentSelection{blockSelected::none};

    // The label's colour while this block is chosen.
    engine::Color selected{0.0f, 0.3971184f, 0.613f, 1.0f};
    blockSelected mySelection = blockSelected::none;
    ButtonLinks* buttonLinks = nullptr;

    void Pressed();
};

}  // namespace glissade
