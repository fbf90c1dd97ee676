/*
 * Runs the glissade-cards command line in-process through RunCardsTool() on a temporary data
 * directory, and checks its exit status, its output and the card store behind it. Upload() puts a
 * card straight into the store and returns the id that promote, reject and show take; Run() adds
 * the data directory and captures both streams. The expected status is 0 for success, 1 for a card
 * that is refused and 2 for a bad command line. The last test starts the real program instead, to
 * see it listen and stop on a signal.
 */
#include "cards_tool.h"

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iterator>
#include <map>
#include <sstream>

#include "card_service/sample_levels.h"
#include "card_service/sqlite_card_store.h"
#include "card_service_fixture.h"
#include "cards_program.h"
#include "common/level_code.h"
#include "level_tool.h"
#include "play/solver/model_replay.h"

namespace glissade::cards::testing {
namespace {

// A recorded solution ("u,d,l,r,") as swipes.
std::vector<Direction> Swipes(const std::string& solution) {
    std::vector<Direction> swipes;
    // Letters stand at even positions, each followed by a comma, so "u,d," is read at 0 and 2. A
    // last letter without its comma is left out, and an empty string gives no swipes. An unknown
    // letter becomes Direction::none and so still counts as a swipe.
    for (std::size_t i = 0; i + 1 < solution.size(); i += 2) {
        swipes.push_back(DirectionOfLetter(solution[i]).value_or(Direction::none));
    }
    return swipes;
}

struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

class CardsToolTest : public ::testing::Test {
protected:
    // The data directory goes last, after whatever the test passes; the missing port value below
    // depends on that order.
    ToolRun Run(std::vector<std::string> args) {
        args.push_back("--data-dir");
        args.push_back(dir.path().string());
        std::ostringstream out, err;
        const int status = RunCardsTool(args, out, err);
        return {status, out.str(), err.str()};
    }
    // The value after "<label> " on its line of the output.
    static std::string Field(const std::string& out, const std::string& label) {
        std::istringstream lines(out);
        for (std::string line; std::getline(lines, line);) {
            // The space belongs to the match, so a longer word that begins with the label is not
            // taken for it. Without a match the result is empty.
            if (line.starts_with(label + " ")) return line.substr(label.size() + 1);
        }
        return {};
    }

    // A card put straight into the upload list.
    std::string Upload(const std::string& name, const std::string& desc, bool screenshot = false) {
        // Opened on the file in the tool's data directory and closed on return, before the next
        // Run(). PrepareLists() gives the lists the tool itself uses.
        SqliteCardStore store(CardStoreFile(dir.path()));
        const auto lists = PrepareLists(store);
        std::vector<Attachment> files;
        if (screenshot)
            files.push_back({"shot.png", "image/png", std::string("\x89PNG\r\n\x1a\n!", 9)});
        return store.Create({lists.upload, name, desc, true, files}).id;
    }
    // A shortest solution, from the level tool.
    static std::string SolutionOf(const std::string& code) {
        // The solution is the first line the level tool prints; without a line break the whole
        // output is returned.
        std::ostringstream out, err;
        RunLevelTool({"solve", code}, out, err);
        std::string line = out.str();
        return line.substr(0, line.find('\n'));
    }

    TempDataDir dir;
};

TEST_F(CardsToolTest, ListsAndCredentialsAreStableAndPrivate) {
    const auto lists = Run({"lists"});
    ASSERT_EQ(lists.status, 0) << lists.err;
    EXPECT_EQ(Field(lists.out, "upload").size(), 24u);
    EXPECT_EQ(Field(lists.out, "play").size(), 24u);
    // Equal output on a second run shows that the ids were saved by the first and not made anew.
    EXPECT_EQ(Run({"lists"}).out, lists.out);

    const auto credentials = Run({"credentials"});
    ASSERT_EQ(credentials.status, 0);
    EXPECT_FALSE(Field(credentials.out, "key").empty());
    EXPECT_FALSE(Field(credentials.out, "token").empty());
    EXPECT_EQ(Run({"credentials"}).out, credentials.out);
    struct stat info {};
    ASSERT_EQ(::stat(CredentialsFile(dir.path()).c_str(), &info), 0);
    // The mask drops the file type bits; 0600 lets the owner read and write and gives nobody else
    // access.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(CardsToolTest, PromoteMovesAnUploadToTheTopOfThePlayList) {
    const auto lists = Run({"lists"}).out;
    const auto& level = SampleLevels().front();
    const std::string cardId = Upload(level.code, level.solution);
    const auto promoted = Run({"promote", cardId});
    ASSERT_EQ(promoted.status, 0) << promoted.err;
    SqliteCardStore store(CardStoreFile(dir.path()));
    // The play list already holds the sample levels, so finding the card first shows that it went
    // on top. It keeps its id: it is moved, not copied.
    EXPECT_EQ(store.OpenCards(Field(lists, "play")).at(0).id, cardId);
    EXPECT_TRUE(store.OpenCards(Field(lists, "upload")).empty());
    EXPECT_EQ(Run({"promote", cardId}).status, 1) << "no longer in the upload list";
}

// Cards that reached the store some other way than through the service's checks.
TEST_F(CardsToolTest, PromoteRefusesBadCodesAndUnwinnableLevelsUnlessForced) {
    // The first two codes are malformed, the second by being one character short. The third has
    // the full 408 characters but no win can be shown for it. --force overrides both kinds of
    // refusal.
    struct Case {
        std::string code;
        std::string desc;
        const char* refusal;
    };
    const auto& level = SampleLevels().front();
    const Case cases[] = {
        {"a title", "u,", "not a level code"},
        {level.code.substr(1), level.solution, "not a level code"},
        {"1" + std::string(407, '0'), "u,", "cannot be shown winnable"},
    };
    for (const auto& [code, desc, refusal] : cases) {
        const std::string cardId = Upload(code, desc);
        const auto refused = Run({"promote", cardId});
        EXPECT_EQ(refused.status, 1) << refusal;
        EXPECT_NE(refused.err.find(refusal), std::string::npos) << refused.err;
        const auto forced = Run({"promote", "--force", cardId});
        EXPECT_EQ(forced.status, 0) << forced.err;
    }
    // A level whose description does not win can still be promoted when it can be won.
    const std::string unsolvedButWinnable = Upload(level.code, "l,");
    EXPECT_EQ(Run({"promote", unsolvedButWinnable}).status, 0);
}

TEST_F(CardsToolTest, PendingAndShowGiveEachUploadsVerdict) {
    const auto& level = SampleLevels().front();
    const std::string good = Upload(level.code, level.solution, true);
    const std::string bad = Upload("1" + std::string(407, '0'), "u,");
    const auto pending = Run({"pending"});
    ASSERT_EQ(pending.status, 0) << pending.err;
    // Counts the swipes in the solver's answer: "u,d,l," would give "3", the form in which the
    // table shows it.
    const auto shortest = std::to_string(Swipes(SolutionOf(level.code)).size());
    EXPECT_NE(pending.out.find(good), std::string::npos);
    // Splits the rows at white space and files them under their first word, which for a card is
    // its id. The fields checked below are 2 for the screenshot, 3 for whether the description
    // wins, and 4 for the shortest win.
    std::istringstream rows(pending.out);
    std::map<std::string, std::vector<std::string>> columns;
    for (std::string row; std::getline(rows, row);) {
        std::istringstream words(row);
        std::vector<std::string> fields{std::istream_iterator<std::string>(words), {}};
        if (!fields.empty()) columns[fields[0]] = fields;
    }
    // A missing row yields an empty vector here, so the size check fails before a field is read.
    ASSERT_EQ(columns[good].size(), 5u) << pending.out;
    EXPECT_EQ(columns[good][2], "yes") << "screenshot";
    EXPECT_EQ(columns[good][3], "yes") << "wins";
    EXPECT_EQ(columns[good][4], shortest);
    ASSERT_EQ(columns[bad].size(), 5u) << pending.out;
    EXPECT_EQ(columns[bad][2], "no");
    EXPECT_EQ(columns[bad][3], "no");
    EXPECT_EQ(columns[bad][4], "unwinnable");

    const auto shown = Run({"show", good});
    ASSERT_EQ(shown.status, 0) << shown.err;
    std::string board;
    {
        // The board drawn by the level tool must appear unchanged in what show prints.
        std::ostringstream out, err;
        ASSERT_EQ(RunLevelTool({"show", level.code}, out, err), 0);
        board = out.str();
    }
    EXPECT_NE(shown.out.find(board), std::string::npos) << shown.out;
    EXPECT_NE(shown.out.find("description: wins the level"), std::string::npos) << shown.out;
    EXPECT_NE(shown.out.find("shortest win: " + shortest + " swipes"), std::string::npos);
    EXPECT_NE(shown.out.find("verdict: can be promoted"), std::string::npos);
    EXPECT_NE(Run({"show", bad}).out.find("needs --force"), std::string::npos);
}

TEST_F(CardsToolTest, RejectArchivesTheCard) {
    const auto& level = SampleLevels().front();
    const std::string cardId = Upload(level.code, level.solution);
    const auto rejected = Run({"reject", cardId});
    ASSERT_EQ(rejected.status, 0) << rejected.err;
    EXPECT_EQ(Run({"pending"}).out.find(cardId), std::string::npos);
    EXPECT_EQ(Run({"reject", cardId}).status, 1) << "already archived";
    // --force overrides the checks on the level, but it does not bring back a card that has left
    // the upload list.
    EXPECT_EQ(Run({"promote", "--force", cardId}).status, 1);
}

TEST_F(CardsToolTest, BadCommandLinesAreRefusedWithUsage) {
    // Refused for their form, hence status 2: 70000 is above the highest port, 65535, --force does
    // not belong to pending, and "not-an-id" does not have the shape of an id.
    const std::vector<std::vector<std::string>> cases{
        {"promote", "'; DROP TABLE cards; --"},
        {"promote"},
        {"serve", "--port", "http"},
        {"serve", "--port", "70000"},
        {"lists", "--color", "red"},
        {"show", "not-an-id"},
        {"reject"},
        {"pending", "--force"},
        {"fly"},
    };
    for (const auto& args : cases) {
        const auto run = Run(args);
        EXPECT_EQ(run.status, 2) << args[0];
        EXPECT_NE(run.err.find("usage:"), std::string::npos);
    }
    // Called directly, because Run() would add the very option that has to be missing.
    std::ostringstream out, err;
    EXPECT_EQ(RunCardsTool({"lists"}, out, err), 2);
    EXPECT_NE(err.str().find("--data-dir is required"), std::string::npos);
    // Run() puts --data-dir DIR last: the port's value is missing, not "--data-dir".
    const auto noPort = Run({"serve", "--port"});
    EXPECT_EQ(noPort.status, 2);
    EXPECT_NE(noPort.err.find("--port: needs a value"), std::string::npos) << noPort.err;
}

TEST_F(CardsToolTest, HelpNeedsNoDataDirectory) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{}, std::vector<std::string>{"--help"},
          std::vector<std::string>{"-h"}}) {
        // Run() is avoided here too, since it would supply a data directory. The help goes to the
        // output stream and leaves the error stream empty.
        std::ostringstream out, err;
        EXPECT_EQ(RunCardsTool(args, out, err), 0);
        EXPECT_TRUE(out.str().starts_with("usage: glissade-cards")) << out.str();
        EXPECT_TRUE(err.str().empty());
    }
}

TEST_F(CardsToolTest, SeedFillsThePlayListOnceWithLevelsTheirSolutionsWin) {
    const auto first = Run({"seed"});
    ASSERT_EQ(first.status, 0);
    // The second seed must report the same as the first, though the levels are already there.
    EXPECT_EQ(Run({"seed"}).out, first.out);
    for (const auto& level : SampleLevels()) {
        EXPECT_EQ(FindLevelCodeProblem(level.code), std::nullopt);
        // Looks at the first kSlotCount characters, not at the whole code.
        EXPECT_EQ(std::count(level.code.begin(), level.code.begin() + kSlotCount, '3'), 5);
        // Replaying the stored solution catches a sample level that was changed without it.
        const auto replay = ReplayInModel(level.code, Swipes(level.solution));
        ASSERT_TRUE(replay);
        EXPECT_EQ(replay->end, SlideEnd::won) << level.solution;
    }
}

TEST_F(CardsToolTest, ServePrintsWhereItListensAndStopsOnTerm) {
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // In the child, standard output becomes the pipe's write end, and the read end is closed
    // because only this process reads.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    const pid_t pid = SpawnCardsProgram({"serve", "--data-dir", dir.path().string()}, &actions);
    posix_spawn_file_actions_destroy(&actions);
    // This process then closes its own write end; otherwise the read below would wait forever if
    // the program ended without printing a line.
    ASSERT_GT(pid, 0);
    ::close(pipeEnds[1]);

    std::string line;
    char c = 0;
    // One byte at a time, stopping at the line break: the program keeps running, so waiting for
    // the end of its output would block.
    while (::read(pipeEnds[0], &c, 1) == 1 && c != '\n')
        line += c;
    ::close(pipeEnds[0]);
    ASSERT_TRUE(line.starts_with("listening on http://127.0.0.1:")) << line;
    // No port was asked for, so it is taken from the text after the last colon.
    const int port = std::stoi(line.substr(line.rfind(':') + 1));
    httplib::Client client("127.0.0.1", port);
    // The list id comes from the same data directory while the program is serving it.
    const auto play = Field(Run({"lists"}).out, "play");
    const auto reply = client.Get("/1/lists/" + play + "/cards/");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);

    ::kill(pid, SIGTERM);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A process killed by the signal would fail WIFEXITED, so this asks for a program that handles
    // SIGTERM and exits with 0. The wait also ensures that it is gone before its directory is
    // removed.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace
}  // namespace glissade::cards::testing
