#include "level_tool.h"

#include "board_snapshot.h"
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

int Show(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 2) {
        err << kUsage;
        return kToolBadInput;
    }
    const std::string& code = args[1];
    if (auto problem = FindLevelCodeProblem(code)) {
        err << "glissade-level: bad level code: " << *problem << '\n';
        return kToolBadInput;
    }
    out << PictureOfBoard(DecodeBoard(code));
    return kToolOk;
}

}  // namespace

int RunLevelTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty() || args[0] == "--help" || args[0] == "-h") {
        (args.empty() ? err : out) << kUsage;
        return args.empty() ? kToolBadInput : kToolOk;
    }
    if (args[0] == "show") return Show(args, out, err);
    if (args[0] == "replay") return ReplayCommand(args, out, err);
    if (args[0] == "solve") return SolveCommand(args, out, err);
    if (args[0] == "generate") return GenerateCommand(args, out, err);
    if (args[0] == "daily") return DailyCommand(args, out, err);
    err << "glissade-level: unknown command '" << args[0] << "'\n" << kUsage;
    return kToolBadInput;
}

}  // namespace glissade
