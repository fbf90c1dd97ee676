/*
 * Only silences its trails at start, without playing the saved choice.
 */
#include "cosmetics/trail_shop_preview.h"

namespace glissade {

void TrailShopPreview::Start() {
    StopAll();
}

}  // namespace glissade
