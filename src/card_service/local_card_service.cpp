/*
 * Picks where shared levels come from and, for the embedded choice, runs a card service inside
 * this process. SetUpSharedLevels reads the settings and publishes one outcome as the active card
 * settings; its embedded branch calls Start, which opens the SQLite store, prepares the lists,
 * loads the credentials and then binds a port. The endpoint can be filled in only after that bind,
 * so the settings are published last.
 */
#include "card_service/local_card_service.h"

#include <stdexcept>

#include "card_service/card_data.h"
#include "card_service/sqlite_card_store.h"
#include "platform/core/log.h"

namespace glissade::cards {

namespace {

constexpr int kLocalWorkers = 4;

}  // namespace

// The service is built on *store_ because the parameter is already empty by then. This relies on
// store_ being declared before service_, which also makes the store outlive the service.
LocalCardService::LocalCardService(std::unique_ptr<CardStore> store,
                                   const ServiceCredentials& credentials)
    : store_(std::move(store)), service_(*store_, credentials) {
    settings_.credentials = {credentials.key, credentials.token};
}

std::unique_ptr<LocalCardService> LocalCardService::Start(const std::filesystem::path& dataDir) {
    try {
        std::filesystem::create_directories(dataDir);
        auto store = std::make_unique<SqliteCardStore>(CardStoreFile(dataDir));
        // Must come before the store is moved into the service object, as `store` is null
        // afterwards.
        const CardLists lists = PrepareLists(*store);
        std::unique_ptr<LocalCardService> local(new LocalCardService(
            std::move(store), LoadOrCreateCredentials(CredentialsFile(dataDir))));
        CardServiceOptions options;
        options.connections.workers = kLocalWorkers;
        const auto port = local->service_.Start(options);
        // Thrown so that a failed bind takes the same way out as other failures: one warning and a
        // null result.
        if (!port) throw std::runtime_error("no free loopback port");
        local->settings_.endpoint = "http://127.0.0.1:" + std::to_string(*port);
        local->settings_.uploadList = lists.upload;
        local->settings_.playList = lists.play;
        return local;
    } catch (const std::exception& e) {
        engine::LogWarning(
            std::string("shared levels are off: the local card service did not start: ") +
            e.what());
        return nullptr;
    }
}

std::unique_ptr<LocalCardService> SetUpSharedLevels(const std::filesystem::path& dataDir,
                                                    const SettingsEnvironment& environment) {
    const auto choice = ReadCardSettings(environment, DefaultSettingsFile(environment));
    switch (choice.source) {
        case SharedLevelChoice::Source::configured:
            SetActiveCardSettings(choice.settings);
            return nullptr;
        case SharedLevelChoice::Source::embedded: {
            auto local = LocalCardService::Start(dataDir);
            SetActiveCardSettings(local ? std::optional(local->settings()) : std::nullopt);
            return local;
        }
        case SharedLevelChoice::Source::off:
            break;
    }
    SetActiveCardSettings(std::nullopt);
    return nullptr;
}

}  // namespace glissade::cards
