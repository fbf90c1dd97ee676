/*
 * Applies the shared option rules to a CLI11 parser and its nested subcommands, then parses.
 */
#include "common/command_line.h"

#include <CLI/CLI.hpp>

namespace glissade {

namespace {

void UseOurConventions(CLI::App& parser) {
    parser.set_help_flag();
    for (CLI::Option* option : parser.get_options())
        option->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    // The empty filter lists every subcommand; without an argument the call lists only those
    // already parsed, none at this point.
    for (CLI::App* command : parser.get_subcommands({}))
        UseOurConventions(*command);
}

}  // namespace

void ParseArguments(CLI::App& parser, const std::vector<std::string>& args) {
    UseOurConventions(parser);
    // The library reads the arguments from the back.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    parser.parse(reversed);
}

}  // namespace glissade
