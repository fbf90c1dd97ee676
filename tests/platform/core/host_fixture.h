#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/host/headless_driver.h"
#include "platform/host/host.h"

// A fresh host per test, driven frame by frame, with a list that behaviours write their calls to.
class HostTest : public ::testing::Test {
protected:
    // Declared before the host: its shutdown still runs callbacks that write here.
    std::vector<std::string> calls;
    engine::Host host;
    engine::HeadlessDriver driver{host};

    // The calls made since the last look, which starts the list afresh.
    std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }
};
