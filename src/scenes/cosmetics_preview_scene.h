#pragma once

namespace glissade {

// A small main screen with a cosmetics button and the whole cosmetics screen behind it, for
// looking at and testing the shop on its own.
void BuildCosmeticsPreviewScene();

}  // namespace glissade
