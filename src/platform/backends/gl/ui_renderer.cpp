// OpenGL renderer backend: draws the UI draw list: sprites by engine::SpriteNumber, and text.

#include "platform/backends/gl/ui_renderer.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "platform/backends/gl/text_layout.h"
#include "platform/render/screen.h"
#include "platform/ui/sprite_catalog.h"

namespace engine {

namespace {

// Stands in a vertex's sprite slot for text, where other items carry their SpriteNumber.
constexpr float kGlyph = -1.0f;

// The weights add up to 1, so white gives 1. Against AddText's limit of 0.6, yellow (0.89) counts
// as light and pure green (0.59) does not.
float Luminance(Color c) {
    return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
}

}  // namespace

// The attribute numbers and component counts must agree with both Vertex and the inputs of
// ui.vert; a field that changes has to change here too.
UiRenderer::UiRenderer() : program_({"ui.vert"}, {"ui.frag"}), regular_(kFontFile) {
    constexpr auto stride = static_cast<GLsizei>(sizeof(Vertex));
    stream_.Attribute(0, 2, offsetof(Vertex, position), stride);
    stream_.Attribute(1, 2, offsetof(Vertex, local), stride);
    stream_.Attribute(2, 2, offsetof(Vertex, halfSize), stride);
    stream_.Attribute(3, 4, offsetof(Vertex, color), stride);
    stream_.Attribute(4, 3, offsetof(Vertex, sprite), stride);
}

// Each corner also carries its offset from the centre and the half size: a quad of 100 by 40 has
// offsets from (-50, -20) to (50, 20).
void UiRenderer::AddQuad(ScreenRect rect, Color color, float sprite, vec2 uvMin, vec2 uvMax) {
    const vec2 half = rect.size() * 0.5f;
    const vec2 centre = rect.centre();
    // Atlas rows run top down; the screen's y runs up.
    const Vertex corners[4] = {
        {rect.min, rect.min - centre, half, color, {sprite, uvMin.x, uvMax.y}},
        {{rect.max.x, rect.min.y},
         vec2(rect.max.x, rect.min.y) - centre,
         half,
         color,
         {sprite, uvMax.x, uvMax.y}},
        {rect.max, rect.max - centre, half, color, {sprite, uvMax.x, uvMin.y}},
        {{rect.min.x, rect.max.y},
         vec2(rect.min.x, rect.max.y) - centre,
         half,
         color,
         {sprite, uvMin.x, uvMin.y}}};
    // There is no index buffer, so a quad is six vertices: two triangles sharing the diagonal from
    // rect.min to rect.max.
    vertices_.insert(vertices_.end(),
                     {corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]});
}

void UiRenderer::AddText(const UiDrawItem& item) {
    const int pixels = static_cast<int>(std::lround(item.fontPixels));
    const auto runs = ParseRichText(item.text->text, item.color);
    const auto glyphs = LayOutText(regular_, runs, pixels, item.rect, item.text->alignment);
    // Light text gets a soft drop shadow so it reads on any background.
    const float shadowOffset = std::max(1.0f, std::round(static_cast<float>(pixels) * 0.06f));
    // All shadows go in before the letters: quads are painted in order, so a shadow added later
    // would darken the letter beside it. At 40 pixels the offset is 2.4, rounded to 2; small text
    // still gets 1.
    for (const PlacedGlyph& g : glyphs) {
        if (Luminance(g.color) < 0.6f) continue;
        const vec2 offset{0.0f, -shadowOffset};
        AddQuad({g.min + offset, g.max + offset}, {0.0f, 0.0f, 0.0f, g.color.a * 0.28f}, kGlyph,
                g.uvMin, g.uvMax);
    }
    for (const PlacedGlyph& g : glyphs)
        AddQuad({g.min, g.max}, g.color, kGlyph, g.uvMin, g.uvMax);
}

// The order of the items is the order of painting, so later ones cover earlier ones.
void UiRenderer::AddItems(const std::vector<UiDrawItem>& items) {
    vertices_.clear();
    for (const UiDrawItem& item : items) {
        if (item.kind == UiDrawItem::Kind::text) {
            AddText(item);
        } else {
            AddQuad(item.rect, item.color, static_cast<float>(SpriteNumber(item.sprite)),
                    vec2(0.0f), vec2(0.0f));
        }
    }
}

bool UiRenderer::Prepare(const std::vector<UiDrawItem>& items) {
    // Last time's vertices become the ones to compare with, and AddItems refills the older buffer,
    // reusing its room. Calling this twice for a frame would compare the frame with itself.
    std::swap(vertices_, shown_);
    // Read before AddItems, because looking up glyphs there can make the atlas grow.
    const int generation = regular_.generation();
    AddItems(items);
    // Text placed before the atlas grew points at where its glyphs were.
    if (regular_.generation() != generation) AddItems(items);
    return vertices_ != shown_;
}

std::size_t UiRenderer::Draw() {
    if (vertices_.empty()) return 0;
    program_.Use();
    const vec2 screen = vec2(ScreenSize());
    glUniform2f(program_.Uniform("uScreenSize"), screen.x, screen.y);
    glUniform1i(program_.Uniform("uAtlas"), 0);
    glActiveTexture(GL_TEXTURE0);
    regular_.Bind();
    // Nothing here has a depth; the order in the vertex list alone decides what is on top.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The source colour is added as it is, so the shader's output has to be multiplied by its
    // alpha already.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    stream_.Draw(vertices_);
    return vertices_.size();
}

}  // namespace engine
