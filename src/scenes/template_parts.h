#pragma once

#include <string>

#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/physics/box_collider.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"

namespace glissade {

// Where a cell-sized box sits on a block: blocks stand on the ground (origin at height 0),
// raised blocks (cube, coin, one-time pass) have their origin at the cube's height 0.5.
inline constexpr engine::vec3 kGroundedCellCentre{0.0f, 0.5f, 0.0f};
inline constexpr engine::vec3 kRaisedCellCentre{0.0f, 0.0f, 0.0f};
inline constexpr engine::vec3 kCellSize{1.0f};

// A trigger volume covering the block's cell, on the layer the cube's look-ahead ignores.
// The whole block object goes onto that layer.
engine::Collider& AddCellTrigger(engine::GameObject& block, engine::vec3 centre);

// A child object that draws one mesh; the parts of a block that are shown and hidden.
engine::GameObject& AddLook(engine::GameObject& parent, std::string name, const char* mesh,
                            engine::MaterialPtr material);

// A material of the object's own, starting as a copy of a shared one, for looks whose
// properties are changed one object at a time.
engine::MaterialPtr OwnCopy(const engine::MaterialPtr& shared);

// A glowing flat colour, for beams and shadows.
engine::MaterialPtr GlowMaterial(engine::Color color);

}  // namespace glissade
