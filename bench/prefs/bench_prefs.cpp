// The preference store's costs: a committed write to the SQLite file, and the cached reads the
// game makes every frame.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/prefs/memory_preference_store.h"
#include "platform/prefs/sqlite_preference_store.h"

namespace {

// A store in a fresh temp folder, removed afterwards.
class BenchStore {
public:
    BenchStore()
        : dir_(std::filesystem::temp_directory_path() /
               ("glissade-bench-prefs-" + std::to_string(getpid()))) {
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        auto opened = engine::SqlitePreferenceStore::Open(dir_ / "prefs.sqlite3");
        store_ = std::move(opened.store);
        if (!store_) throw std::runtime_error("cannot open the store: " + opened.reason);
    }
    ~BenchStore() {
        store_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    engine::SqlitePreferenceStore& store() { return *store_; }

private:
    std::filesystem::path dir_;
    std::unique_ptr<engine::SqlitePreferenceStore> store_;
};

// One SetInt, committed to the file (WAL, synchronous=NORMAL) before it returns.
void BM_SqliteSetIntCommitted(benchmark::State& state) {
    BenchStore bench;
    int value = 0;
    for (auto _ : state)
        bench.store().SetInt("coins", ++value);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SqliteSetIntCommitted);

// The same, with the key changing among as many keys as a full save has.
void BM_SqliteSetIntCommittedManyKeys(benchmark::State& state) {
    BenchStore bench;
    std::string keys[256];
    for (int i = 0; i < 256; ++i)
        keys[i] = "level " + std::to_string(i) + " stars";
    int i = 0;
    for (auto _ : state) {
        bench.store().SetInt(keys[i & 255], i);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SqliteSetIntCommittedManyKeys);

void BM_SqliteSetStringCommitted(benchmark::State& state) {
    BenchStore bench;
    const std::string value(64, 'x');
    for (auto _ : state)
        bench.store().SetString("player name", value);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SqliteSetStringCommitted);

// A read from the SQLite store's cache, among 256 keys: what a per-frame read costs.
void BM_SqliteGetIntCached(benchmark::State& state) {
    BenchStore bench;
    for (int i = 0; i < 256; ++i)
        bench.store().SetInt("level " + std::to_string(i), i);
    bench.store().SetInt("coins", 42);
    for (auto _ : state)
        benchmark::DoNotOptimize(bench.store().GetInt("coins", 0));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SqliteGetIntCached);

void BM_SqliteGetIntMissing(benchmark::State& state) {
    BenchStore bench;
    for (int i = 0; i < 256; ++i)
        bench.store().SetInt("level " + std::to_string(i), i);
    for (auto _ : state)
        benchmark::DoNotOptimize(bench.store().GetInt("no such key", 0));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SqliteGetIntMissing);

void BM_MemorySetInt(benchmark::State& state) {
    engine::MemoryPreferenceStore store;
    int value = 0;
    for (auto _ : state)
        store.SetInt("coins", ++value);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MemorySetInt);

}  // namespace
