#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "common/work_wait.h"
#include "platform/core/log.h"
#include "platform/host/headless_driver.h"
#include "platform/net/recording_server.h"
#include "shared_levels/card_settings.h"

namespace glissade::testing {

inline constexpr const char* kKey = "k3y0000000000000000000000000000a";
inline constexpr const char* kToken =
    "t0ken000000000000000000000000000000000000000000000000000000000b";
inline constexpr const char* kUploadList = "aaaaaaaaaaaaaaaaaaaaaaaa";
inline constexpr const char* kPlayList = "bbbbbbbbbbbbbbbbbbbbbbbb";

// A card list as the service sends it, cards in the given order.
inline std::string CardsJson(const std::vector<std::string>& names) {
    std::string json = "[";
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) json += ",";
        json += R"({"id":"c)" + std::string(23 - std::to_string(i).size(), '0') +
                std::to_string(i) + R"(","name":")" + names[i] +
                R"(","desc":"u,","idList":"bbbbbbbbbbbbbbbbbbbbbbbb"})";
    }
    return json + "]";
}

// A headless host whose card settings point at a recording server on 127.0.0.1, with
// empty scenes 0 to 4 (3 is the random user level).
class SharedLevelsTest : public ::testing::Test {
protected:
    SharedLevelsTest() : host_(Options()), driver_(host_) {
        for (int index = 0; index <= 4; ++index) {
            host_.scenes().Register(index, index == 3 ? "RandomUserLevel" : "Scene", [] {});
        }
        SetActiveCardSettings(CardSettings{server_.base(), {kKey, kToken}, kUploadList, kPlayList});
    }
    ~SharedLevelsTest() override { SetActiveCardSettings(std::nullopt); }

    static engine::HostOptions Options() {
        engine::HostOptions options;
        options.localTime = [] { return engine::LocalDateTime{2024, 3, 5, 7, 8, 9}; };
        return options;
    }

    // Runs game frames until done holds; false once the limit has passed. A wait for
    // something that must not happen passes a short limit.
    bool PumpUntil(const std::function<bool()>& done,
                   std::chrono::milliseconds limit = kWorkLimit) {
        return FramesUntilWorkDone(driver_, done, engine::HeadlessDriver::kDefaultFrame, limit);
    }

    // Runs frames until the game clock has advanced by the given seconds.
    void PumpFor(float seconds) {
        const float end = engine::Time().time() + seconds;
        PumpUntil([&] { return engine::Time().time() >= end; }, std::chrono::seconds(30));
    }

    bool LogMentionsSecrets() const {
        for (const auto& line : log_.lines()) {
            if (line.find(kKey) != std::string::npos || line.find(kToken) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    testing_http::RecordingServer server_;
    engine::Host host_;
    engine::HeadlessDriver driver_;
    engine::LogCapture log_;
};

}  // namespace glissade::testing
