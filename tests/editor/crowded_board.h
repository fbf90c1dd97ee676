#pragma once

#include <string>

#include "play/solver/solver_fixtures.h"

namespace glissade::testing {

// A crowded editor board: every cell holds a block, with so many one-time passes that a full
// search for its solution takes over twenty seconds and gigabytes of memory.
inline std::string CrowdedBoard() {
    return CodeFromPicture({
        "#S=S#<S=SLS#",
        "S=.=SvS=.=SS",
        "=P>S=S<=S^S=",
        "S=S=.=S=v=S#",
        "#^=S=D=S=S<S",
        "S=L=S=S.S=S=",
        "=S=S<=oS=S=S",
        "S.S=S=S=U=S#",
        "#=S>S=S=S=oS",
        "S=S=S=R=S=S=",
        "=S<S=o=S=S^S",
        "S=S=S=S=S=S#",
        "#=S=v=S=S=SS",
        "S=o=S=S=D=S=",
        "=S=S=S=S=S=S",
        "S=S>S=S=o=G#",
        "############",
    });
}

}  // namespace glissade::testing
