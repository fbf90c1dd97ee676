/*
 * Round-trips a small generated picture through the PNG encoder and stb_image as an independent
 * decoder. Inconsistent pictures must encode to nothing, and a write into a missing folder must
 * fail and leave no file behind. A last case pins the size and colour of a headless screen
 * capture.
 */
#include <gtest/gtest.h>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <filesystem>

#include "platform/render/screen_capture.h"

namespace {

// Red grows with x and green with y, so a flipped or transposed picture no longer matches. At 5 x
// 3 the largest values are 160 and 120; from column 7 on, x * 40 would wrap in a byte.
engine::CapturedImage Gradient(int width, int height) {
    engine::CapturedImage image{width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.rgba.insert(image.rgba.end(), {static_cast<std::uint8_t>(x * 40),
                                                 static_cast<std::uint8_t>(y * 60), 128, 255});
    }
    return image;
}

TEST(PngEncoding, DecodesBackToTheSamePixelsTopRowFirst) {
    const engine::CapturedImage image = Gradient(5, 3);
    const std::vector<std::uint8_t> png = engine::EncodePng(image);
    ASSERT_GE(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');
    int width = 0, height = 0, channels = 0;
    // Asking for 4 channels makes the decoded buffer 5 * 3 * 4 = 60 bytes, the same length and
    // layout as image.rgba.
    stbi_uc* pixels = stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &width,
                                            &height, &channels, 4);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(width, 5);
    EXPECT_EQ(height, 3);
    EXPECT_TRUE(std::equal(image.rgba.begin(), image.rgba.end(), pixels));
    stbi_image_free(pixels);
}

TEST(PngEncoding, AnEmptyOrInconsistentPictureGivesNoBytes) {
    EXPECT_TRUE(engine::EncodePng({}).empty());
    engine::CapturedImage truncated = Gradient(4, 4);
    // 4 x 4 RGBA needs 64 bytes, so width and height now promise more than the buffer holds.
    truncated.rgba.resize(10);
    EXPECT_TRUE(engine::EncodePng(truncated).empty());
}

TEST(PngEncoding, WritingToAMissingFolderFailsWithoutAFile) {
    const auto path = std::filesystem::temp_directory_path() / "glissade-no-such-dir" / "shot.png";
    EXPECT_FALSE(engine::WritePng(Gradient(2, 2), path));
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(ScreenCapture, HeadlessCapturesAreBlackPicturesOfTheScreensSize) {
    const engine::CapturedImage image = engine::CaptureScreen();
    EXPECT_EQ(image.width, 540);
    EXPECT_EQ(image.height, 960);
    EXPECT_EQ(image.rgba[0], 0);
    EXPECT_EQ(image.rgba[3], 255);
}

}  // namespace
