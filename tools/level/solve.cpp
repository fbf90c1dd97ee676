#include "solve.h"

#include "board/level_code.h"
#include "level_tool.h"
#include "play/solver/board_model.h"
#include "play/solver/solver.h"
#include "solution.h"

namespace glissade {

int SolveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 2) {
        err << "usage: glissade-level solve CODE\n";
        return kToolBadInput;
    }
    const std::string& code = args[1];
    if (auto problem = FindLevelCodeProblem(code)) {
        err << "glissade-level: bad level code: " << *problem << '\n';
        return kToolBadInput;
    }
    const std::optional<std::vector<Direction>> solution =
        FindShortestSolution(*BoardModel::FromLevelCode(code));
    if (!solution) {
        out << "unsolvable\n";
        return kToolNo;
    }
    out << SolutionText(*solution) << '\n';
    return kToolOk;
}

}  // namespace glissade
