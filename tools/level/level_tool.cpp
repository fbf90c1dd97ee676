#include "level_tool.h"

#include <CLI/CLI.hpp>

#include "board_snapshot.h"
#include "common/command_line.h"
#include "common/level_code.h"
#include "common/level_picture.h"
#include "replay_command.h"
#include "solve.h"

namespace glissade {

namespace {

constexpr const char* kUsage =
    "usage: glissade-level show CODE | replay CODE MOVES | solve [--max-states N] [--stats] CODE\n"
    "  show CODE           print the board of a 408-digit level code\n"
    "  replay CODE MOVES   play a recorded solution (\"r,u,l,\") and print where the cube\n"
    "                      ends as JSON; exit status 0 when it wins\n"
    "  solve CODE          print a shortest winning swipe sequence (\"r,u,l,\"), or\n"
    "                      \"unsolvable\"; \"undecided\" (exit status 3) when the search\n"
    "                      reaches its limit first\n"
    "    --max-states N    the search's limit in board states (default 4000000: about\n"
    "                      two seconds and 350 MB)\n"
    "    --stats           add how hard the level is: states searched, reachable states,\n"
    "                      and the dead ends (states and cells from which the level can no\n"
    "                      longer be won)\n";

int Show(const std::string& code, std::ostream& out, std::ostream& err) {
    if (auto problem = FindLevelCodeProblem(code)) {
        err << "glissade-level: bad level code: " << *problem << '\n';
        return kToolBadInput;
    }
    out << PictureOfBoard(DecodeBoard(code));
    return kToolOk;
}

constexpr const char* kReplayUsage = "usage: glissade-level replay CODE MOVES\n";

// The command line as read.
struct Command {
    bool help = false;
    std::string code;
    std::string moves;
    SolveArgs solve;
};

void DeclareCommands(CLI::App& tool, Command& command) {
    tool.set_help_flag();
    tool.add_flag("-h,--help", command.help);
    tool.require_subcommand(0, 1);
    CLI::App* show = tool.add_subcommand("show");
    show->add_option("CODE", command.code)->required();
    CLI::App* replay = tool.add_subcommand("replay");
    replay->add_option("CODE", command.code)->required();
    replay->add_option("MOVES", command.moves)->required();
    CLI::App* solve = tool.add_subcommand("solve");
    // A value left out is refused as a bad number rather than as a missing one.
    solve->add_option("--max-states", command.solve.maxStates)->expected(0, 1);
    solve->add_flag("--stats", command.solve.stats);
    solve->add_option("CODE", command.solve.code)->required();
}

// The usage line that answers a refusal: the command's own once it was named.
const char* UsageFor(const CLI::App& tool) {
    if (tool.got_subcommand("replay")) return kReplayUsage;
    if (tool.got_subcommand("solve")) return kSolveUsage;
    return kUsage;
}

}  // namespace

int RunLevelTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        err << kUsage;
        return kToolBadInput;
    }
    CLI::App tool;
    Command command;
    DeclareCommands(tool, command);
    try {
        ParseArguments(tool, args);
    } catch (const CLI::ParseError& refused) {
        err << "glissade-level: " << refused.what() << '\n' << UsageFor(tool);
        return kToolBadInput;
    }
    if (command.help) {
        out << kUsage;
        return kToolOk;
    }
    if (tool.get_subcommands().empty()) {
        err << "glissade-level: name a command\n" << kUsage;
        return kToolBadInput;
    }
    if (tool.got_subcommand("show")) return Show(command.code, out, err);
    if (tool.got_subcommand("replay")) return ReplayCommand(command.code, command.moves, out, err);
    return SolveCommand(command.solve, out, err);
}

}  // namespace glissade
