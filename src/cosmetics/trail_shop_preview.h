#pragma once

#include "play/trail_preview.h"

namespace glissade {

// The purchase window's own preview of an offered trail: the same trails as every holder,
// silent until an offer plays one.
class TrailShopPreview : public TrailPreview {
public:
    void Start() override;
};

}  // namespace glissade
