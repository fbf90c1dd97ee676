/*
 * Keeps a fixed table of particle styles keyed by name and hands out references into it. The table
 * is built on the first lookup and is not changed afterwards, so callers share the same entries. A
 * name that is not in the table falls back to the sparkle entry, which makes that entry the one
 * the rest depends on.
 */
#include "art/trail_styles.h"

#include <map>
#include <string>

#include "art/mesh_names.h"

namespace glissade {

namespace {

using engine::ParticleShape;
using engine::ParticleStyle;

// The transparent comparator std::less<> lets find take a string_view directly, without building a
// std::string for each lookup.
const std::map<std::string, ParticleStyle, std::less<>>& Styles() {
    // A function-local static is built when first used, so a lookup made during another file's
    // static initialisation still finds a full table. The designated initialisers must stay in the
    // order in which ParticleStyle declares its fields. In every entry the end colour's last
    // component is 0 and additive is false; smoke and bubbles end larger than they start (0.36 to
    // 1.05 and 0.18 to 0.48), while the other four shrink.
    static const std::map<std::string, ParticleStyle, std::less<>> styles{
        {particles::kSparkle,
         {.emitRate = 60.0f,
          .life = 0.7f,
          .startSize = 0.42f,
          .endSize = 0.08f,
          .spread = 0.9f,
          .drift = {0.0f, 0.4f, 0.0f},
          .wobble = 0.0f,
          .startColor = {1.0f, 0.86f, 0.28f, 1.0f},
          .endColor = {1.0f, 0.62f, 0.12f, 0.0f},
          .hueCycle = 0.0f,
          .shape = ParticleShape::spark,
          .additive = false,
          .twinkle = 0.7f}},
        {particles::kSmoke,
         {.emitRate = 30.0f,
          .life = 1.3f,
          .startSize = 0.36f,
          .endSize = 1.05f,
          .spread = 0.25f,
          .drift = {0.0f, 0.55f, 0.0f},
          .wobble = 0.2f,
          .startColor = {0.5f, 0.52f, 0.58f, 0.65f},
          .endColor = {0.72f, 0.74f, 0.78f, 0.0f},
          .hueCycle = 0.0f,
          .shape = ParticleShape::puff,
          .additive = false,
          .twinkle = 0.0f}},
        {particles::kFlame,
         {.emitRate = 80.0f,
          .life = 0.55f,
          .startSize = 0.56f,
          .endSize = 0.12f,
          .spread = 0.35f,
          .drift = {0.0f, 1.4f, 0.0f},
          .wobble = 0.3f,
          .startColor = {1.0f, 0.78f, 0.16f, 1.0f},
          .endColor = {0.86f, 0.12f, 0.03f, 0.0f},
          .hueCycle = 0.0f,
          .shape = ParticleShape::softDot,
          .additive = false,
          .twinkle = 0.2f}},
        {particles::kRainbow,
         {.emitRate = 90.0f,
          .life = 0.8f,
          .startSize = 0.44f,
          .endSize = 0.2f,
          .spread = 0.08f,
          .drift = {0.0f, 0.1f, 0.0f},
          .wobble = 0.0f,
          .startColor = {1.0f, 1.0f, 1.0f, 1.0f},
          .endColor = {1.0f, 1.0f, 1.0f, 0.0f},
          .hueCycle = 0.7f,
          .shape = ParticleShape::softDot,
          .additive = false,
          .twinkle = 0.0f}},
        {particles::kStars,
         {.emitRate = 16.0f,
          .life = 1.0f,
          .startSize = 0.5f,
          .endSize = 0.16f,
          .spread = 0.9f,
          .drift = {0.0f, 0.6f, 0.0f},
          .wobble = 0.0f,
          .startColor = {1.0f, 0.8f, 0.12f, 1.0f},
          .endColor = {1.0f, 0.5f, 0.1f, 0.0f},
          .hueCycle = 0.0f,
          .shape = ParticleShape::star,
          .additive = false,
          .twinkle = 0.3f}},
        {particles::kBubbles,
         {.emitRate = 16.0f,
          .life = 1.5f,
          .startSize = 0.18f,
          .endSize = 0.48f,
          .spread = 0.2f,
          .drift = {0.0f, 0.9f, 0.0f},
          .wobble = 0.6f,
          .startColor = {0.3f, 0.66f, 1.0f, 1.0f},
          .endColor = {0.5f, 0.8f, 1.0f, 0.0f},
          .hueCycle = 0.0f,
          .shape = ParticleShape::ring,
          .additive = false,
          .twinkle = 0.0f}},
    };
    return styles;
}

}  // namespace

// The reference points into the static table, so it stays valid until the program's statics are
// destroyed.
const ParticleStyle& TrailStyleNamed(std::string_view name) {
    const auto it = Styles().find(name);
    // The sparkle entry must stay in the table: without it, at() would throw std::out_of_range for
    // an unknown name.
    return it != Styles().end() ? it->second : Styles().at(particles::kSparkle);
}

}  // namespace glissade
