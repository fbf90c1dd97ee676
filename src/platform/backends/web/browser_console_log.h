#pragma once

#include "platform/core/log.h"

namespace engine {

// Sends the log's lines at `least` or above to the browser's console, each at its own level
// (console.log for debug and info lines, console.warn, console.error), so that the console's
// filters sort them.
Logger::SinkId AddBrowserConsole(LogLevel least);

}  // namespace engine
