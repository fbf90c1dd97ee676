#pragma once

#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace glissade {

// Reads a program's arguments (those after its name) with the parser, as each of the game's
// programs does: a repeated option takes its last value, and the program writes its own help
// (the parser's help flag is off). Throws the parser's CLI::ParseError on a refusal.
void ParseArguments(CLI::App& parser, const std::vector<std::string>& args);

}  // namespace glissade
