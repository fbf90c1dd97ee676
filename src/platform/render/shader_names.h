#pragma once

namespace engine::shaders {

// The materials' shaders (Material::shader()).
// Palette colours per vertex, soft lighting.
inline constexpr const char* kPalette = "palette";
// The palette shader plus a dissolve driven by the vector "_direction" (x, y: the way the
// cube dissolves on screen) and the float "_Destruction" (0 whole .. 1 gone).
inline constexpr const char* kDissolve = "dissolve";
// One flat colour, "_Color", lit softly.
inline constexpr const char* kFlat = "flat";
// A glowing, additive colour "_Color", unlit; for beams and shadows (alpha blended).
inline constexpr const char* kGlow = "glow";

}  // namespace engine::shaders
