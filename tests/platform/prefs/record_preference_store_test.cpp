// What the record store of the browser build adds to the shared contract: damaged records, and
// two stores (two tabs) on the same records.
#include "platform/prefs/record_preference_store.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/log.h"
#include "platform/prefs/shared_records.h"

namespace engine {
namespace {

using engine::testing::SharedRecords;

const std::string kUnknownTypeLine =
    "preference store: test records has 4 values of an unknown type; they read as missing";

// Bytes that are not a record this code writes: nothing, an unknown type, numbers cut short or
// run long.
void PutDamagedRecords(SharedRecords& records) {
    records.map()["empty"] = "";
    records.map()["unknown type"] = "x1234";
    records.map()["short int"] = std::string("i\x01\x02", 3);
    records.map()["long float"] = std::string("f\x00\x00\x80\x3f\x00", 6);
}

TEST(RecordPreferenceStore, DamagedRecordsReadAsMissingInOneLogLineAndStayUntilWritten) {
    SharedRecords records;
    PutDamagedRecords(records);
    records.map()["Level"] = std::string("i\x07\x00\x00\x00", 5);
    LogCapture log;
    const auto store = records.Open();
    ASSERT_EQ(log.lines(), std::vector<std::string>{kUnknownTypeLine});
    for (const char* key : {"empty", "unknown type", "short int", "long float"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(store->HasKey(key));
        EXPECT_EQ(store->GetInt(key, -1), -1);
        EXPECT_EQ(store->GetFloat(key, -1.0f), -1.0f);
        EXPECT_EQ(store->GetString(key, "none"), "none");
    }
    EXPECT_EQ(store->GetInt("Level"), 7);
    EXPECT_EQ(records.map().size(), 5u);

    store->SetInt("short int", 3);
    EXPECT_EQ(records.Open()->GetInt("short int"), 3);
}

TEST(RecordPreferenceStore, SecondStoreOnTheSameRecordsKeepsTheOthersKeys) {
    SharedRecords records;
    const auto first = records.Open();
    const auto second = records.Open();
    first->SetInt("Level", 6);
    second->SetInt("CoinWallet", 40);
    first->SetString("Seed", "123");
    second->SetInt("Level", 9);  // the later write of a key wins

    const auto reloaded = records.Open();
    EXPECT_EQ(reloaded->GetInt("Level"), 9);
    EXPECT_EQ(reloaded->GetInt("CoinWallet"), 40);
    EXPECT_EQ(reloaded->GetString("Seed"), "123");
}

}  // namespace
}  // namespace engine
