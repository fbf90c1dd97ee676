#pragma once

#include <filesystem>
#include <string>

#include "shared_levels/card_settings.h"

namespace glissade {

// The web page that links copied on the desktop open: GLISSADE_PAGE_ADDRESS, or "pageAddress"
// in the settings file; an http(s) address without user or fragment. Empty when none is set,
// and (with a log line) when the one set is not usable.
std::string ReadPageAddressSetting(const SettingsEnvironment& environment,
                                   const std::filesystem::path& file);

}  // namespace glissade
