/*
 * Turns the tool's arguments into one command call and returns that command's exit status.
 * DeclareCommands binds the fields of a single Command to CLI11 options, parsing fills them, and
 * Dispatch passes the fields on to the command that was named. A refusal while parsing ends the
 * run with status 2 before a command starts. What the values mean, such as a number's range or a
 * code's validity, is left for the commands to check.
 */
#include "level_tool.h"

#include <CLI/CLI.hpp>

#include "board_snapshot.h"
#include "common/command_line.h"
#include "common/level_code.h"
#include "common/level_picture.h"
#include "generate.h"
#include "replay_command.h"
#include "solve.h"

namespace glissade {

namespace {

constexpr const char* kUsage =
    "usage: glissade-level show CODE | replay CODE MOVES | solve [--max-states N] [--stats] CODE\n"
    "       | generate [--seed N] [--difficulty TIER] [--stats] | daily [YYYY-MM-DD]\n"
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
    "                      longer be won)\n"
    "  generate            print the code of a level made from a seed (default 1) and\n"
    "                      graded by the solver\n"
    "    --difficulty TIER easy, medium (the default), hard or expert\n"
    "    --stats           add its par, reachable and dead-end states, and the share of\n"
    "                      blocks it plays the same without\n"
    "  daily [YYYY-MM-DD]  print the code of the date's daily level (default today, UTC)\n";

// Checks the code before decoding it, so a malformed one is answered with its reason and status 2,
// and no board scene is loaded for it.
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
    // Shared by show and replay, which works because one run accepts at most one command; solve
    // keeps its code in its own arguments.
    std::string code;
    std::string moves;
    SolveArgs solve;
    GenerateArgs generate;
    std::optional<std::string> date;
};

// The options hold references into command, so it must stay alive and in place until parsing is
// done.
void DeclareCommands(CLI::App& tool, Command& command) {
    // Removes CLI11's own help flag, which ends parsing by throwing a ParseError; RunLevelTool
    // would report that as a refusal. The plain flag below is read after parsing instead.
    tool.set_help_flag();
    tool.add_flag("-h,--help", command.help);
    // Zero commands must pass here so that -h can stand alone; RunLevelTool refuses the remaining
    // case of neither help nor a command.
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
    CLI::App* generate = tool.add_subcommand("generate");
    // Accepting zero values lets a bare --seed or --difficulty through the parser, and
    // ReadGeneration then refuses it by name.
    generate->add_option("--seed", command.generate.seed)->expected(0, 1);
    generate->add_option("--difficulty", command.generate.difficulty)->expected(0, 1);
    generate->add_flag("--stats", command.generate.stats);
    // Not required: without a DATE the optional stays empty and DailyCommand takes today's date.
    tool.add_subcommand("daily")->add_option("DATE", command.date);
}

// The usage line that answers a refusal: the command's own once it was named.
const char* UsageFor(const CLI::App& tool) {
    if (tool.got_subcommand("replay")) return kReplayUsage;
    if (tool.got_subcommand("solve")) return kSolveUsage;
    if (tool.got_subcommand("generate")) return kGenerateUsage;
    if (tool.got_subcommand("daily")) return kDailyUsage;
    // Reached when no command was named, and also for show, which has no usage line of its own.
    return kUsage;
}

// Expects that a command was named. Whatever the tests do not match runs as daily, so a newly
// declared command needs its own line before the last return.
int Dispatch(const CLI::App& tool, const Command& command, std::ostream& out, std::ostream& err) {
    if (tool.got_subcommand("show")) return Show(command.code, out, err);
    if (tool.got_subcommand("replay")) return ReplayCommand(command.code, command.moves, out, err);
    if (tool.got_subcommand("solve")) return SolveCommand(command.solve, out, err);
    if (tool.got_subcommand("generate")) return GenerateCommand(command.generate, out, err);
    return DailyCommand(command.date, out, err);
}

}  // namespace

int RunLevelTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // A run without arguments gets the full usage on err and status 2, while -h prints the same
    // text on out with status 0.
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
    // Comes before the test for a missing command, since -h alone names none and still has to
    // succeed.
    if (command.help) {
        out << kUsage;
        return kToolOk;
    }
    if (tool.get_subcommands().empty()) {
        err << "glissade-level: name a command\n" << kUsage;
        return kToolBadInput;
    }
    return Dispatch(tool, command, out, err);
}

}  // namespace glissade
