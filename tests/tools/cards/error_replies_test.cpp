// What a failing store's replies say: a fixed reason, never the store's own words; a full disk
// is told apart and logged.
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <vector>

#include "card_service_fixture.h"
#include "cards_program.h"
#include "platform/core/log.h"

namespace glissade::cards::testing {
namespace {

// The eight-byte PNG signature and one byte more, so the smallest attachment is 9 bytes, as
// PostCard's default says.
const std::string kPng("\x89PNG\r\n\x1a\n!", 9);

class ErrorRepliesTest : public CardServiceTestBase {
protected:
    // The size counts the signature and must not be below 9, or the unsigned subtraction wraps
    // round. 1 << 20 adds 1048567 filler bytes for exactly 1 MiB.
    httplib::Result PostCard(int variant, std::size_t attachmentSize = 9) {
        std::string image = kPng + std::string(attachmentSize - kPng.size(), 'x');
        httplib::MultipartFormDataItems form{
            {"name", LevelCode(variant), "", ""},
            {"idList", lists.upload, "", ""},
            {"fileSource", image, "shot.png", "image/png"},
        };
        return http->Post(WithCredentials("/1/cards/"), form);
    }
    // Changes the SQLite file behind the running service's back, through a connection closed again
    // before the next request.
    void ExecuteOnTheStore(const char* sql) {
        sqlite3* db = nullptr;
        sqlite3_open(CardStoreFile(dir.path()).c_str(), &db);
        sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
};

TEST_F(ErrorRepliesTest, AFailingStoreAnswersAFixedReason) {
    ExecuteOnTheStore("DROP TABLE attachments");
    engine::LogCapture log;
    const auto reply = PostCard(0);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 500);
    EXPECT_EQ(reply->body, "Internal Server Error");
    for (const auto& [name, value] : reply->headers)
        EXPECT_EQ(value.find("attachments"), std::string::npos) << name << ": " << value;
    // The detail kept from the client has to be in the log, once.
    EXPECT_EQ(log.Count("a request failed: card store: no such table: attachments"), 1);
}

// The service program on a copy of a data folder in a 2 MiB file system of its own (in a
// mount namespace, which an unprivileged user may make), its log kept in a file.
class ServiceOnASmallDisk {
public:
    // Returns once the service has printed its first line or ended. The port stays 0 when it did
    // not come up, which callers check before use.
    ServiceOnASmallDisk(const std::filesystem::path& data, const std::filesystem::path& work)
        : log_(work / "service.log") {
        const auto disk = work / "disk";
        std::filesystem::create_directory(disk);
        const std::string program =
            std::string(std::getenv("GLISSADE_BIN_DIR")) + "/glissade-cards";
        // sh -c hands the arguments after the script over as $0 to $3: mount point, data folder,
        // program and log. unshare and the final exec each replace the process instead of starting
        // a child, so pid_ is the service itself and the destructor's SIGTERM reaches it.
        const std::string script =
            "mount -t tmpfs -o size=2m tmpfs \"$0\" && cp -a \"$1\"/. \"$0\" && "
            "exec \"$2\" serve --data-dir \"$0\" 2>\"$3\"";
        int ends[2];
        if (::pipe(ends) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, ends[0]);
        pid_ = SpawnProgram(
            "unshare",
            {"-rm", "sh", "-c", script, disk.string(), data.string(), program, log_.string()},
            &actions);
        posix_spawn_file_actions_destroy(&actions);
        ::close(ends[1]);
        // This process has closed its write end by now, so a child that dies early ends the pipe,
        // and with it the loop, instead of leaving the read waiting.
        std::string line;
        char c = 0;
        while (pid_ > 0 && ::read(ends[0], &c, 1) == 1 && c != '\n')
            line += c;
        ::close(ends[0]);
        if (line.starts_with("listening on http://127.0.0.1:"))
            port_ = std::stoi(line.substr(line.rfind(':') + 1));
    }
    ~ServiceOnASmallDisk() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
    // A copy would signal and wait for the same process a second time.
    ServiceOnASmallDisk(const ServiceOnASmallDisk&) = delete;
    ServiceOnASmallDisk& operator=(const ServiceOnASmallDisk&) = delete;

    int port() const { return port_; }
    std::string Log() const {
        std::ifstream in(log_);
        return {std::istreambuf_iterator<char>(in), {}};
    }

private:
    std::filesystem::path log_;
    pid_t pid_ = -1;
    int port_ = 0;
};

TEST_F(ErrorRepliesTest, AFullDiskAnswers507AndIsLogged) {
    // Nothing may write to the data folder while it is copied.
    service.Stop();
    // Declared before the service so that it outlives it: the mount point and the log lie inside.
    TempDataDir work;
    ServiceOnASmallDisk small(dir.path(), work.path());
    if (small.port() == 0) GTEST_SKIP() << "no mount namespace here (unshare -rm)";
    // PostCard goes through this client, so from here on it posts to the service on the small
    // disk.
    http = std::make_unique<httplib::Client>("127.0.0.1", small.port());
    std::vector<int> statuses;
    // Stops at the first refusal. Six cards of 1 MiB could never fit into 2 MiB, so one has to
    // come.
    for (int i = 0; i < 6 && (statuses.empty() || statuses.back() == 200); ++i) {
        const auto reply = PostCard(i, 1u << 20);
        ASSERT_TRUE(reply);
        statuses.push_back(reply->status);
        if (reply->status != 200) {
            EXPECT_EQ(reply->body, "Insufficient Storage");
        }
    }
    EXPECT_EQ(statuses.back(), 507) << "a 2 MiB disk takes at most one 1 MiB card";
    EXPECT_NE(small.Log().find("the card store's disk is full"), std::string::npos) << small.Log();
    EXPECT_EQ(PostCard(9)->status, 200) << "a small write still fits";
}

}  // namespace
}  // namespace glissade::cards::testing
