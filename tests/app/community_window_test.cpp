// Community in the real game with its own card service: press after press brings new boards.
#include <set>
#include <string>

#include "common/pref_keys.h"
#include "common/scene_ids.h"
#include "play/game_manager.h"
#include "window_fixture.h"

namespace {

class CommunityWindowTest : public GameWindowTest {
protected:
    void SetUp() override {
        // The game's own service, whatever settings this machine has.
        setenv("XDG_CONFIG_HOME", (dataDir / "config").c_str(), 1);
        ASSERT_TRUE(app.Start());
    }

    std::string Pref(std::string_view key) { return engine::Prefs().GetString(key); }

    // Runs frames until the queue has a level ready that is not the one being played: it
    // comes from the card service, beside the game.
    bool WaitForAPreparedLevel() {
        return FramesUntilWorkDone([this] {
            const std::string next = Pref(glissade::prefkeys::kNextLevel);
            return !next.empty() && next != Pref(glissade::prefkeys::kRandomSeed);
        });
    }

    // As after a win: the victory panel shows, and the player clicks its Next level button.
    void PressNextLevel() {
        auto* manager = engine::FindObject("GameManager")->GetComponent<glissade::GameManager>();
        ASSERT_TRUE(manager && manager->victoryPanel);
        manager->victoryPanel->SetActive(true);
        Frames(1);
        Click("NextLevelButton");
        Frames(2);
    }
};

TEST_F(CommunityWindowTest, FortyPressesOfNextLevelShowAtLeastThirtyFiveBoards) {
    ASSERT_TRUE(WaitForAPreparedLevel());
    Click("UserLevelButton");
    Frames(2);
    ASSERT_EQ(engine::Scenes().activeIndex(), glissade::kRandomUserLevel.index);
    std::set<std::string> boards;
    boards.insert(Pref(glissade::prefkeys::kRandomSeed));
    for (int press = 0; press < 40; ++press) {
        ASSERT_TRUE(WaitForAPreparedLevel()) << "press " << press << ": no new level";
        PressNextLevel();
        ASSERT_EQ(engine::Scenes().activeIndex(), glissade::kRandomUserLevel.index);
        boards.insert(Pref(glissade::prefkeys::kRandomSeed));
    }
    std::cout << "[ FIGURE ] different boards in 41 Community levels: " << boards.size() << "\n";
    EXPECT_GE(boards.size(), 36u);
}

}  // namespace
