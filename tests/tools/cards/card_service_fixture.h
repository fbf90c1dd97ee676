#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "card_service/card_data.h"
#include "card_service/card_service.h"
#include "card_service/card_store.h"
#include "card_service/service_credentials.h"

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

// The card service on 127.0.0.1 over a fresh data directory, and a plain HTTP client for it.
class CardServiceTest : public ::testing::Test {
protected:
    CardServiceTest()
        : store(CardStoreFile(dir.path())),
          lists(PrepareLists(store)),
          credentials(LoadOrCreateCredentials(CredentialsFile(dir.path()))),
          service(store, credentials) {
        Restart({});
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
    CardStore store;
    CardLists lists;
    ServiceCredentials credentials;
    CardService service;
    int port = 0;
    std::unique_ptr<httplib::Client> http;
};

}  // namespace glissade::cards::testing
