#pragma once

#include <spawn.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace glissade::cards::testing {

// Starts a program found on the PATH (or named by its path) with the arguments and the given
// file actions (or none); its process id, or -1 when it could not start.
inline pid_t SpawnProgram(const std::string& program, std::vector<std::string> args,
                          const posix_spawn_file_actions_t* actions = nullptr) {
    args.insert(args.begin(), program);
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (auto& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), actions, nullptr, argv.data(), environ) != 0) return -1;
    return pid;
}

// Starts this build's glissade-cards.
inline pid_t SpawnCardsProgram(std::vector<std::string> args,
                               const posix_spawn_file_actions_t* actions = nullptr) {
    return SpawnProgram(std::string(std::getenv("GLISSADE_BIN_DIR")) + "/glissade-cards",
                        std::move(args), actions);
}

}  // namespace glissade::cards::testing
