#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/render/material.h"

namespace engine {

// A particle effect that follows its object, such as a trail behind the cube. Its name is
// its object's name; its style says which look the renderer gives it.
class ParticleEffect : public Component {
public:
    explicit ParticleEffect(std::string style) : style_(std::move(style)) {}

    const std::string& style() const { return style_; }
    void Play() { playing_ = true; }
    void Stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }

private:
    std::string style_;
    bool playing_ = false;
};

}  // namespace engine
