/*
 * Checks the colours on sale: their order, names, prices and values. A name joins a hue in degrees
 * to a step, as in 20-0, with the greys numbered apart. The picker uses these names as ownership
 * keys, so they must be unique and differ from the free colours' names.
 */
#include "cosmetics/generated_colors.h"

#include <gtest/gtest.h>

#include <set>

namespace glissade {
namespace {

// The result points into the given vector, which must outlive it; an unknown name gives null.
const CustomColor* Named(const std::vector<CustomColor>& colors, const std::string& name) {
    for (const CustomColor& c : colors) {
        if (c.name == name) return &c;
    }
    return nullptr;
}

TEST(GeneratedColorsTest, ThreeGreysThenNineStepsOfEachOfEighteenHues) {
    const std::vector<CustomColor> colors = GeneratedColors();
    ASSERT_EQ(colors.size(), 165u);
    EXPECT_EQ(colors[0].name, "Grey-0");
    EXPECT_EQ(colors[2].name, "Grey-2");
    EXPECT_EQ(colors[3].name, "0-0");
    EXPECT_EQ(colors[11].name, "0-8");
    // A colour's index is 3 + 9 * (hue / 20) + step: 20-0 is at 3 + 9 = 12, and 340-8 at 3 + 153 +
    // 8 = 164.
    EXPECT_EQ(colors[12].name, "20-0");
    EXPECT_EQ(colors[164].name, "340-8");
    std::set<std::string> names;
    for (const CustomColor& c : colors) {
        names.insert(c.name);
        EXPECT_EQ(c.price, c.name.starts_with("Grey-") ? 5 : 20) << c.name;
        EXPECT_EQ(c.color.a, 1.0f) << c.name;
    }
    EXPECT_EQ(names.size(), 165u);
    for (const char* free : {"Black", "White", "Grey"})
        EXPECT_FALSE(names.contains(free)) << free;
}

TEST(GeneratedColorsTest, ExactValues) {
    const std::vector<CustomColor> colors = GeneratedColors();
    // Steps accumulate in single precision: 0.7f - 0.3f - 0.3f, 1 - 5 * 0.12f.
    const float darkestGrey = (0.7f - 0.3f) - 0.3f;
    // Step 3 is the pure hue, and each later step takes 0.12 off its brightness: step 4 has 0.88,
    // and step 8, five subtractions on, has 0.40.
    const float lowestValue = ((((1.0f - 0.12f) - 0.12f) - 0.12f) - 0.12f) - 0.12f;
    const struct {
        const char* name;
        engine::Color color;
    } cases[] = {
        {"Grey-0", {0.7f, 0.7f, 0.7f, 1}},
        {"Grey-2", {darkestGrey, darkestGrey, darkestGrey, 1}},
        {"0-3", {1, 0, 0, 1}},
        {"0-0", {1, 0.5f, 0.5f, 1}},
        {"120-8", {0, lowestValue, 0, 1}},
        {"240-3", {0, 0, 1, 1}},
        {"60-4", {0.88f, 0.88f, 0, 1}},
    };
    for (const auto& c : cases) {
        const CustomColor* found = Named(colors, c.name);
        ASSERT_NE(found, nullptr) << c.name;
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(found->color[i], c.color[i], 1e-6f) << c.name << " component " << i;
    }
    EXPECT_NEAR(Named(colors, "120-8")->color.g, 0.40f, 1e-6f);
}

}  // namespace
}  // namespace glissade
