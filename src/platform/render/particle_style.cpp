#include "platform/render/particle_style.h"

#include <map>
#include <string>

#include "platform/render/mesh_names.h"

namespace engine {

namespace {

const std::map<std::string, ParticleStyle, std::less<>>& Styles() {
    static const std::map<std::string, ParticleStyle, std::less<>> styles{
        {particles::kSparkle,
         {60.0f,
          0.7f,
          0.42f,
          0.08f,
          0.9f,
          {0.0f, 0.4f, 0.0f},
          0.0f,
          {1.0f, 0.86f, 0.28f, 1.0f},
          {1.0f, 0.62f, 0.12f, 0.0f},
          0.0f,
          ParticleShape::spark,
          false,
          0.7f}},
        {particles::kSmoke,
         {30.0f,
          1.3f,
          0.36f,
          1.05f,
          0.25f,
          {0.0f, 0.55f, 0.0f},
          0.2f,
          {0.5f, 0.52f, 0.58f, 0.65f},
          {0.72f, 0.74f, 0.78f, 0.0f},
          0.0f,
          ParticleShape::puff,
          false,
          0.0f}},
        {particles::kFlame,
         {80.0f,
          0.55f,
          0.56f,
          0.12f,
          0.35f,
          {0.0f, 1.4f, 0.0f},
          0.3f,
          {1.0f, 0.78f, 0.16f, 1.0f},
          {0.86f, 0.12f, 0.03f, 0.0f},
          0.0f,
          ParticleShape::softDot,
          false,
          0.2f}},
        {particles::kRainbow,
         {90.0f,
          0.8f,
          0.44f,
          0.2f,
          0.08f,
          {0.0f, 0.1f, 0.0f},
          0.0f,
          {1.0f, 1.0f, 1.0f, 1.0f},
          {1.0f, 1.0f, 1.0f, 0.0f},
          0.7f,
          ParticleShape::softDot,
          false,
          0.0f}},
        {particles::kStars,
         {16.0f,
          1.0f,
          0.5f,
          0.16f,
          0.9f,
          {0.0f, 0.6f, 0.0f},
          0.0f,
          {1.0f, 0.8f, 0.12f, 1.0f},
          {1.0f, 0.5f, 0.1f, 0.0f},
          0.0f,
          ParticleShape::star,
          false,
          0.3f}},
        {particles::kBubbles,
         {16.0f,
          1.5f,
          0.18f,
          0.48f,
          0.2f,
          {0.0f, 0.9f, 0.0f},
          0.6f,
          {0.3f, 0.66f, 1.0f, 1.0f},
          {0.5f, 0.8f, 1.0f, 0.0f},
          0.0f,
          ParticleShape::ring,
          false,
          0.0f}},
    };
    return styles;
}

}  // namespace

const ParticleStyle& ParticleStyleNamed(std::string_view name) {
    const auto it = Styles().find(name);
    return it != Styles().end() ? it->second : Styles().at(particles::kSparkle);
}

}  // namespace engine
