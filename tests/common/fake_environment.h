#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

namespace glissade::testing {

// An environment that holds only these variables, for code that takes its environment lookup
// as an argument instead of reading the process's own.
inline std::function<std::string(const char* name)> FakeEnvironment(
    std::map<std::string, std::string> variables) {
    return [variables = std::move(variables)](const char* name) {
        const auto it = variables.find(name);
        return it == variables.end() ? std::string() : it->second;
    };
}

}  // namespace glissade::testing
