// The contract of every PreferenceStore, run against the memory store, the SQLite store, the
// record store of the browser build, and the persistent two closed and opened again between
// writing and reading (which is persistence).
#include "platform/prefs/preference_store.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <variant>

#include "platform/core/log.h"
#include "platform/prefs/memory_preference_store.h"
#include "platform/prefs/open_preference_store.h"
#include "platform/prefs/prefs_test_support.h"
#include "platform/prefs/record_preference_store.h"
#include "platform/prefs/shared_records.h"
#include "platform/prefs/sqlite_preference_store.h"

namespace engine {
namespace {

using engine::testing::TempDir;

// The Reopened kinds use the same stores as their namesakes but close and open them wherever a
// test calls Reopen, which does nothing for the other kinds.
enum class Kind { Memory, Sqlite, SqliteReopened, Records, RecordsReopened };

class PreferenceStoreContract : public ::testing::TestWithParam<Kind> {
protected:
    void SetUp() override {
        if (GetParam() == Kind::Memory) {
            store_ = std::make_unique<MemoryPreferenceStore>();
        } else {
            Open();
        }
    }
    void Open() {
        if (GetParam() == Kind::Records || GetParam() == Kind::RecordsReopened) {
            // The records belong to the fixture and not to the store, so they outlast a store that
            // is closed and can be read by the next.
            store_ = records_.Open();
            return;
        }
        store_ = OpenPreferenceStore(dir_ / "prefs.sqlite3");
        // OpenPreferenceStore falls back to memory when the file cannot be used. Without this
        // check the SQLite kinds could pass while testing the memory store.
        ASSERT_NE(dynamic_cast<SqlitePreferenceStore*>(store_.get()), nullptr);
    }
    // Between writing and reading: for the reopened kinds, close the store and open it again.
    void Reopen() {
        if (GetParam() != Kind::SqliteReopened && GetParam() != Kind::RecordsReopened) return;
        // Closed before opening again, since an open store holds the lock and a second one beside
        // it would end up in memory.
        store_.reset();
        Open();
    }
    // Ask for the store anew after Reopen, because a reference taken earlier points to the one
    // that was closed.
    PreferenceStore& store() { return *store_; }

    TempDir dir_;
    engine::testing::SharedRecords records_;
    LogCapture log_;
    // Declared last and so destroyed first: the store closes while its folder and records still
    // exist.
    std::unique_ptr<PreferenceStore> store_;
};

INSTANTIATE_TEST_SUITE_P(Stores, PreferenceStoreContract,
                         ::testing::Values(Kind::Memory, Kind::Sqlite, Kind::SqliteReopened,
                                           Kind::Records, Kind::RecordsReopened),
                         [](const auto& testCase) {
                             switch (testCase.param) {
                                 case Kind::Memory:
                                     return "Memory";
                                 case Kind::Sqlite:
                                     return "Sqlite";
                                 case Kind::SqliteReopened:
                                     return "SqliteReopened";
                                 case Kind::Records:
                                     return "Records";
                                 case Kind::RecordsReopened:
                                     return "RecordsReopened";
                             }
                             return "Unknown";
                         });

using Value = std::variant<int, float, std::string>;

// The type held by value decides which setter writes it and which getter has to return it.
struct TypedCase {
    std::string key;
    Value value;
};

// Defaults that no case writes, so a default is never mistaken for a stored value.
constexpr int kIntDefault = 99;
// 2.5 is exact in binary, so comparing it with == is sound.
constexpr float kFloatDefault = 2.5f;
constexpr const char* kStringDefault = "default";

// All of these go into one store before the first is read, so a key that overwrote another would
// show. Strings with a nul are given their length, 3 and 12, because a std::string made from the
// bare literal would end at the nul.
const TypedCase kTypedCases[] = {
    {"int zero", 0},
    {"int positive", 42},
    {"int negative", -7},
    {"int min", std::numeric_limits<int>::min()},
    {"int max", std::numeric_limits<int>::max()},
    {"float zero", 0.0f},
    {"float negative zero", -0.0f},
    {"float fraction", 0.1f},
    {"float negative", -1234.5678f},
    {"float max", std::numeric_limits<float>::max()},
    {"float lowest", std::numeric_limits<float>::lowest()},
    {"float smallest subnormal", std::numeric_limits<float>::denorm_min()},
    {"float infinity", std::numeric_limits<float>::infinity()},
    {"float minus infinity", -std::numeric_limits<float>::infinity()},
    {"string plain", std::string("hello")},
    {"string empty", std::string()},
    {"string utf8", std::string("h\xc3\xa9llo \xe2\x9c\x93 \xe6\xbc\xa2")},
    {"string with a nul", std::string("a\0b", 3)},
    {"string that looks like a number", std::string("123")},
    {"string long", std::string(100000, 'x')},
    {"", 5},  // the empty key is a key like any other
    {"key with \"quotes\"; DROP TABLE prefs; --", std::string("kept")},
    {std::string("key\0with nul", 12), 6},
};

// visit hands over the value as a const reference. decay_t strips that to the plain type; without
// it none of the three comparisons would match and nothing would be written.
void Write(PreferenceStore& store, const TypedCase& c) {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int>) store.SetInt(c.key, v);
            if constexpr (std::is_same_v<T, float>) store.SetFloat(c.key, v);
            if constexpr (std::is_same_v<T, std::string>) store.SetString(c.key, v);
        },
        c.value);
}

// Every value reads back as its own type, bit for bit, and as the default as any other type.
void ExpectReads(const PreferenceStore& store, const TypedCase& c) {
    SCOPED_TRACE("key \"" + c.key + "\"");
    EXPECT_TRUE(store.HasKey(c.key));
    // get_if gives null for a type that is not held, so exactly one of the three pointers is set.
    // For {"b", 3} the expected reads are 3 as int, 2.5 as float and "default" as string.
    const int* i = std::get_if<int>(&c.value);
    const float* f = std::get_if<float>(&c.value);
    const std::string* s = std::get_if<std::string>(&c.value);
    EXPECT_EQ(store.GetInt(c.key, kIntDefault), i ? *i : kIntDefault);
    const float gotFloat = store.GetFloat(c.key, kFloatDefault);
    const float wantFloat = f ? *f : kFloatDefault;
    EXPECT_EQ(gotFloat, wantFloat);
    // -0.0f == 0.0f is true, so the sign has to be compared separately to notice a lost minus.
    EXPECT_EQ(std::signbit(gotFloat), std::signbit(wantFloat));
    EXPECT_EQ(store.GetString(c.key, kStringDefault), s ? *s : std::string(kStringDefault));
}

TEST_P(PreferenceStoreContract, ReadsEachTypeBackAndOtherTypesAsTheDefault) {
    for (const auto& c : kTypedCases)
        Write(store(), c);
    Reopen();
    for (const auto& c : kTypedCases)
        ExpectReads(store(), c);
}

TEST_P(PreferenceStoreContract, MissingKeyReadsAsTheDefaults) {
    // One key is written so that the lookups run against a store that is not empty.
    store().SetInt("present", 1);
    Reopen();
    EXPECT_FALSE(store().HasKey("absent"));
    EXPECT_EQ(store().GetInt("absent", kIntDefault), kIntDefault);
    EXPECT_EQ(store().GetFloat("absent", kFloatDefault), kFloatDefault);
    EXPECT_EQ(store().GetString("absent", kStringDefault), kStringDefault);
    // Without a default argument the getters return zero or an empty string.
    EXPECT_EQ(store().GetInt("absent"), 0);
    EXPECT_EQ(store().GetFloat("absent"), 0.0f);
    EXPECT_EQ(store().GetString("absent"), "");
}

// NaN is not equal to itself, so ExpectReads cannot check it. SQLite turns a NaN bound as a real
// number into NULL, which makes this value easy to lose.
TEST_P(PreferenceStoreContract, NanIsKept) {
    store().SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    Reopen();
    EXPECT_TRUE(store().HasKey("nan"));
    EXPECT_TRUE(std::isnan(store().GetFloat("nan", kFloatDefault)));
    EXPECT_EQ(store().GetInt("nan", kIntDefault), kIntDefault);
}

TEST_P(PreferenceStoreContract, WritingAnotherTypeReplacesTheValue) {
    store().SetInt("a", 1);
    store().SetString("a", "text");
    store().SetFloat("b", 1.5f);
    store().SetInt("b", 3);
    store().SetString("c", "x");
    store().SetString("c", "longer than the first string");
    Reopen();
    // Also checks that the earlier type is gone: "a" read as int gives the default 99 and not the
    // 1 written first.
    ExpectReads(store(), {"a", std::string("text")});
    ExpectReads(store(), {"b", 3});
    ExpectReads(store(), {"c", std::string("longer than the first string")});
}

TEST_P(PreferenceStoreContract, DeleteKeyRemovesThatKeyOnly) {
    store().SetInt("a", 1);
    store().SetFloat("b", 2.0f);
    store().SetString("c", "three");
    store().DeleteKey("b");
    // Deleting a key that does not exist is allowed and must not create it.
    store().DeleteKey("never written");
    Reopen();
    EXPECT_TRUE(store().HasKey("a"));
    EXPECT_FALSE(store().HasKey("b"));
    EXPECT_EQ(store().GetFloat("b", kFloatDefault), kFloatDefault);
    EXPECT_TRUE(store().HasKey("c"));
    EXPECT_FALSE(store().HasKey("never written"));
}

TEST_P(PreferenceStoreContract, DeleteAllRemovesEveryKeyAndTheStoreGoesOn) {
    for (int i = 0; i < 50; ++i)
        store().SetInt("key " + std::to_string(i), i);
    store().SetString("name", "x");
    store().DeleteAll();
    Reopen();
    for (int i = 0; i < 50; ++i)
        EXPECT_FALSE(store().HasKey("key " + std::to_string(i)));
    EXPECT_FALSE(store().HasKey("name"));
    store().SetInt("after", 7);
    // The second reopening shows that a write after DeleteAll is kept as well.
    Reopen();
    EXPECT_EQ(store().GetInt("after"), 7);
}

TEST_P(PreferenceStoreContract, KeepsManyKeys) {
    for (int i = 0; i < 2000; ++i)
        store().SetInt("level " + std::to_string(i) + " stars", i % 4);
    Reopen();
    for (int i = 0; i < 2000; ++i) {
        // The stored values run from 0 to 3, so the default of -1 tells a missing key from a
        // stored 0. ASSERT stops at the first wrong key instead of reporting up to 2000.
        ASSERT_EQ(store().GetInt("level " + std::to_string(i) + " stars", -1), i % 4) << i;
    }
}

TEST_P(PreferenceStoreContract, LogsNothingInNormalUse) {
    store().SetInt("a", 1);
    store().DeleteKey("a");
    store().DeleteAll();
    Reopen();
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(log_.lines().empty()) << log_.lines().front();
}

}  // namespace
}  // namespace engine
