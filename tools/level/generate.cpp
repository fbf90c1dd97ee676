/*
 * Runs the generate and daily commands: argument text becomes a seed and a tier, or a date, from
 * which the generator makes a level whose code goes to out. Refusals and failed searches are
 * written to err alone, so out stays empty unless a level was found. The exit status separates
 * input that cannot be used from a usable request that yields no level.
 */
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

// Each default stands when its option is absent, so generate without options asks for seed 1 at
// medium.
struct Generation {
    std::uint64_t seed = 1;
    Tier tier = Tier::medium;
};

// Takes the text only if from_chars reads all of it as a 64-bit number: "12x" stops at the x, "-1"
// and "" give no number, and 18446744073709551616 is one past the range.
std::optional<std::uint64_t> SeedOf(const std::string& text) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The seed and the tier the arguments ask for; nothing, with the reason on err, when they are
// not usable. A value left out reads as empty.
std::optional<Generation> ReadGeneration(const GenerateArgs& args, std::ostream& err) {
    Generation wanted;
    // Tested before the values are parsed, so a bare option is told that it needs a value instead
    // of being quoted as ''. When both are bare, --seed is the one named.
    const char* leftOut = args.seed && args.seed->empty()               ? "--seed"
                          : args.difficulty && args.difficulty->empty() ? "--difficulty"
                                                                        : nullptr;
    if (leftOut) {
        err << "glissade-level: " << leftOut << " needs a value\n" << kGenerateUsage;
        return std::nullopt;
    }
    if (args.seed) {
        const auto seed = SeedOf(*args.seed);
        if (!seed) {
            err << "glissade-level: --seed needs a whole number from 0 to "
                   "18446744073709551615, not '"
                << *args.seed << "'\n";
            return std::nullopt;
        }
        wanted.seed = *seed;
    }
    if (args.difficulty) {
        const auto tier = TierOfName(*args.difficulty);
        if (!tier) {
            err << "glissade-level: --difficulty is one of easy, medium, hard, expert, not '"
                << *args.difficulty << "'\n";
            return std::nullopt;
        }
        wanted.tier = *tier;
    }
    return wanted;
}

// The idle share is worked out from the level's code; the other figures come from the grade the
// level already carries.
void PrintStats(const GeneratedLevel& level, std::ostream& out) {
    out << "par: " << level.grade.par << '\n'
        << "states searched: " << level.grade.statesSearched << '\n'
        << "reachable states: " << level.grade.reachableStates << '\n'
        << "dead-end states: " << level.grade.deadEndStates << '\n'
        << "dead-end share: " << level.grade.DeadEndPercent() << "%\n"
        << "idle blocks: " << IdleBlockPercent(level.code) << "%\n";
}

}  // namespace

int GenerateCommand(const GenerateArgs& args, std::ostream& out, std::ostream& err) {
    const std::optional<Generation> wanted = ReadGeneration(args, err);
    if (!wanted) return kToolBadInput;
    const std::optional<GeneratedLevel> level = GenerateLevel(wanted->seed, wanted->tier);
    if (!level) {
        err << "glissade-level: no " << TierName(wanted->tier) << " level found for seed "
            << wanted->seed << '\n';
        return kToolNo;
    }
    out << level->code << '\n';
    if (args.stats) PrintStats(*level, out);
    return kToolOk;
}

int DailyCommand(const std::optional<std::string>& dateText, std::ostream& out, std::ostream& err) {
    // Taken in UTC, so the default date does not depend on the machine's time zone.
    std::chrono::year_month_day date = UtcDate(std::chrono::system_clock::now());
    if (dateText) {
        const auto given = ParseDate(*dateText);
        if (!given) {
            err << "glissade-level: '" << *dateText
                << "' is not a calendar date written YYYY-MM-DD\n";
            return kToolBadInput;
        }
        date = *given;
    }
    // The date has been accepted by now, so finding no level returns 1 rather than the 2 of bad
    // input.
    const std::optional<GeneratedLevel> level = DailyLevel(date);
    if (!level) {
        err << "glissade-level: no daily level found for " << DateText(date) << '\n';
        return kToolNo;
    }
    out << level->code << '\n';
    return kToolOk;
}

}  // namespace glissade
