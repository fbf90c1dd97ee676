/*
 * Checks which of a holder's trails play, both at start and after calls to Activate and StopAll.
 * The holder picks its trail from the Trail key in its first frame, so a test sets that key before
 * it runs a frame and calls Activate after it.
 */
#include "play/trail_preview.h"

#include <gtest/gtest.h>

#include "cosmetics/trails.h"
#include "platform/host/headless_driver.h"
#include "platform/host/host.h"

namespace glissade {
namespace {

class TrailPreviewTest : public ::testing::Test {
protected:
    // A holder with the game's trails; it starts in the first frame.
    TrailPreview& MakeHolder() {
        engine::GameObject& holder = engine::CreateObject("Trails");
        auto& preview = holder.AddComponent<TrailPreview>();
        for (const TrailLook& look : kTrails) {
            engine::GameObject& trail = engine::CreateObject(look.name, &holder.transform());
            // Fills the list in the order of kTrails, so a trail's number is also its index here.
            preview.trailList.push_back(&trail.AddComponent<engine::ParticleEffect>(look.style));
        }
        return preview;
    }
    std::vector<int> Playing(const TrailPreview& preview) {
        std::vector<int> playing;
        for (int i = 0; i < static_cast<int>(preview.trailList.size()); ++i) {
            if (preview.trailList[i]->isPlaying()) playing.push_back(i);
        }
        return playing;
    }

    engine::Host host_;
    engine::HeadlessDriver driver_{host_};
};

TEST_F(TrailPreviewTest, AFreshInstallPlaysNothingAtStart) {
    TrailPreview& preview = MakeHolder();
    // Started by hand before the first frame, to show that the holder silences a running trail
    // when no trail is worn.
    preview.trailList[4]->Play();
    driver_.Frame();
    EXPECT_TRUE(Playing(preview).empty());
}

TEST_F(TrailPreviewTest, TheWornTrailPlaysAtStart) {
    // Must come before the first frame, since the key is read at start.
    host_.prefs().SetInt("Trail", 3);
    TrailPreview& preview = MakeHolder();
    driver_.Frame();
    EXPECT_EQ(Playing(preview), std::vector{3});
    EXPECT_EQ(preview._index, 3);
}

TEST_F(TrailPreviewTest, ActivatePlaysOneTrailAloneAndUnknownNumbersPlayNothing) {
    TrailPreview& preview = MakeHolder();
    driver_.Frame();
    preview.Activate(1);
    preview.Activate(2);
    EXPECT_EQ(Playing(preview), std::vector{2});
    // The numbers just outside 0 to 5. Trail 2 is playing when -1 arrives, so an unknown number
    // has to stop the old trail and not merely be ignored.
    for (int index : {-1, 6}) {
        preview.Activate(index);
        EXPECT_TRUE(Playing(preview).empty()) << index;
    }
    // Nothing plays at this point, so this covers stopping a holder that is already silent.
    preview.StopAll();
    EXPECT_TRUE(Playing(preview).empty());
}

TEST(Trails, NamesAndLooksAreDistinct) {
    for (std::size_t i = 0; i < kTrails.size(); ++i) {
        // Starting at i + 1 visits each pair once and never compares a trail with itself. The
        // comparisons look at the characters, since comparing the pointers would miss equal texts.
        for (std::size_t j = i + 1; j < kTrails.size(); ++j) {
            EXPECT_STRNE(kTrails[i].name, kTrails[j].name);
            EXPECT_STRNE(kTrails[i].style, kTrails[j].style);
        }
    }
}

}  // namespace
}  // namespace glissade
