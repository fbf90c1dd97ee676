#pragma once

#include <filesystem>
#include <memory>

#include "card_service/card_service.h"
#include "card_service/card_store.h"
#include "shared_levels/card_settings.h"

namespace glissade::cards {

// The card service run inside the game on a free loopback port, with its cards, lists and
// credentials in the game's data directory, so shared levels work with no account.
class LocalCardService {
public:
    // Nothing (and one log line) when the data cannot be opened or no port can be bound.
    static std::unique_ptr<LocalCardService> Start(const std::filesystem::path& dataDir);

    const CardSettings& settings() const { return settings_; }

private:
    LocalCardService(std::unique_ptr<CardStore> store, const ServiceCredentials& credentials);

    std::unique_ptr<CardStore> store_;
    CardService service_;
    CardSettings settings_;
};

// Chooses the shared levels of this run from the settings and makes the choice the active
// card settings: the configured service, the local one when no endpoint is set, or none.
// The returned service, when there is one, must live as long as the game.
std::unique_ptr<LocalCardService> SetUpSharedLevels(const std::filesystem::path& dataDir,
                                                    const SettingsEnvironment& environment);

}  // namespace glissade::cards
