/*
 * Hands the window program an empty pointer, so nothing extra is started.
 */
#include "window_libraries.h"

std::shared_ptr<void> StartLibraries() {
    return nullptr;
}
