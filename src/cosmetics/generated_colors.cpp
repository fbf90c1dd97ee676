/*
 * Builds the picker's colours in a fixed order, greys first and then nine colours for each hue, by
 * stepping saturation or value in HSV and converting to RGB. Each call makes a new list, so a
 * caller may move the entries out.
 */
#include "cosmetics/generated_colors.h"

#include <string>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/color_space.hpp>

namespace glissade {

namespace {

constexpr int kGreySteps = 3;
constexpr int kTintSteps = 3;
constexpr int kShadeSteps = 6;
constexpr int kHueStep = 20;
constexpr int kFullCircle = 360;
constexpr int kGreyPrice = 5;
constexpr int kHuePrice = 20;

// Saturation and value are accumulated step by step in single precision (0.7 - 0.3 - 0.3 is
// not exactly 0.1), which fixes each colour's exact value.
constexpr float kGreyStartValue = 0.7f;
constexpr float kGreyValueStep = 0.3f;
constexpr float kTintStartSaturation = 0.5f;
constexpr float kTintSaturationStep = 0.15f;
constexpr float kShadeValueStep = 0.12f;

engine::Color FromHsv(int hueDegrees, float saturation, float value) {
    const glm::vec3 rgb =
        glm::rgbColor(glm::vec3(static_cast<float>(hueDegrees), saturation, value));
    return {rgb, 1.0f};
}

void AddGreys(std::vector<CustomColor>& colors) {
    float value = kGreyStartValue;
    // The values run about 0.7, 0.4 and 0.1; with saturation 0 the hue passed in has no effect.
    for (int step = 0; step < kGreySteps; ++step, value -= kGreyValueStep)
        colors.push_back({"Grey-" + std::to_string(step), FromHsv(0, 0.0f, value), kGreyPrice});
}

void AddHue(std::vector<CustomColor>& colors, int hue) {
    const std::string prefix = std::to_string(hue) + "-";
    // The counter runs on through both loops, so for hue 20 the tints are "20-0" to "20-2" and the
    // shades "20-3" to "20-8". These names are ownership keys, so renumbering would detach colours
    // already bought.
    int step = 0;
    float saturation = kTintStartSaturation;
    for (int i = 0; i < kTintSteps; ++i, ++step, saturation += kTintSaturationStep)
        colors.push_back(
            {prefix + std::to_string(step), FromHsv(hue, saturation, 1.0f), kHuePrice});
    // Shades start at the pure hue and darken to about 0.4, since 1 - 5 * 0.12 = 0.4.
    float value = 1.0f;
    for (int i = 0; i < kShadeSteps; ++i, ++step, value -= kShadeValueStep)
        colors.push_back({prefix + std::to_string(step), FromHsv(hue, 1.0f, value), kHuePrice});
}

}  // namespace

std::vector<CustomColor> GeneratedColors() {
    std::vector<CustomColor> colors;
    AddGreys(colors);
    for (int hue = 0; hue < kFullCircle; hue += kHueStep)
        AddHue(colors, hue);
    return colors;
}

}  // namespace glissade
