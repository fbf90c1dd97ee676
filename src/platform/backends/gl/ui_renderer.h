// OpenGL renderer backend: draws the UI draw list: sprites by engine::SpriteNumber, and text.
#pragma once

#include <epoxy/gl.h>

#include <vector>

#include "platform/backends/gl/glyph_atlas.h"
#include "platform/backends/gl/shader_program.h"
#include "platform/backends/gl/vertex_stream.h"
#include "platform/ui/ui_draw_list.h"

namespace engine {

// Draws the UI draw list over the scene in one draw: sprites from distance functions and
// text from the glyph atlas, in list order.
class UiRenderer {
public:
    UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    void Draw(const std::vector<UiDrawItem>& items);

private:
    struct Vertex {
        vec2 position;
        vec2 local;
        vec2 halfSize;
        vec4 color;
        vec3 sprite;  // sprite number (-1: glyph), atlas u, v
    };

    void AddQuad(ScreenRect rect, Color color, float sprite, vec2 uvMin, vec2 uvMax);
    void AddText(const UiDrawItem& item);

    ShaderProgram program_;
    GlyphAtlas regular_;
    VertexStream stream_;
    std::vector<Vertex> vertices_;
};

}  // namespace engine
