// The card service under 100 concurrent clients on loopback, each reading the play list over
// its own keep-alive connection: once as fast as they can (the most reads per second), once
// paced at 50 reads per second each (latency at 5,000 reads per second offered).
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

#include "card_service/card_data.h"
#include "card_service/card_service.h"
#include "card_service/card_store.h"
#include "card_service/service_credentials.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kClients = 100;
constexpr int kReadsPerClient = 200;
constexpr auto kTimeLimit = std::chrono::seconds(20);
// As glissade-cards serve runs it.
constexpr int kServeWorkers = 128;

struct TempDir {
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bench-cards-XXXXXX");
        path = ::mkdtemp(pattern.data());
    }
    ~TempDir() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

// One client's reads; each latency in microseconds, failures counted apart.
void ReadLoop(int port, const std::string& path, int perSecond, Clock::time_point deadline,
              std::vector<double>& latencies, std::atomic<int>& failures) {
    httplib::Client client("127.0.0.1", port);
    client.set_keep_alive(true);
    auto next = Clock::now();
    for (int i = 0; i < kReadsPerClient && Clock::now() < deadline; ++i) {
        if (perSecond > 0) {
            std::this_thread::sleep_until(next);
            next += std::chrono::microseconds(1'000'000 / perSecond);
        }
        const auto start = Clock::now();
        const auto reply = client.Get(path);
        const auto took = std::chrono::duration<double, std::micro>(Clock::now() - start);
        if (!reply || reply->status != 200) {
            ++failures;
            continue;
        }
        latencies.push_back(took.count());
    }
}

double Percentile(std::vector<double>& values, double fraction) {
    if (values.empty()) return 0;
    const auto at = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<long>(at), values.end());
    return values[at];
}

void BM_PlayListReadsUnder100Clients(benchmark::State& state) {
    TempDir dir;
    glissade::cards::CardStore store(glissade::cards::CardStoreFile(dir.path));
    const auto lists = glissade::cards::PrepareLists(store);
    glissade::cards::CardService service(store, glissade::cards::LoadOrCreateCredentials(
                                                    glissade::cards::CredentialsFile(dir.path)));
    const int port = service.Start({"127.0.0.1", 0, kServeWorkers}).value_or(0);
    const int perSecond = static_cast<int>(state.range(0));
    const std::string path = "/1/lists/" + lists.play + "/cards/";

    for (auto _ : state) {
        std::vector<std::vector<double>> latencies(kClients);
        std::atomic<int> failures = 0;
        const auto start = Clock::now();
        std::vector<std::thread> clients;
        for (int c = 0; c < kClients; ++c) {
            clients.emplace_back(ReadLoop, port, std::cref(path), perSecond, start + kTimeLimit,
                                 std::ref(latencies[c]), std::ref(failures));
        }
        for (auto& client : clients)
            client.join();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        std::vector<double> all;
        for (const auto& one : latencies)
            all.insert(all.end(), one.begin(), one.end());
        state.counters["reads_per_s"] = static_cast<double>(all.size()) / seconds;
        state.counters["p50_ms"] = Percentile(all, 0.50) / 1000.0;
        state.counters["p95_ms"] = Percentile(all, 0.95) / 1000.0;
        state.counters["p99_ms"] = Percentile(all, 0.99) / 1000.0;
        state.counters["failures"] = failures.load();
    }
}

}  // namespace

// The argument is each client's pace in reads per second; 0 reads as fast as it can.
BENCHMARK(BM_PlayListReadsUnder100Clients)
    ->ArgName("per_client_rate")
    ->Arg(0)
    ->Arg(50)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
