// A purchase killed part-way leaves the store as before it or as after it, never between: the
// coins are never taken without the item.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>

#include "common/pref_keys.h"
#include "cosmetics/buy_skin_window.h"
#include "platform/host/headless_driver.h"
#include "platform/host/host.h"
#include "platform/prefs/open_preference_store.h"
#include "platform/prefs/prefs_test_support.h"
#include "scenes/cosmetics_preview_scene.h"

namespace glissade::testing {
namespace {

constexpr int kPrice = 40;
constexpr int kWallet = 100;
constexpr int kTrail = 3;

// Passes every call to the game's store on disk, and kills the process with SIGKILL right
// after the chosen change once armed: nothing of the process runs after that change.
class KillingStore final : public engine::PreferenceStore {
public:
    KillingStore(std::unique_ptr<engine::PreferenceStore> store, int killAfter)
        : store_(std::move(store)), killAfter_(killAfter) {}
    void Arm() { armed_ = true; }

    void SetInt(std::string_view key, int value) override {
        store_->SetInt(key, value);
        Changed();
    }
    void SetFloat(std::string_view key, float value) override {
        store_->SetFloat(key, value);
        Changed();
    }
    void SetString(std::string_view key, std::string_view value) override {
        store_->SetString(key, value);
        Changed();
    }
    int GetInt(std::string_view key, int defaultValue) const override {
        return store_->GetInt(key, defaultValue);
    }
    float GetFloat(std::string_view key, float defaultValue) const override {
        return store_->GetFloat(key, defaultValue);
    }
    std::string GetString(std::string_view key, std::string_view defaultValue) const override {
        return store_->GetString(key, defaultValue);
    }
    bool HasKey(std::string_view key) const override { return store_->HasKey(key); }
    void DeleteKey(std::string_view key) override {
        store_->DeleteKey(key);
        Changed();
    }
    void DeleteAll() override {
        store_->DeleteAll();
        Changed();
    }
    void BeginBatch() override { store_->BeginBatch(); }
    void EndBatch() override { store_->EndBatch(); }

private:
    void Changed() {
        if (armed_ && ++changes_ == killAfter_) kill(getpid(), SIGKILL);
    }

    std::unique_ptr<engine::PreferenceStore> store_;
    int killAfter_;
    int changes_ = 0;
    bool armed_ = false;
};

// In a child process: the cosmetics screen on the store at file, a trail bought with the
// purchase window, killed after change number killAfter of the purchase (or ending normally,
// without closing the store, when the purchase makes fewer changes).
void BuyTrailInChild(const std::filesystem::path& file, int killAfter) {
    {
        auto seeded = engine::OpenPreferenceStore(file);
        seeded->SetInt(prefkeys::kCoinWallet, kWallet);
    }
    auto* store = new KillingStore(engine::OpenPreferenceStore(file), killAfter);
    engine::Host host(
        engine::HostOptions{.prefs = std::unique_ptr<engine::PreferenceStore>(store)});
    engine::HeadlessDriver driver(host);
    host.scenes().Register(0, "Cosmetics", BuildCosmeticsPreviewScene);
    host.LoadSceneNow(0);
    driver.Frame();
    engine::GameObject* window = nullptr;
    for (const auto& object : host.objects()) {
        if (object->GetComponent<BuySkinWindow>()) window = object.get();
    }
    if (!window) _exit(3);
    window->SetActive(true);
    auto& purchase = *window->GetComponent<BuySkinWindow>();
    purchase.InstantiateTrail(std::to_string(kTrail), kPrice, kTrail);
    store->Arm();
    purchase.Yes();
    _exit(0);
}

TEST(PurchaseCrash, AKillDuringAPurchaseKeepsBothTheCoinsAndTheItemOrNeither) {
    const std::string trailKey = "TrailPurchased" + std::to_string(kTrail);
    // The purchase writes the wallet, the ownership key and the worn trail; 99 never comes.
    for (int killAfter : {1, 2, 3, 99}) {
        SCOPED_TRACE(killAfter);
        engine::testing::TempDir dir;
        const auto file = dir / "prefs.sqlite3";
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) BuyTrailInChild(file, killAfter);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        ASSERT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << status;

        auto store = engine::OpenPreferenceStore(file);
        const int wallet = store->GetInt(prefkeys::kCoinWallet, -1);
        const bool owned = store->HasKey(trailKey);
        if (killAfter == 99) {
            EXPECT_TRUE(owned);
            EXPECT_EQ(wallet, kWallet - kPrice);
            EXPECT_EQ(store->GetInt(prefkeys::kTrail, -1), kTrail);
        } else {
            EXPECT_EQ(wallet, owned ? kWallet - kPrice : kWallet) << "owned: " << owned;
            EXPECT_EQ(store->HasKey(prefkeys::kTrail) && store->GetInt(prefkeys::kTrail) == kTrail,
                      owned);
        }
    }
}

}  // namespace
}  // namespace glissade::testing
