#pragma once

#include <string>
#include <vector>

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

    // Every effect attached to an object, in the order they were attached.
    static const std::vector<ParticleEffect*>& all();

    void OnAttached() override;
    void OnDetached() override;

private:
    std::string style_;
    bool playing_ = false;
};

}  // namespace engine
