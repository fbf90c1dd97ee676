#include "generate.h"

#include <charconv>
#include <chrono>
#include <optional>

#include "common/calendar_date.h"
#include "level_tool.h"
#include "play/generator/daily_level.h"
#include "play/generator/level_generator.h"

namespace glissade {

namespace {

constexpr const char* kGenerateUsage =
    "usage: glissade-level generate [--seed N] [--difficulty easy|medium|hard|expert] [--stats]\n";
constexpr const char* kDailyUsage = "usage: glissade-level daily [YYYY-MM-DD]\n";

struct GenerateArgs {
    std::uint64_t seed = 1;
    Tier tier = Tier::medium;
    bool stats = false;
};

std::optional<std::uint64_t> SeedOf(const std::string& text) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The value after an option; nothing, with the reason on err, when it is missing.
const std::string* ValueOf(const std::vector<std::string>& args, std::size_t& i,
                           std::ostream& err) {
    if (i + 1 < args.size()) return &args[++i];
    err << "glissade-level: " << args[i] << " needs a value\n" << kGenerateUsage;
    return nullptr;
}

std::optional<GenerateArgs> ParseGenerateArgs(const std::vector<std::string>& args,
                                              std::ostream& err) {
    GenerateArgs parsed;
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--stats") {
            parsed.stats = true;
        } else if (args[i] == "--seed") {
            const std::string* value = ValueOf(args, i, err);
            if (!value) return std::nullopt;
            const auto seed = SeedOf(*value);
            if (!seed) {
                err << "glissade-level: --seed needs a whole number from 0 to "
                       "18446744073709551615, not '"
                    << *value << "'\n";
                return std::nullopt;
            }
            parsed.seed = *seed;
        } else if (args[i] == "--difficulty") {
            const std::string* value = ValueOf(args, i, err);
            if (!value) return std::nullopt;
            const auto tier = TierOfName(*value);
            if (!tier) {
                err << "glissade-level: --difficulty is one of easy, medium, hard, expert, not '"
                    << *value << "'\n";
                return std::nullopt;
            }
            parsed.tier = *tier;
        } else {
            err << "glissade-level: unknown argument '" << args[i] << "'\n" << kGenerateUsage;
            return std::nullopt;
        }
    }
    return parsed;
}

void PrintStats(const GeneratedLevel& level, std::ostream& out) {
    out << "par: " << level.grade.par << '\n'
        << "states searched: " << level.grade.statesSearched << '\n'
        << "reachable states: " << level.grade.reachableStates << '\n'
        << "dead-end states: " << level.grade.deadEndStates << '\n'
        << "dead-end share: " << level.grade.DeadEndPercent() << "%\n"
        << "idle blocks: " << IdleBlockPercent(level.code) << "%\n";
}

}  // namespace

int GenerateCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const std::optional<GenerateArgs> parsed = ParseGenerateArgs(args, err);
    if (!parsed) return kToolBadInput;
    const std::optional<GeneratedLevel> level = GenerateLevel(parsed->seed, parsed->tier);
    if (!level) {
        err << "glissade-level: no " << TierName(parsed->tier) << " level found for seed "
            << parsed->seed << '\n';
        return kToolNo;
    }
    out << level->code << '\n';
    if (parsed->stats) PrintStats(*level, out);
    return kToolOk;
}

int DailyCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() > 2) {
        err << kDailyUsage;
        return kToolBadInput;
    }
    std::chrono::year_month_day date = UtcDate(std::chrono::system_clock::now());
    if (args.size() == 2) {
        const auto given = ParseDate(args[1]);
        if (!given) {
            err << "glissade-level: '" << args[1]
                << "' is not a calendar date written YYYY-MM-DD\n";
            return kToolBadInput;
        }
        date = *given;
    }
    const std::optional<GeneratedLevel> level = DailyLevel(date);
    if (!level) {
        err << "glissade-level: no daily level found for " << DateText(date) << '\n';
        return kToolNo;
    }
    out << level->code << '\n';
    return kToolOk;
}

}  // namespace glissade
