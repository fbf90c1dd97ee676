#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

#include "card_service/card_data.h"
#include "card_service/card_service.h"
#include "card_service/card_store.h"
#include "card_service/service_credentials.h"
#include "card_service/sqlite_card_store.h"
#include "test_card_store.h"

namespace glissade::cards::testing {

// A valid level code, a different one for each variant (0..203): a wall on that slot.
inline std::string LevelCode(int variant = 0) {
    std::string code(408, '0');
    code[static_cast<std::size_t>(variant)] = '4';
    return code;
}

// A fresh data directory for one test, removed afterwards.
class TempDataDir {
public:
    TempDataDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "glissade-cards-XXXXXX");
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempDataDir() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The card service on 127.0.0.1 over a fresh store, and a plain HTTP client for it.
class CardServiceTestBase : public ::testing::Test {
protected:
    explicit CardServiceTestBase(StoreKind kind = StoreKind::sqlite)
        : testStore(kind, dir.path()),
          store(testStore.available() ? testStore.store() : fallback()),
          lists(PrepareLists(store)),
          credentials(LoadOrCreateCredentials(CredentialsFile(dir.path()))),
          service(store, credentials) {
        Restart({});
    }

    void SetUp() override {
        if (!testStore.available()) GTEST_SKIP() << "GLISSADE_TEST_POSTGRES names no server";
    }

    // Serves again with other limits.
    void Restart(const CardServiceOptions& options) {
        service.Stop();
        port = service.Start(options).value_or(0);
        http = std::make_unique<httplib::Client>("127.0.0.1", port);
    }

    std::string WithCredentials(const std::string& path) const {
        return path + (path.find('?') == std::string::npos ? "?" : "&") + "key=" + credentials.key +
               "&token=" + credentials.token;
    }
    std::string ListPath(const std::string& list) const { return "/1/lists/" + list + "/cards/"; }

    TempDataDir dir;
    TestCardStore testStore;

private:
    // Stands in while a test that cannot run skips.
    CardStore& fallback() {
        fallbackStore = std::make_unique<SqliteCardStore>(CardStoreFile(dir.path()));
        return *fallbackStore;
    }
    std::unique_ptr<CardStore> fallbackStore;

protected:
    CardStore& store;
    CardLists lists;
    ServiceCredentials credentials;
    CardService service;
    int port = 0;
    std::unique_ptr<httplib::Client> http;
};

// The same cases on each store.
class CardServiceTest : public CardServiceTestBase,
                        public ::testing::WithParamInterface<StoreKind> {
protected:
    CardServiceTest() : CardServiceTestBase(GetParam()) {}
};

// Another instance learns of a change through the store, not at once; a bounded wait.
inline bool SeenWithin(const std::function<bool()>& seen) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!seen()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

inline std::string StoreName(const ::testing::TestParamInfo<StoreKind>& info) {
    return StoreKindName(info.param);
}

}  // namespace glissade::cards::testing
