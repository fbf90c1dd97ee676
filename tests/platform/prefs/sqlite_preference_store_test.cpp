// The SQLite store's own promises: its file, commits that survive a kill -9, and writes that fail.
#include "platform/prefs/sqlite_preference_store.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/log.h"
#include "platform/host/headless_driver.h"
#include "platform/host/host.h"
#include "platform/prefs/open_preference_store.h"
#include "platform/prefs/prefs_test_support.h"

namespace engine {
namespace {

using engine::testing::InChild;
using engine::testing::RawDatabase;
using engine::testing::TempDir;
using namespace std::chrono_literals;

// Each test gets its own folder, file and log capture. The members depend on their order: file_ is
// built from dir_, so dir_ must be declared before it. A store held in a test's local variable is
// gone before the folder is removed.
class SqlitePreferenceStoreTest : public ::testing::Test {
protected:
    std::unique_ptr<SqlitePreferenceStore> Open(SqliteStoreOptions options = {}) {
        auto opened = SqlitePreferenceStore::Open(file_, options);
        // A function that returns a value cannot use ASSERT_TRUE, so a failed open is recorded
        // here with its reason and a null store is returned. That is why the tests check the store
        // again before using it.
        EXPECT_TRUE(opened.store) << opened.reason;
        return std::move(opened.store);
    }

    TempDir dir_;
    std::filesystem::path file_ = dir_ / "prefs.sqlite3";
    LogCapture log_;
};

int CountContaining(const LogCapture& log, std::string_view part) {
    int n = 0;
    // The comparison adds 1 or 0, so a line that contains the part twice still counts once.
    for (const auto& line : log.lines())
        n += line.find(part) != std::string::npos;
    return n;
}

TEST_F(SqlitePreferenceStoreTest, MakesAWalDatabaseWithTheSchema) {
    auto store = Open();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->path(), file_);
    RawDatabase raw(file_);
    // The journal mode and the user version are kept in the database file, so a separate
    // connection can read what the store set up.
    EXPECT_EQ(raw.Query("PRAGMA journal_mode"), std::vector<std::string>{"wal"});
    EXPECT_EQ(raw.Query("PRAGMA user_version"), std::vector<std::string>{"1"});
    EXPECT_EQ(raw.Query("SELECT name FROM sqlite_master WHERE type = 'table'"),
              std::vector<std::string>{"prefs"});
    EXPECT_TRUE(log_.lines().empty());
}

TEST_F(SqlitePreferenceStoreTest, EachWriteIsCommittedWhenItReturns) {
    auto store = Open();
    ASSERT_TRUE(store);
    RawDatabase raw(file_);  // another connection sees only committed data
    store->SetInt("coins", 12);
    // Joining the two columns checks the stored type and the value in one string: an int 12 reads
    // back as "int:12".
    EXPECT_EQ(raw.Query("SELECT type || ':' || value FROM prefs WHERE key = 'coins'"),
              std::vector<std::string>{"int:12"});
    store->SetFloat("volume", 0.5f);
    EXPECT_EQ(raw.Query("SELECT type || ':' || value FROM prefs WHERE key = 'volume'"),
              std::vector<std::string>{"float:0.5"});
    store->SetString("name", "ada");
    EXPECT_EQ(raw.Query("SELECT type || ':' || value FROM prefs WHERE key = 'name'"),
              std::vector<std::string>{"string:ada"});
    store->DeleteKey("coins");
    EXPECT_EQ(raw.Query("SELECT count(*) FROM prefs WHERE key = 'coins'"),
              std::vector<std::string>{"0"});
    store->DeleteAll();
    EXPECT_EQ(raw.Query("SELECT count(*) FROM prefs"), std::vector<std::string>{"0"});
}

TEST_F(SqlitePreferenceStoreTest, ABatchIsCommittedWhenItsOutermostBatchEnds) {
    auto store = Open();
    ASSERT_TRUE(store);
    store->SetInt("stays", 1);
    RawDatabase raw(file_);
    // Reads through the raw connection, so it lists the keys that are committed at the moment of
    // the call.
    const auto committed = [&] { return raw.Query("SELECT key FROM prefs ORDER BY key"); };
    {
        const PreferenceBatch outer(*store);
        store->SetInt("coins", 60);
        {
            // The inner batch ends first and must not commit: the file then still holds just
            // "stays", although the store has already set two keys and deleted that one.
            const PreferenceBatch inner(*store);
            store->SetInt("TrailPurchased3", 1);
            store->DeleteKey("stays");
        }
        EXPECT_EQ(committed(), std::vector<std::string>{"stays"}) << "the inner batch waits";
        EXPECT_EQ(store->GetInt("coins"), 60) << "reads see the batch at once";
    }
    // SQLite compares text by bytes by default, so the capital T sorts before the small c.
    EXPECT_EQ(committed(), (std::vector<std::string>{"TrailPurchased3", "coins"}));
    {
        const PreferenceBatch wipe(*store);
        store->DeleteAll();
        store->SetInt("Level", 4);
        // The two keys of the earlier batch are still in the file, because neither the wipe nor
        // the new key is visible outside until the batch ends. Afterwards "Level" alone remains,
        // which also shows that the wipe is applied before the later write.
        EXPECT_EQ(committed().size(), 2u);
    }
    EXPECT_EQ(committed(), std::vector<std::string>{"Level"});
    EXPECT_FALSE(store->hasUnsavedChanges());
}

// The child opens the store, writes, tells the parent and waits; the parent kills it with
// SIGKILL, so nothing of the child's (no destructor, no close, no checkpoint) runs after the
// write returned. The parent then opens the file and must find every write.
TEST_F(SqlitePreferenceStoreTest, AWriteThatReturnedSurvivesKillNine) {
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Each process closes the pipe end it does not use. With the parent's write end closed
        // too, a child that dies early makes the parent's read return 0 at once instead of leaving
        // it waiting.
        close(pipeFds[0]);
        auto store = OpenPreferenceStore(file_);
        for (int i = 0; i <= 100; ++i)
            store->SetInt("counter", i);
        store->SetFloat("volume", 0.75f);
        store->SetString("name", "glissade");
        store->SetInt("doomed", 1);
        store->DeleteKey("doomed");
        const char written = 'w';
        // _exit leaves without running the destructors and exit handlers the child copied from the
        // test program, which belong to the parent.
        if (write(pipeFds[1], &written, 1) != 1) _exit(2);
        // pause returns after a handled signal, so it is repeated until the kill arrives.
        for (;;)
            pause();
    }
    close(pipeFds[1]);
    pollfd ready{pipeFds[0], POLLIN, 0};
    char written = 0;
    // The wait is limited to 60 seconds, so a stuck child fails the test instead of hanging it.
    // The result is only stored for now: the child has to be killed and reaped before an assertion
    // may leave the test.
    const bool signalled = poll(&ready, 1, 60000) == 1 && read(pipeFds[0], &written, 1) == 1;
    close(pipeFds[0]);
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(signalled) << "the child did not report its writes";
    // A child that ended by itself would prove nothing about the kill, so the cause of death is
    // checked as well.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    // The child never closed the store: its commits are still only in the write-ahead log.
    EXPECT_TRUE(std::filesystem::exists(dir_ / "prefs.sqlite3-wal"));

    auto store = Open();
    ASSERT_TRUE(store);
    // The loop's last write was 100. The default of -1 is never written, so a lost key cannot pass
    // for a stored value.
    EXPECT_EQ(store->GetInt("counter", -1), 100);
    EXPECT_EQ(store->GetFloat("volume", -1.0f), 0.75f);
    EXPECT_EQ(store->GetString("name"), "glissade");
    EXPECT_FALSE(store->HasKey("doomed"));
    EXPECT_TRUE(log_.lines().empty());
}

// Another connection holds the write lock, so the store's writes fail with "database is locked".
class LockedDatabase {
public:
    explicit LockedDatabase(const std::filesystem::path& file) : raw_(file) {
        // BEGIN IMMEDIATE takes the write lock at once, without having to change anything. In WAL
        // mode other connections can still read meanwhile.
        if (raw_.Execute("BEGIN IMMEDIATE") != SQLITE_OK) ADD_FAILURE() << "cannot take the lock";
    }
    void Release() {
        // The flag makes Release safe to repeat: after an explicit call, the destructor's call
        // sends no second ROLLBACK.
        if (!released_) raw_.Execute("ROLLBACK");
        released_ = true;
    }
    ~LockedDatabase() { Release(); }

private:
    engine::testing::RawDatabase raw_;
    bool released_ = false;
};

TEST_F(SqlitePreferenceStoreTest, AFailedWriteLogsOneLineKeepsTheValueAndIsSavedLater) {
    // The short timeout lets a write blocked by the lock give up quickly, so the test does not
    // spend long waiting.
    auto store = Open({.busyTimeout = 10ms});
    ASSERT_TRUE(store);
    store->SetInt("saved", 1);
    {
        LockedDatabase lock(file_);
        store->SetInt("coins", 5);
        store->SetInt("coins", 6);  // the game writing every frame must not fill the log
        store->SetString("name", "ada");
        store->DeleteKey("saved");
        EXPECT_EQ(store->GetInt("coins"), 6);
        EXPECT_EQ(store->GetString("name"), "ada");
        EXPECT_FALSE(store->HasKey("saved"));
        EXPECT_TRUE(store->hasUnsavedChanges());
        // Four changes went unsaved, yet there is one line, and it names "coins", the first key
        // that failed.
        ASSERT_EQ(log_.lines().size(), 1u);
        EXPECT_NE(log_.lines()[0].find("could not save \"coins\" to " + file_.string()),
                  std::string::npos)
            << log_.lines()[0];
        EXPECT_NE(log_.lines()[0].find("database is locked"), std::string::npos);
    }
    store->SetFloat("volume", 0.25f);  // the next change writes the waiting ones too
    EXPECT_FALSE(store->hasUnsavedChanges());
    // The second line reports the recovery, so a whole run of failures costs two lines however
    // many writes were in it.
    ASSERT_EQ(log_.lines().size(), 2u);
    EXPECT_NE(log_.lines()[1].find("works again"), std::string::npos) << log_.lines()[1];

    // The first store is closed before the file is opened again, so the values below come from the
    // file and not from the old store's memory.
    store.reset();
    store = Open();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("coins"), 6);
    EXPECT_EQ(store->GetString("name"), "ada");
    EXPECT_FALSE(store->HasKey("saved"));
    EXPECT_EQ(store->GetFloat("volume"), 0.25f);
}

// A store held by another program: the game writes in every frame and goes on at once; once
// the file is free again, the host's retry saves the kept change with no further change.
TEST_F(SqlitePreferenceStoreTest, FramesWithTheStoreHeldByAnotherConnectionGoOnAndSaveLater) {
    auto opened = SqlitePreferenceStore::Open(file_);
    ASSERT_TRUE(opened.store) << opened.reason;
    SqlitePreferenceStore* store = opened.store.get();
    Host host(HostOptions{.prefs = std::move(opened.store)});
    HeadlessDriver driver(host);
    LockedDatabase lock(file_);
    for (int frame = 0; frame < 30; ++frame) {
        host.prefs().SetInt("coins", frame);
        driver.Frame();
    }
    EXPECT_TRUE(store->savingFails());
    EXPECT_EQ(host.prefs().GetInt("coins"), 29);
    lock.Release();
    driver.RunFor(1.1f);
    EXPECT_FALSE(store->hasUnsavedChanges());
    EXPECT_FALSE(store->savingFails());
    RawDatabase raw(file_);
    EXPECT_EQ(raw.Query("SELECT value FROM prefs WHERE key = 'coins'"),
              std::vector<std::string>{"29"});
}

TEST_F(SqlitePreferenceStoreTest, AFailedDeleteAllIsSavedLater) {
    auto store = Open({.busyTimeout = 10ms});
    ASSERT_TRUE(store);
    store->SetInt("old", 1);
    {
        LockedDatabase lock(file_);
        store->DeleteAll();
        // This write waits behind the failed wipe. Saving the two in the other order would delete
        // "new" as well, which the last check would notice.
        store->SetInt("new", 2);
        EXPECT_FALSE(store->HasKey("old"));
        EXPECT_EQ(CountContaining(log_, "could not delete every key from"), 1);
    }
    store.reset();  // closing writes what was waiting
    store = Open();
    ASSERT_TRUE(store);
    EXPECT_FALSE(store->HasKey("old"));
    EXPECT_EQ(store->GetInt("new"), 2);
}

TEST_F(SqlitePreferenceStoreTest, ClosingWithChangesThatCannotBeSavedSaysSo) {
    auto store = Open({.busyTimeout = 10ms});
    ASSERT_TRUE(store);
    // The lock is still held when the store is reset below, so the final attempt to save fails
    // too. It is released only as the test ends.
    LockedDatabase lock(file_);
    store->SetInt("coins", 5);
    store.reset();
    // The first line is the failed write of "coins"; the second comes from closing the store.
    ASSERT_EQ(log_.lines().size(), 2u);
    EXPECT_NE(log_.lines()[1].find("they are lost"), std::string::npos) << log_.lines()[1];
}

// A full disk, as near as a test gets to one: the child may not grow any file (RLIMIT_FSIZE),
// so appending a commit to the write-ahead log fails. The game goes on; once files may grow
// again, the next change saves the kept one.
TEST_F(SqlitePreferenceStoreTest, AWriteOnAFullDiskDoesNotStopTheGame) {
    // The file size limit and the signal setting apply to a whole process, so the test changes
    // them in a child and leaves the test runner alone. Failures come back as text because a gtest
    // failure recorded in the child would not reach the parent.
    const std::string failure = InChild([&]() -> std::string {
        signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails with EFBIG instead of killing
        LogCapture log;
        auto store = OpenPreferenceStore(file_);
        store->SetInt("before", 1);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        const rlimit unlimited = limit;
        // Only the soft limit is lowered, to the log's present size, so the next append already
        // goes past it. The hard limit stays as it was, which is what allows the soft one to be
        // raised again later.
        limit.rlim_cur = std::filesystem::file_size(dir_ / "prefs.sqlite3-wal");
        setrlimit(RLIMIT_FSIZE, &limit);
        store->SetInt("coins", 7);
        store->SetString("name", std::string(10000, 'n'));
        if (store->GetInt("coins") != 7) return "the value was not kept";
        // Both writes fail, but the failure is expected to be logged once, under the first key.
        if (log.lines().size() != 1) return "logged " + std::to_string(log.lines().size());
        if (log.lines()[0].find("could not save \"coins\"") == std::string::npos) {
            return "logged " + log.lines()[0];
        }
        setrlimit(RLIMIT_FSIZE, &unlimited);
        // This change succeeds and should carry "coins" and "name" with it; the parent checks all
        // of them in the file.
        store->SetInt("after", 2);
        return "";
    });
    ASSERT_EQ(failure, "");
    auto store = Open();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("before"), 1);
    EXPECT_EQ(store->GetInt("coins"), 7);
    EXPECT_EQ(store->GetString("name"), std::string(10000, 'n'));
    EXPECT_EQ(store->GetInt("after"), 2);
}

TEST_F(SqlitePreferenceStoreTest, ValuesOfAnUnknownTypeReadAsMissingAndStayInTheFile) {
    {
        auto store = Open();
        ASSERT_TRUE(store);
        store->SetInt("good", 1);
    }
    {
        RawDatabase raw(file_);
        // "picture" has a known type and its bytes can be read as a string. "blob" claims to be an
        // int but holds bytes, and 5000000000 is above 2147483647, the largest 32-bit int, so
        // neither of those can be read as its type.
        ASSERT_EQ(raw.Execute("INSERT INTO prefs VALUES('picture', 'string', x'00ff'),"
                              "('blob', 'int', x'00ff'), ('huge', 'int', 5000000000)"),
                  SQLITE_OK);
        // A type that a later version may add.
        ASSERT_EQ(raw.Execute("INSERT INTO prefs VALUES('future', 'vector', '1,2')"), SQLITE_OK);
    }
    auto store = Open();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("good"), 1);
    // The length is given because the value starts with a zero byte, which would otherwise end the
    // string at once.
    EXPECT_EQ(store->GetString("picture"), std::string("\0\xff", 2));
    EXPECT_FALSE(store->HasKey("blob"));
    EXPECT_FALSE(store->HasKey("huge"));
    EXPECT_FALSE(store->HasKey("future"));
    // The three are "blob", "huge" and "future"; "picture" is not among them.
    EXPECT_EQ(CountContaining(log_, "has 3 values of an unknown type"), 1);
    RawDatabase raw(file_);
    // "good" and the four inserted rows are all still there: opening the store and reading from it
    // did not remove the ones it could not use.
    EXPECT_EQ(raw.Query("SELECT count(*) FROM prefs"), std::vector<std::string>{"5"});
}

}  // namespace
}  // namespace engine
