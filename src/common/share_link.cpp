#include "common/share_link.h"

#include "common/level_code.h"

namespace glissade {

namespace {

constexpr std::string_view kLevelKey = "level=";

std::string& PageAddress() {
    static std::string address;
    return address;
}

}  // namespace

ShareLink ReadShareLink(std::string_view fragment) {
    if (fragment.starts_with('#')) fragment.remove_prefix(1);
    if (!fragment.starts_with(kLevelKey)) return {};
    const std::string_view code = fragment.substr(kLevelKey.size());
    if (const auto problem = FindLevelCodeProblem(code)) {
        return {std::nullopt, "This link's level cannot be played: " + *problem};
    }
    return {std::string(code), ""};
}

ShareLink ReadLevelText(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
    if (const std::size_t fragment = text.find("#level="); fragment != std::string_view::npos)
        return ReadShareLink(text.substr(fragment));
    if (!IsDecimalDigit(text.front())) return {};
    if (const auto problem = FindLevelCodeProblem(text)) {
        return {std::nullopt, "This level code cannot be played: " + *problem};
    }
    return {std::string(text), ""};
}

std::string ShareLinkFor(std::string_view pageAddress, std::string_view levelCode) {
    const std::string_view page = pageAddress.substr(0, pageAddress.find('#'));
    return std::string(page) + "#" + std::string(kLevelKey) + std::string(levelCode);
}

void SetSharePageAddress(std::string address) {
    PageAddress() = std::move(address);
}

const std::string& SharePageAddress() {
    return PageAddress();
}

LevelCopy CopyForLevel(std::string_view levelCode) {
    if (PageAddress().empty()) return {std::string(levelCode), "Code copied"};
    return {ShareLinkFor(PageAddress(), levelCode), "Link copied"};
}

}  // namespace glissade
