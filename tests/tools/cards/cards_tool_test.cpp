#include "cards_tool.h"

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>

#include "card_service/sample_levels.h"
#include "card_service_fixture.h"
#include "common/level_code.h"
#include "play/solver/model_replay.h"

namespace glissade::cards::testing {
namespace {

// A recorded solution ("u,d,l,r,") as swipes.
std::vector<Direction> Swipes(const std::string& solution) {
    std::vector<Direction> swipes;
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
            if (line.starts_with(label + " ")) return line.substr(label.size() + 1);
        }
        return {};
    }

    TempDataDir dir;
};

TEST_F(CardsToolTest, ListsAndCredentialsAreStableAndPrivate) {
    const auto lists = Run({"lists"});
    ASSERT_EQ(lists.status, 0) << lists.err;
    EXPECT_EQ(Field(lists.out, "upload").size(), 24u);
    EXPECT_EQ(Field(lists.out, "play").size(), 24u);
    EXPECT_EQ(Run({"lists"}).out, lists.out);

    const auto credentials = Run({"credentials"});
    ASSERT_EQ(credentials.status, 0);
    EXPECT_FALSE(Field(credentials.out, "key").empty());
    EXPECT_FALSE(Field(credentials.out, "token").empty());
    EXPECT_EQ(Run({"credentials"}).out, credentials.out);
    struct stat info {};
    ASSERT_EQ(::stat(CredentialsFile(dir.path()).c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(CardsToolTest, PromoteMovesAnUploadToTheTopOfThePlayList) {
    const auto lists = Run({"lists"}).out;
    std::string cardId;
    {
        CardStore store(CardStoreFile(dir.path()));
        cardId = store.Create({Field(lists, "upload"), "uploaded", "u,", true, {}}).id;
    }
    const auto promoted = Run({"promote", cardId});
    ASSERT_EQ(promoted.status, 0) << promoted.err;
    CardStore store(CardStoreFile(dir.path()));
    EXPECT_EQ(store.OpenCards(Field(lists, "play")).at(0).id, cardId);
    EXPECT_TRUE(store.OpenCards(Field(lists, "upload")).empty());
    EXPECT_EQ(Run({"promote", cardId}).status, 1) << "no longer in the upload list";
}

TEST_F(CardsToolTest, BadCommandLinesAreRefusedWithUsage) {
    const std::vector<std::vector<std::string>> cases{
        {"promote", "'; DROP TABLE cards; --"},
        {"promote"},
        {"serve", "--port", "http"},
        {"serve", "--port", "70000"},
        {"lists", "--color", "red"},
        {"fly"},
    };
    for (const auto& args : cases) {
        const auto run = Run(args);
        EXPECT_EQ(run.status, 2) << args[0];
        EXPECT_NE(run.err.find("usage:"), std::string::npos);
    }
    std::ostringstream out, err;
    EXPECT_EQ(RunCardsTool({"lists"}, out, err), 2);
    EXPECT_NE(err.str().find("--data-dir is required"), std::string::npos);
    // Run() puts --data-dir DIR last: the port's value is missing, not "--data-dir".
    const auto noPort = Run({"serve", "--port"});
    EXPECT_EQ(noPort.status, 2);
    EXPECT_NE(noPort.err.find("--port needs a value"), std::string::npos) << noPort.err;
}

TEST_F(CardsToolTest, HelpNeedsNoDataDirectory) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{}, std::vector<std::string>{"--help"},
          std::vector<std::string>{"-h"}}) {
        std::ostringstream out, err;
        EXPECT_EQ(RunCardsTool(args, out, err), 0);
        EXPECT_TRUE(out.str().starts_with("usage: glissade-cards")) << out.str();
        EXPECT_TRUE(err.str().empty());
    }
}

TEST_F(CardsToolTest, SeedFillsThePlayListOnceWithLevelsTheirSolutionsWin) {
    const auto first = Run({"seed"});
    ASSERT_EQ(first.status, 0);
    EXPECT_EQ(Run({"seed"}).out, first.out);
    for (const auto& level : SampleLevels()) {
        EXPECT_EQ(FindLevelCodeProblem(level.code), std::nullopt);
        EXPECT_EQ(std::count(level.code.begin(), level.code.begin() + kSlotCount, '3'), 5);
        const auto replay = ReplayInModel(level.code, Swipes(level.solution));
        ASSERT_TRUE(replay);
        EXPECT_EQ(replay->end, SlideEnd::won) << level.solution;
    }
}

TEST_F(CardsToolTest, ServePrintsWhereItListensAndStopsOnTerm) {
    const std::string program = std::string(std::getenv("GLISSADE_BIN_DIR")) + "/glissade-cards";
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::vector<std::string> args{program, "serve", "--data-dir", dir.path().string()};
    std::vector<char*> argv;
    for (auto& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);

    std::string line;
    char c = 0;
    while (::read(pipeEnds[0], &c, 1) == 1 && c != '\n')
        line += c;
    ::close(pipeEnds[0]);
    ASSERT_TRUE(line.starts_with("listening on http://127.0.0.1:")) << line;
    const int port = std::stoi(line.substr(line.rfind(':') + 1));
    httplib::Client client("127.0.0.1", port);
    const auto play = Field(Run({"lists"}).out, "play");
    const auto reply = client.Get("/1/lists/" + play + "/cards/");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);

    ::kill(pid, SIGTERM);
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace
}  // namespace glissade::cards::testing
