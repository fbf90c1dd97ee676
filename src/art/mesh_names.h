#pragma once

#include "common/block_kind.h"

namespace glissade::meshes {

// The mesh library's names; a kind's own block mesh is named in kBlockKinds. Sizes are in cell
// units; a block's own +x axis is the side it faces. Every vertex names the palette colour
// ("_Color0".."_Color7") it is painted with, so a palette change recolours the parts: blocks use 0
// (main) and 1 (border), the cube 2 (main), 3 (border) and 4 (accent), the ground 7 (main) and 6
// (border). Coins wear the cube's colours (2, 3 and 4) so that they read as something to pick up.

// The cube: a bevelled unit cube centred on its object (which stands at height 0.5).
inline constexpr const char* kCube = InfoOf(BlockKind::player).mesh.data();
// A soft round shadow under the cube, on the ground.
inline constexpr const char* kCubeShadow = "cube_shadow";
// One ground cell: a 1 x 1 tile whose top is at its object's height.
inline constexpr const char* kGroundTile = "ground_tile";
// A wall: a bevelled block filling its cell from its object's height up to 1.
inline constexpr const char* kWall = InfoOf(BlockKind::wall).mesh.data();
// A stopper: a low pad with a raised ring, from the ground up.
inline constexpr const char* kStopper = InfoOf(BlockKind::stopper).mesh.data();
// A direction change: a low pad with an arrow pointing along +x.
inline constexpr const char* kDirectionChange = InfoOf(BlockKind::directionChange).mesh.data();
// A one-time pass, open: a hollow frame centred on its object (which stands at 0.5).
inline constexpr const char* kOneTimePassOpen = InfoOf(BlockKind::oneTimePass).mesh.data();
// A one-time pass, used: a solid block centred on its object.
inline constexpr const char* kOneTimePassClosed = "one_time_pass_closed";
// A one-way pass, open: a gate with chevrons pointing along +x, from the ground up.
inline constexpr const char* kOneWayOpen = InfoOf(BlockKind::oneDirectionPass).mesh.data();
// A one-way pass, closed: a solid block with a faint chevron, from the ground up.
inline constexpr const char* kOneWayClosed = "one_way_closed";
// A coin standing on edge, centred on its object (which stands at 0.5).
inline constexpr const char* kCoin = InfoOf(BlockKind::coin).mesh.data();
// The goal: a pad with a rim, from the ground up; the rim takes "_Color1".
inline constexpr const char* kGoal = InfoOf(BlockKind::goal).mesh.data();
// The open goal's beam: a tall translucent column from the ground up.
inline constexpr const char* kGoalBeam = "goal_beam";

}  // namespace glissade::meshes

namespace glissade::particles {

// Particle effect styles: the cube's trails. Each looks clearly different from the others.
inline constexpr const char* kSparkle = "sparkle";
inline constexpr const char* kSmoke = "smoke";
inline constexpr const char* kFlame = "flame";
inline constexpr const char* kRainbow = "rainbow";
inline constexpr const char* kStars = "stars";
inline constexpr const char* kBubbles = "bubbles";

}  // namespace glissade::particles
