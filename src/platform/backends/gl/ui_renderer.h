// OpenGL renderer backend: draws the UI draw list: sprites by engine::SpriteNumber, and text.
#pragma once

#include <vector>

#include "platform/backends/gl/gl_api.h"
#include "platform/backends/gl/glyph_atlas.h"
#include "platform/backends/gl/shader_program.h"
#include "platform/backends/gl/vertex_stream.h"
#include "platform/ui/ui_draw_list.h"

namespace engine {

// Draws the UI draw list over the scene in one draw: sprites from distance functions and
// text from the glyph atlas, in list order.
class UiRenderer {
public:
    // The font every text of the UI is drawn in.
    static constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // Lays out the items' quads and glyphs; true when they differ from the last layout.
    bool Prepare(const std::vector<UiDrawItem>& items);
    // Draws what Prepare laid out; the number of vertices sent.
    std::size_t Draw();

private:
    struct Vertex {
        vec2 position;
        vec2 local;
        vec2 halfSize;
        vec4 color;
        vec3 sprite;  // sprite number (-1: glyph), atlas u, v

        bool operator==(const Vertex&) const = default;
    };

    void AddQuad(ScreenRect rect, Color color, float sprite, vec2 uvMin, vec2 uvMax);
    void AddText(const UiDrawItem& item);
    void AddItems(const std::vector<UiDrawItem>& items);

    ShaderProgram program_;
    GlyphAtlas regular_;
    VertexStream stream_;
    std::vector<Vertex> vertices_;
    std::vector<Vertex> shown_;
};

}  // namespace engine
