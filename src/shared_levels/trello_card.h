#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/local_time.h"
#include "platform/net/http_request.h"

namespace glissade {

// The date-time pattern of attachment file names.
inline constexpr const char* kTimestampFormat = "yyyy-MM-dd_HH.mm.ss";

// One card of a list: a level code as its title, the recorded solution as its description,
// and, when it is posted, an optional PNG screenshot to attach.
struct TrelloCard {
    using Bytes = std::vector<std::uint8_t>;

    TrelloCard() = default;
    explicit TrelloCard(std::string cardName) : name(std::move(cardName)) {}
    TrelloCard(std::string cardName, std::string cardDescription)
        : name(std::move(cardName)), description(std::move(cardDescription)) {}
    TrelloCard(std::string cardName, std::string cardDescription, Bytes png)
        : name(std::move(cardName)),
          description(std::move(cardDescription)),
          screenshot(std::move(png)) {}
    TrelloCard(std::string cardName, std::string cardDescription, std::string cardId)
        : name(std::move(cardName)),
          id(std::move(cardId)),
          description(std::move(cardDescription)) {}

    // The card's form: "name", "desc", "pos" = "top", then its screenshot as "fileSource".
    engine::HttpForm GetPostBody() const;

    std::string name;
    std::string id;
    std::string description;
    std::optional<Bytes> screenshot;
};

// "screenshot_" + the time formatted with kTimestampFormat + ".png".
std::string AttachmentFileName(const engine::LocalDateTime& time);

// Adds a PNG attachment as "fileSource", typed by its signature.
void AddAttachment(engine::HttpForm& form, const TrelloCard::Bytes& bytes);

}  // namespace glissade
