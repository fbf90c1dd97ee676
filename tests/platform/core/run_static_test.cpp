/*
 * Checks that RunStatic values keep what was written to them through a scene reload, and go back
 * to their initial values once another host is constructed. A second host made while the first is
 * alive must throw and leave the first one current.
 */
#include "platform/core/run_static.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/host/headless_driver.h"
#include "platform/host/host.h"

namespace {

engine::RunStatic<int> levelsPlayed{0};
engine::RunStatic<std::string> lastLevel{std::string("none")};

TEST(RunStaticTest, ValuesSurviveSceneLoadsAndResetWhenANewHostStarts) {
    {
        engine::Host host;
        engine::HeadlessDriver driver(host);
        host.scenes().Register(0, "Board", [] {});
        host.LoadSceneNow(0);
        levelsPlayed = 3;
        lastLevel = "Tutorial";
        host.scenes().Load(0);
        driver.Frame();
        EXPECT_EQ(levelsPlayed.get(), 3);
        EXPECT_EQ(lastLevel.get(), "Tutorial");
    }
    // The inner block has already destroyed the first host; otherwise this construction would
    // throw.
    engine::Host next;
    EXPECT_EQ(levelsPlayed.get(), 0);
    EXPECT_EQ(lastLevel.get(), "none");
}

TEST(HostLifetimeTest, OnlyOneHostRunsAtATime) {
    engine::Host host;
    EXPECT_THROW(engine::Host second, std::logic_error);
    EXPECT_EQ(&engine::Host::current(), &host);
}

}  // namespace
