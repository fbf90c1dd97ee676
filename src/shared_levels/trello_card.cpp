/*
 * Turns a card into the form that posts it, and names and types an attached image. The file name
 * carries the local time at which the attachment is added.
 */
#include "shared_levels/trello_card.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "platform/core/log.h"

namespace glissade {

namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

const char* AttachmentType(const TrelloCard::Bytes& bytes) {
    // The size test comes first, as std::equal would otherwise read past the end of shorter data.
    const bool png = bytes.size() > kPngSignature.size() &&
                     std::equal(kPngSignature.begin(), kPngSignature.end(), bytes.begin());
    return png ? "image/png" : "application/octet-stream";
}

}  // namespace

std::string AttachmentFileName(const engine::LocalDateTime& time) {
    char stamp[32];
    // A four-digit year gives 19 characters and a terminator, which fit the buffer; zero padding
    // makes the names sort by time.
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d_%02d.%02d.%02d", time.year, time.month,
                  time.day, time.hour, time.minute, time.second);
    return std::string("screenshot_") + stamp + ".png";
}

void AddAttachment(engine::HttpForm& form, const TrelloCard::Bytes& bytes) {
    form.AddFile("fileSource", bytes, AttachmentFileName(engine::LocalNow()),
                 AttachmentType(bytes));
}

engine::HttpForm TrelloCard::GetPostBody() const {
    engine::HttpForm form;
    form.AddField("name", name);
    form.AddField("desc", description);
    form.AddField("pos", "top");
    if (screenshot) {
        AddAttachment(form, *screenshot);
        engine::DebugLog("I did indeed add the screenshot to the postbody!");
    }
    return form;
}

}  // namespace glissade
