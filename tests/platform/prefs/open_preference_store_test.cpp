// OpenPreferenceStore: a damaged file is moved aside (never wiped) and a fresh store made;
// when no file can be used the game still gets a store, in memory; while another copy of the
// game holds the store, the saved values are read and nothing is written. One log line each time.
#include "platform/prefs/open_preference_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/prefs/memory_preference_store.h"
#include "platform/prefs/prefs_test_support.h"
#include "platform/prefs/sqlite_preference_store.h"
#include "platform/prefs/store_lock.h"

namespace engine {
namespace {

using engine::testing::RawDatabase;
using engine::testing::ReadFile;
using engine::testing::TempDir;
using engine::testing::WriteFile;

// The pointer form of dynamic_cast gives null for another kind of store, where the reference form
// would throw. OpenPreferenceStore returns the base type, so this is how the tests tell a real
// file from the fallback.
bool IsOnDisk(const PreferenceStore& store) {
    return dynamic_cast<const SqlitePreferenceStore*>(&store) != nullptr;
}
bool IsInMemory(const PreferenceStore& store) {
    return dynamic_cast<const MemoryPreferenceStore*>(&store) != nullptr;
}
bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// Compares file contents without printing them (they are binary, and long).
::testing::AssertionResult SameBytes(const std::string& actual, const std::string& expected) {
    if (actual == expected) return ::testing::AssertionSuccess();
    // With both ends given, mismatch stops at the end of the shorter string, so different lengths
    // are fine. If one is a prefix of the other, the reported offset is the shorter length.
    const auto mismatch =
        std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
    return ::testing::AssertionFailure()
           << "the bytes differ: " << actual.size() << " bytes against " << expected.size()
           << " expected, first difference at offset " << (mismatch.first - actual.begin());
}

// The moved-aside files in dir: <name>.corrupt-YYYYMMDD-HHMMSS[-N], without side files.
std::vector<std::string> AsideFiles(const TempDir& dir) {
    // regex_match has to match the whole name. That leaves out the live prefs.sqlite3, its .lock
    // file, and moved side files such as those ending in -wal. It works only for stores named
    // prefs.sqlite3, as file_ is.
    static const std::regex pattern(R"(prefs\.sqlite3\.corrupt-\d{8}-\d{6}(-\d+)?)");
    std::vector<std::string> names;
    for (const auto& name : dir.Entries()) {
        if (std::regex_match(name, pattern)) names.push_back(name);
    }
    return names;
}

// Members are initialised in the order they are declared, so dir_ has to stay ahead of file_,
// which is built from it.
class OpenPreferenceStoreTest : public ::testing::Test {
protected:
    TempDir dir_;
    std::filesystem::path file_ = dir_ / "prefs.sqlite3";
    LogCapture log_;
};

TEST_F(OpenPreferenceStoreTest, MakesTheMissingFolders) {
    // Neither folder exists yet. Making them is part of a normal start, so nothing may be logged.
    const auto file = dir_ / "data" / "glissade" / "prefs.sqlite3";
    auto store = OpenPreferenceStore(file);
    ASSERT_TRUE(IsOnDisk(*store));
    store->SetInt("a", 1);
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_TRUE(log_.lines().empty());
}

// One way to spoil the store file. make leaves the spoilt file at the path it is given, and reason
// is the text the log line has to contain.
struct DamagedCase {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    const char* reason;  // part of the log line
};
// GoogleTest finds this by argument lookup and prints the name in place of the raw bytes of the
// struct.
void PrintTo(const DamagedCase& c, std::ostream* out) {
    *out << c.name;
}

// Writes a sound store to be spoilt afterwards. The 300 values of 100 characters come to 30,000
// bytes, enough to spread over several pages. The key "old" is the marker that the fresh store
// must not have. The store closes when opened goes out of scope, before the caller touches the
// file by other means.
void MakeStoreWithValues(const std::filesystem::path& file) {
    auto opened = SqlitePreferenceStore::Open(file);
    // A failed ASSERT leaves this helper only, and the caller carries on.
    ASSERT_TRUE(opened.store) << opened.reason;
    for (int i = 0; i < 300; ++i) {
        opened.store->SetString("level " + std::to_string(i), std::string(100, 'a' + i % 26));
    }
    opened.store->SetInt("old", 1);
}

const DamagedCase kDamagedCases[] = {
    {"Garbage",
     [](const auto& file) {
         // The pieces add up to 12,890 bytes of text, so the file is refused for its content and
         // not for being short.
         std::string garbage;
         for (int i = 0; i < 500; ++i)
             garbage += "this is not a database " + std::to_string(i);
         WriteFile(file, garbage);
     },
     "file is not a database"},
    {"EmptyFile", [](const auto& file) { WriteFile(file, ""); }, "file is empty"},
    {"TruncatedHeader",
     [](const auto& file) { WriteFile(file, std::string("SQLite format 3\0\x10\x00", 18)); }, ""},
    {"AnotherProgramsDatabase",
     [](const auto& file) {
         // A perfectly sound SQLite file, but with a table that is not ours. Its user_version was
         // not set and so is SQLite's default of 0, the version named in the reason.
         RawDatabase raw(file);
         ASSERT_EQ(raw.Execute("CREATE TABLE scores(player, points);"
                               "INSERT INTO scores VALUES('ada', 10)"),
                   SQLITE_OK);
     },
     "unknown schema, version 0"},
    {"NewerSchemaVersion",
     [](const auto& file) {
         MakeStoreWithValues(file);
         // Raises the version of a store that is otherwise intact, so the version alone is what
         // makes it unusable. Its values, "old" among them, must not turn up in the fresh store.
         RawDatabase raw(file);
         ASSERT_EQ(raw.Execute("PRAGMA user_version = 2"), SQLITE_OK);
     },
     "unknown schema, version 2"},
    {"SchemaWithoutItsColumns",
     [](const auto& file) {
         RawDatabase raw(file);
         // Version 1 and a table called prefs get past the version check; it is the columns, key
         // and old, that do not fit. The expected reason differs from the version cases for that.
         ASSERT_EQ(raw.Execute("CREATE TABLE prefs(key TEXT PRIMARY KEY, old);"
                               "INSERT INTO prefs VALUES('old', 1);"
                               "PRAGMA user_version = 1"),
                   SQLITE_OK);
     },
     "its schema cannot be used"},
    {"DamagedPages",
     [](const auto& file) {
         MakeStoreWithValues(file);
         std::string bytes = ReadFile(file);
         // Makes sure the range overwritten below lies inside the file, with more pages after it.
         ASSERT_GT(bytes.size(), 4u * 4096u);
         // Overwrites bytes 4096 to 8191, the second block of 4096. The first block with SQLite's
         // header stays whole, so the file still looks like a database at first sight.
         std::fill(bytes.begin() + 4096, bytes.begin() + 2 * 4096, '\x55');
         WriteFile(file, bytes);
     },
     ""},  // the check fails or reports the damage, in SQLite's words
};

// The base fixture is a plain Test, so the parameter comes in through WithParamInterface and the
// shared members are kept.
class DamagedFileTest : public OpenPreferenceStoreTest,
                        public ::testing::WithParamInterface<DamagedCase> {};

// The names become part of the test names, so they have to be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, DamagedFileTest, ::testing::ValuesIn(kDamagedCases),
                         [](const auto& testCase) { return testCase.param.name; });

TEST_P(DamagedFileTest, IsMovedAsideWithOneLogLineAndAFreshStoreIsMade) {
    GetParam().make(file_);
    // An ASSERT that fails inside make ends only that lambda, so the test checks for itself that
    // there is a file to open.
    ASSERT_TRUE(std::filesystem::exists(file_));
    // Read before the store is opened, to compare with the file that was moved.
    const std::string damaged = ReadFile(file_);
    // Drops what making the file may have logged, so that the single line counted below comes from
    // opening it.
    log_.Clear();

    auto store = OpenPreferenceStore(file_);
    ASSERT_TRUE(IsOnDisk(*store));
    EXPECT_FALSE(store->HasKey("old"));

    const auto aside = AsideFiles(dir_);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(SameBytes(ReadFile(dir_ / aside[0]), damaged)) << "the damaged file was changed";
    ASSERT_EQ(log_.lines().size(), 1u);
    const std::string& line = log_.lines()[0];
    EXPECT_TRUE(Contains(line, file_.string() + " is damaged")) << line;
    EXPECT_TRUE(Contains(line, "moved it to " + (dir_ / aside[0]).string())) << line;
    EXPECT_TRUE(Contains(line, GetParam().reason)) << line;

    // The fresh store at the original path is a real one.
    store->SetInt("new", 2);
    // The old store has to be closed first. A plain assignment would open the new one while the
    // old still held the lock, and the result would be a store in memory.
    store.reset();
    store = OpenPreferenceStore(file_);
    ASSERT_TRUE(IsOnDisk(*store));
    EXPECT_EQ(store->GetInt("new"), 2);
    // Still one line and one moved file: the second start found nothing wrong.
    EXPECT_EQ(log_.lines().size(), 1u);
    EXPECT_EQ(AsideFiles(dir_).size(), 1u);
}

// The three files differ in letter and length (8192, 5000 and 700 bytes), so a mix-up between them
// would show. SQLite pairs side files with a database by name, which is why they take the new name
// of the main file.
TEST_F(OpenPreferenceStoreTest, TheSideFilesOfADamagedFileMoveWithIt) {
    WriteFile(file_, std::string(8192, 'g'));
    WriteFile(dir_ / "prefs.sqlite3-wal", std::string(5000, 'w'));
    WriteFile(dir_ / "prefs.sqlite3-journal", std::string(700, 'j'));

    auto store = OpenPreferenceStore(file_);
    ASSERT_TRUE(IsOnDisk(*store));
    const auto aside = AsideFiles(dir_);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(SameBytes(ReadFile(dir_ / aside[0]), std::string(8192, 'g')));
    EXPECT_TRUE(SameBytes(ReadFile(dir_ / (aside[0] + "-wal")), std::string(5000, 'w')));
    EXPECT_TRUE(SameBytes(ReadFile(dir_ / (aside[0] + "-journal")), std::string(700, 'j')));
    // A journal left here would carry the name that belongs to the fresh database.
    EXPECT_FALSE(std::filesystem::exists(dir_ / "prefs.sqlite3-journal"));
    EXPECT_EQ(log_.lines().size(), 1u);
}

TEST_F(OpenPreferenceStoreTest, EachDamagedFileGetsItsOwnName) {
    WriteFile(file_, "first garbage");
    OpenPreferenceStore(file_).reset();
    // Writes over the fresh store that the first opening made, so the same path is damaged twice.
    // Both moves may fall in the same second, and then the time in the name is not enough to keep
    // them apart.
    WriteFile(file_, "second garbage");
    OpenPreferenceStore(file_).reset();

    const auto aside = AsideFiles(dir_);
    ASSERT_EQ(aside.size(), 2u);
    std::vector<std::string> contents{ReadFile(dir_ / aside[0]), ReadFile(dir_ / aside[1])};
    // Sorted because it does not matter which of the two names holds which content.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first garbage", "second garbage"}));
    EXPECT_EQ(log_.lines().size(), 2u);
}

TEST_F(OpenPreferenceStoreTest, ADamagedFileThatCannotBeMovedIsLeftAndTheStoreIsInMemory) {
    // A name so long that no longer name can be made beside it (the limit is 255 bytes).
    const auto file = dir_ / std::string(240, 'p');
    // The ending .corrupt- with date and time adds 24 characters, and 240 + 24 = 264 is over the
    // limit. The lock file's name comes to 245 and still fits.
    WriteFile(file, "garbage that must stay");

    auto store = OpenPreferenceStore(file);
    ASSERT_TRUE(IsInMemory(*store));
    // The store in memory has to work like any other for the rest of the run.
    store->SetInt("coins", 3);
    EXPECT_EQ(store->GetInt("coins"), 3);
    EXPECT_EQ(ReadFile(file), "garbage that must stay");
    // Only the lock file, which every open store holds, is new beside it.
    EXPECT_EQ(dir_.Entries(), (std::vector<std::string>{file.filename().string(),
                                                        file.filename().string() + ".lock"}));
    ASSERT_EQ(log_.lines().size(), 1u);
    EXPECT_TRUE(Contains(log_.lines()[0], file.string() + " is damaged")) << log_.lines()[0];
    EXPECT_TRUE(Contains(log_.lines()[0], "could not be moved aside")) << log_.lines()[0];
    EXPECT_TRUE(Contains(log_.lines()[0], "kept in memory only")) << log_.lines()[0];
}

TEST_F(OpenPreferenceStoreTest, AFolderThatCannotBeMadeFallsBackToMemory) {
    // A plain file stands where the folder would go, so creating the folder fails.
    WriteFile(dir_ / "not a folder", "a plain file");
    const auto file = dir_ / "not a folder" / "prefs.sqlite3";

    auto store = OpenPreferenceStore(file);
    ASSERT_TRUE(IsInMemory(*store));
    store->SetString("name", "ada");
    EXPECT_EQ(store->GetString("name"), "ada");
    ASSERT_EQ(log_.lines().size(), 1u);
    EXPECT_TRUE(
        Contains(log_.lines()[0], "cannot create the folder " + (dir_ / "not a folder").string()))
        << log_.lines()[0];
    EXPECT_TRUE(Contains(log_.lines()[0], "kept in memory only")) << log_.lines()[0];
    EXPECT_EQ(ReadFile(dir_ / "not a folder"), "a plain file");
}

TEST_F(OpenPreferenceStoreTest, AFileThatCannotBeOpenedFallsBackToMemoryAndIsNotMoved) {
    std::filesystem::create_directory(file_);  // a folder where the file should be
    // Gives the folder some content, so the check at the end can tell that it was neither moved
    // nor replaced. Failing to open is not treated as damage, and the log line says so.
    std::filesystem::create_directory(file_ / "inside");

    auto store = OpenPreferenceStore(file_);
    ASSERT_TRUE(IsInMemory(*store));
    store->SetInt("coins", 3);
    EXPECT_EQ(store->GetInt("coins"), 3);
    ASSERT_EQ(log_.lines().size(), 1u);
    EXPECT_TRUE(Contains(log_.lines()[0], "cannot open " + file_.string())) << log_.lines()[0];
    EXPECT_TRUE(Contains(log_.lines()[0], "kept in memory only")) << log_.lines()[0];
    EXPECT_TRUE(std::filesystem::is_directory(file_ / "inside"));
    EXPECT_TRUE(AsideFiles(dir_).empty());
}

// How a start finds its data folder unwritable, and how that ends.
struct UnwritableStart {
    const char* what;
    std::function<void(const std::filesystem::path& folder)> begin;
    std::function<void(const std::filesystem::path& folder)> end;
};

constexpr uid_t kNobody = 65534;

// A full disk: no file may grow, so the write-ahead log's shared memory cannot be made.
const UnwritableStart kFullDisk{
    "a full disk",
    [](const std::filesystem::path&) {
        signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails with EFBIG instead of killing
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &limit);
    },
    [](const std::filesystem::path&) {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_FSIZE, &limit);
    }};

// A folder the player may read but not write; root writes anywhere, so it plays nobody.
const UnwritableStart kReadOnlyFolder{
    "a read-only folder",
    [](const std::filesystem::path& folder) {
        std::filesystem::permissions(folder, std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::remove);
        if (geteuid() == 0 && seteuid(kNobody) != 0) ADD_FAILURE() << "cannot become nobody";
    },
    [](const std::filesystem::path& folder) {
        if (getuid() == 0 && seteuid(0) != 0) ADD_FAILURE() << "cannot become root again";
        std::filesystem::permissions(folder, std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add);
    }};

// The player sees the saved wallet, not a new game; what is earned meanwhile is kept, and
// saved once the folder can be written again.
TEST_F(OpenPreferenceStoreTest, AnUnwritableStartShowsTheSavedValuesAndSavesOnceItCan) {
    for (const UnwritableStart& start : {kFullDisk, kReadOnlyFolder}) {
        SCOPED_TRACE(start.what);
        OpenPreferenceStore(file_)->SetInt("CoinWallet", 437);
        const std::string failure = engine::testing::InChild([&]() -> std::string {
            LogCapture log;
            start.begin(file_.parent_path());
            auto store = OpenPreferenceStore(file_);
            if (store->GetInt("CoinWallet") != 437) return "the saved wallet is not shown";
            if (!store->savingFails()) return "saving is said to work";
            if (log.lines().size() != 1 || !Contains(log.lines()[0], "cannot write")) {
                return "logged " + (log.lines().empty() ? std::string("nothing") : log.lines()[0]);
            }
            store->SetInt("CoinWallet", 442);
            store->RetryUnsaved();
            if (!store->savingFails()) return "saved while unwritable";
            start.end(file_.parent_path());
            store->RetryUnsaved();
            if (store->savingFails()) return "not saved once writable";
            return store->GetInt("CoinWallet") == 442 ? "" : "the earned coins are gone";
        });
        EXPECT_EQ(failure, "");
        EXPECT_EQ(OpenPreferenceStore(file_)->GetInt("CoinWallet"), 442);
    }
}

// The second copy sees the first copy's values, and what it changes reaches neither the first
// copy nor the file. A lock held by a process of its own is the same to flock as another's.
TEST_F(OpenPreferenceStoreTest, WhileAnotherCopyHasTheStoreItIsReadOnlyWithTheSavedValues) {
    auto first = OpenSharedPreferenceStore(file_);
    ASSERT_FALSE(first.heldByAnotherCopy);
    ASSERT_TRUE(IsOnDisk(*first.store));
    first.store->SetInt("coins", 42);
    first.store->SetString("progress", "3 of 6");

    // Opened while the first store is alive and holding the lock. It is filled with the saved
    // values but lives in memory.
    auto second = OpenSharedPreferenceStore(file_);
    ASSERT_TRUE(second.heldByAnotherCopy);
    ASSERT_TRUE(IsInMemory(*second.store));
    EXPECT_EQ(second.store->GetInt("coins"), 42);
    EXPECT_EQ(second.store->GetString("progress"), "3 of 6");
    ASSERT_EQ(log_.lines().size(), 1u);
    EXPECT_TRUE(Contains(log_.lines()[0], "another copy of the game is running"))
        << log_.lines()[0];
    EXPECT_TRUE(Contains(log_.lines()[0], "changes will not be kept")) << log_.lines()[0];

    second.store->SetInt("coins", 7);
    second.store->DeleteAll();
    // The default of -1 tells a deleted key from both 7 and 42.
    EXPECT_EQ(second.store->GetInt("coins", -1), -1);
    // Closing the second copy must not write anything back to the file.
    second.store.reset();
    EXPECT_EQ(first.store->GetInt("coins"), 42);

    first.store.reset();  // the first copy quits: the next start owns the store again
    auto next = OpenSharedPreferenceStore(file_);
    EXPECT_FALSE(next.heldByAnotherCopy);
    ASSERT_TRUE(IsOnDisk(*next.store));
    // Read from the file by a new owner: 42 and not 7, so the second copy's changes and its
    // DeleteAll stayed in memory.
    EXPECT_EQ(next.store->GetInt("coins"), 42);
    EXPECT_EQ(next.store->GetString("progress"), "3 of 6");
}

// What looks damaged to the second copy is the first copy's file: it is not moved aside.
TEST_F(OpenPreferenceStoreTest, ADamagedFileAnotherCopyHoldsIsLeftWhereItIs) {
    WriteFile(file_, "not a database at all, but long enough to be looked at");
    // Takes the lock under the name the store itself uses, the file's path with .lock added. It is
    // held until the test ends, so the opening below finds it taken.
    const StoreLock otherCopy = StoreLock::Take(file_.string() + ".lock");
    ASSERT_EQ(otherCopy.state(), StoreLock::State::Held);

    auto opened = OpenSharedPreferenceStore(file_);
    EXPECT_TRUE(opened.heldByAnotherCopy);
    ASSERT_TRUE(IsInMemory(*opened.store));
    EXPECT_EQ(ReadFile(file_), "not a database at all, but long enough to be looked at");
    EXPECT_TRUE(AsideFiles(dir_).empty());
    ASSERT_EQ(log_.lines().size(), 1u);
    EXPECT_TRUE(Contains(log_.lines()[0], "changes will not be kept")) << log_.lines()[0];
}

}  // namespace
}  // namespace engine
