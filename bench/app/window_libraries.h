#pragma once

#include <memory>

// What the bare GL window starts beside its window and keeps until it ends: nothing
// (no_libraries.cpp), or the libraries the game starts before it draws (game_libraries.cpp).
std::shared_ptr<void> StartLibraries();
