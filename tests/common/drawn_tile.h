#pragma once

#include <glm/vec4.hpp>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_layout.h"

namespace glissade::testing {

// Where a point on the top face of a slot's tile is drawn on a screen of the given size, in
// pixels with y up: the tile's centre (x = 5.5 - column, z = row - 8, y = 0), moved by offset
// tiles along x and z, through the camera's view and projection as the renderer uses them. It
// is worked out here rather than by the camera's own screen mapping, so that a fault in that
// mapping cannot hide one in the pointer ray that is its inverse.
inline engine::vec2 DrawnTilePoint(const engine::Camera& camera, int slot, glm::ivec2 screen,
                                   engine::vec2 offset = engine::vec2(0.0f)) {
    constexpr int kColumns = 12;
    const engine::vec3 world{5.5f - static_cast<float>(slot % kColumns) + offset.x, 0.0f,
                             static_cast<float>(slot / kColumns) - 8.0f + offset.y};
    const engine::vec2 size(screen);
    const glm::vec4 clip =
        camera.ProjectionMatrix(size.x / size.y) * camera.ViewMatrix() * glm::vec4(world, 1.0f);
    const engine::vec2 ndc = engine::vec2(clip) / clip.w;
    return (ndc * 0.5f + 0.5f) * size;
}

// The centre and, a quarter of a tile inside its edges, the middle of each edge and each
// corner: every one of them is that tile to a player.
inline constexpr engine::vec2 kPointsOnATile[] = {
    {0.0f, 0.0f},   {0.25f, 0.0f},   {-0.25f, 0.0f},  {0.0f, 0.25f},    {0.0f, -0.25f},
    {0.25f, 0.25f}, {0.25f, -0.25f}, {-0.25f, 0.25f}, {-0.25f, -0.25f},
};

// What stands between a point of the screen and the editor's board, or null when a press there
// reaches the board: the screen's edge or a part of the editor's menu.
inline const char* WhatHidesTheBoard(engine::vec2 at, glm::ivec2 screen) {
    if (at.x < 0.0f || at.y < 0.0f || at.x >= static_cast<float>(screen.x) ||
        at.y >= static_cast<float>(screen.y)) {
        return "the screen's edge";
    }
    for (const char* element : {"EditorMenu", "EditorMenuButton"}) {
        const engine::GameObject* object = engine::FindObject(element);
        const auto* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
        if (rect && engine::ScreenRectOf(*rect).Contains(at)) return element;
    }
    return nullptr;
}

}  // namespace glissade::testing
