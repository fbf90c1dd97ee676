// The card service as glissade-cards serve runs it, in its own process, under 100 concurrent
// clients on loopback, each reading the play list over its own keep-alive connection as fast
// as it can; the play list holds 6, 1,000 or 10,000 cards. Prints reads per second, latency,
// failed reads and the service's peak memory. Beside them, the game's draw: 100 clients each
// reading one page of the play list at a random cursor, on a list of 1,000,000 cards in a
// PostgreSQL cluster of the benchmark's own (skipped where there is no server). Another
// benchmark adds 10,000 cards to a list that already holds 100,000. A last one reads the cached
// 1,000-card list from the service and the same bytes from nginx, side by side in several
// rounds, and prints each server's median CPU time per read and the median of their ratios.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <libpq-fe.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <thread>
#include <vector>

#include "card_service/card_data.h"
#include "card_service/card_store.h"
#include "card_service/open_card_store.h"
#include "card_service/random_id.h"
#include "card_service/sample_levels.h"
#include "card_service/sqlite_card_store.h"
#include "cards_program.h"
#include "throwaway_cluster.h"

namespace {

using Clock = std::chrono::steady_clock;
using glissade::cards::CardStore;
using glissade::cards::SqliteCardStore;

constexpr int kClients = 100;
constexpr int kReadsPerClient = 200;
// Checked before each read, so a read already under way may finish after it. Without it a run ends
// after 100 × 200 = 20,000 attempts.
constexpr auto kTimeLimit = std::chrono::seconds(20);

// Owns a fresh directory for one benchmark. Declare it before any store or service that uses it:
// destruction runs in reverse, so the directory is removed last.
struct TempDir {
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bench-cards-XXXXXX");
        // mkdtemp overwrites the six X characters in place, so it needs a writable string.
        path = ::mkdtemp(pattern.data());
    }
    ~TempDir() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

// Makes the play list hold exactly `count` cards, copies of the sample levels.
std::string FillPlayList(CardStore& store, int count) {
    const auto lists = glissade::cards::PrepareLists(store);
    // Cards already open would add to the count, so they are closed first. With a count of 0 the
    // list ends up with no open cards.
    for (const auto& card : store.OpenCards(lists.play))
        store.SetClosed(card.id, true);
    const auto& samples = glissade::cards::SampleLevels();
    for (int i = 0; i < count; ++i) {
        // The samples are reused in turn: with four of them, card 5 would copy sample 1.
        const auto& level = samples[static_cast<std::size_t>(i) % samples.size()];
        store.Create({lists.play, level.code, level.solution, true, {}});
    }
    return lists.play;
}

// glissade-cards serve over a data directory, as a child process.
class ServeProcess {
public:
    explicit ServeProcess(const std::filesystem::path& dataDir, const std::string& database = "") {
        const auto program =
            std::filesystem::read_symlink("/proc/self/exe").parent_path() / "glissade-cards";
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
        std::vector<std::string> args{"serve", "--data-dir", dataDir.string()};
        if (!database.empty()) args.insert(args.end(), {"--database", database});
        pid_ = glissade::cards::testing::SpawnProgram(program.string(), std::move(args), &actions);
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipeEnds[1]);
        std::string line;
        char c = 0;
        while (::read(pipeEnds[0], &c, 1) == 1 && c != '\n')
            line += c;
        ::close(pipeEnds[0]);
        if (const auto colon = line.rfind(':'); colon != std::string::npos) {
            port_ = std::atoi(line.c_str() + colon + 1);
        }
    }
    ~ServeProcess() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }
    int port() const { return port_; }
    pid_t pid() const { return pid_; }
    // The most resident memory the process has had, in MB.
    double PeakMemoryMb() const {
        std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("VmHWM:")) return std::atof(line.c_str() + 6) / 1024.0;
        }
        return 0;
    }

private:
    pid_t pid_ = 0;
    int port_ = 0;
};

// The reads of one client and what they took.
struct ClientReads {
    std::vector<double> latencies;
    double bytes = 0;
};

// One client's reads of the path that `next` gives; each latency in microseconds, failures
// counted apart.
void ReadLoop(int port, const std::function<std::string()>& next, const std::string& encoding,
              Clock::time_point deadline, ClientReads& reads, std::atomic<int>& failures) {
    httplib::Client client("127.0.0.1", port);
    client.set_keep_alive(true);
    client.set_decompress(false);
    const httplib::Headers headers{{"Accept-Encoding", encoding}};
    auto& latencies = reads.latencies;
    for (int i = 0; i < kReadsPerClient && Clock::now() < deadline; ++i) {
        const std::string path = next();
        const auto start = Clock::now();
        const auto reply = client.Get(path, headers);
        const auto took = std::chrono::duration<double, std::micro>(Clock::now() - start);
        if (!reply || reply->status != 200) {
            ++failures;
            continue;
        }
        latencies.push_back(took.count());
        reads.bytes += static_cast<double>(reply->body.size());
    }
}

// Reorders the values in place, which does not disturb later calls, as the result depends only on
// what the vector holds. The index is rounded down: for 20,000 values and 0.99, 0.99 × 19,999 =
// 19,799.01 picks index 19,799.
double Percentile(std::vector<double>& values, double fraction) {
    if (values.empty()) return 0;
    const auto at = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<long>(at), values.end());
    return values[at];
}

// kClients clients reading as fast as they can, each the paths its own `next` gives.
void ManyClientsRead(benchmark::State& state, const ServeProcess& serve,
                     const std::function<std::function<std::string()>()>& makeNext,
                     const std::string& encoding) {
    for (auto _ : state) {
        std::vector<ClientReads> reads(kClients);
        std::vector<std::function<std::string()>> nexts;
        nexts.reserve(kClients);
        for (int c = 0; c < kClients; ++c)
            nexts.push_back(makeNext());
        std::atomic<int> failures = 0;
        const auto start = Clock::now();
        std::vector<std::thread> clients;
        clients.reserve(kClients);
        for (int c = 0; c < kClients; ++c) {
            clients.emplace_back(ReadLoop, serve.port(), std::cref(nexts[c]), std::cref(encoding),
                                 start + kTimeLimit, std::ref(reads[c]), std::ref(failures));
        }
        for (auto& client : clients)
            client.join();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        std::vector<double> all;
        double bytes = 0;
        for (const auto& one : reads) {
            all.insert(all.end(), one.latencies.begin(), one.latencies.end());
            bytes += one.bytes;
        }
        state.counters["reads_per_s"] = static_cast<double>(all.size()) / seconds;
        state.counters["p50_ms"] = Percentile(all, 0.50) / 1000.0;
        state.counters["p99_ms"] = Percentile(all, 0.99) / 1000.0;
        state.counters["failures"] = failures.load();
        state.counters["reads"] = static_cast<double>(all.size() + failures.load());
        state.counters["kb_per_read"] = all.empty() ? 0 : bytes / 1024.0 / all.size();
    }
    state.counters["service_peak_mb"] = serve.PeakMemoryMb();
}

void PlayListReads(benchmark::State& state, const std::string& encoding) {
    TempDir dir;
    std::string playList;
    {
        SqliteCardStore store(glissade::cards::CardStoreFile(dir.path));
        playList = FillPlayList(store, static_cast<int>(state.range(0)));
    }
    ServeProcess serve(dir.path);
    const std::string path = "/1/lists/" + playList + "/cards/";
    ManyClientsRead(
        state, serve, [&path] { return [&path] { return std::string(path); }; }, encoding);
}

void BM_PlayListReads(benchmark::State& state) {
    PlayListReads(state, "identity");
}

void BM_PlayListReadsGzip(benchmark::State& state) {
    PlayListReads(state, "gzip");
}

// The cards' seconds of creation in the filled list: one every 90 s, about three years.
constexpr std::int64_t kFirstSecond = 1700000000;
constexpr std::int64_t kSecondsApart = 90;

// `count` cards on the play list in one statement of the database's own, so that the
// fixture takes seconds; identifiers lead with their second, as the service makes them, and
// titles differ, so that pages compress no better than real ones.
bool FillPostgres(const std::string& address, const std::string& playList, int count) {
    PGconn* db = PQconnectdb(address.c_str());
    const auto& level = glissade::cards::SampleLevels().front();
    const std::string first = std::to_string(kFirstSecond);
    const std::string apart = std::to_string(kSecondsApart);
    const std::string total = std::to_string(count);
    const char* values[] = {playList.c_str(), "0",           level.solution.c_str(),
                            first.c_str(),    apart.c_str(), total.c_str()};
    PGresult* result =
        PQexecParams(db,
                     "INSERT INTO cards(id, list_id, name, \"desc\", pos, created) "
                     "SELECT lpad(to_hex($4::bigint + g * $5::bigint), 8, '0') || "
                     "substr(md5(g::text), 1, 16), $1, lpad(g::text, 408, $2), $3, -g, "
                     "$4::bigint + g * $5::bigint "
                     "FROM generate_series(1, $6::int) AS g",
                     6, nullptr, values, nullptr, nullptr, 0);
    const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
    PQclear(result);
    PQexec(db, "ANALYZE cards");
    PQfinish(db);
    return ok;
}

// The game's draw: a page of 50 cards, their titles only, before a random point of the
// list's span.
std::function<std::string()> RandomPagePaths(const std::string& playList, int count) {
    auto random = std::make_shared<std::mt19937_64>(std::random_device{}());
    return [random, playList, count] {
        std::uniform_int_distribution<std::int64_t> second(kFirstSecond,
                                                           kFirstSecond + count * kSecondsApart);
        // Room for any 64-bit seconds value, though a list's fit in eight digits.
        char cursor[33];
        std::snprintf(cursor, sizeof cursor, "%08llx%016llx",
                      static_cast<unsigned long long>(second(*random)),
                      static_cast<unsigned long long>((*random)()));
        return "/1/lists/" + playList + "/cards/?limit=50&fields=name&before=" + cursor;
    };
}

void BM_PagedDrawsPostgres(benchmark::State& state) {
    glissade::cards::testing::ThrowawayCluster cluster;
    if (!cluster.available()) {
        state.SkipWithError("no PostgreSQL server on this machine");
        return;
    }
    TempDir dir;
    const int count = static_cast<int>(state.range(0));
    std::string playList;
    {
        auto store = glissade::cards::OpenCardStore(dir.path, cluster.address());
        playList = glissade::cards::PrepareLists(*store).play;
    }
    if (!FillPostgres(cluster.address(), playList, count)) {
        state.SkipWithError("cannot fill the list");
        return;
    }
    ServeProcess serve(dir.path, cluster.address());
    ManyClientsRead(
        state, serve, [&] { return RandomPagePaths(playList, count); }, "gzip");
}

// The list's first cards in one transaction of the store's own table, so that building the
// fixture does not take as long as what is measured.
void FillQuickly(const std::filesystem::path& file, const std::string& listId,
                 const glissade::cards::SampleLevel& level, int count) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    // One transaction spares a separate commit for each inserted row.
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO cards(id, list_id, name, desc, pos) VALUES (?, ?, ?, ?, ?)",
                       -1, &insert, nullptr);
    for (int i = 0; i < count; ++i) {
        const std::string id = glissade::cards::RandomHex(24);
        // SQLITE_TRANSIENT makes SQLite take its own copy, needed here because id dies at the end
        // of each pass.
        sqlite3_bind_text(insert, 1, id.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, listId.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 3, level.code.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 4, level.solution.c_str(), -1, SQLITE_TRANSIENT);
        // Positions run 0, -1, -2 and so on, so each later card sorts before the earlier ones.
        sqlite3_bind_double(insert, 5, -static_cast<double>(i));
        sqlite3_step(insert);
        // A statement that has been stepped must be reset before new values can be bound to it.
        sqlite3_reset(insert);
    }
    // sqlite3_close refuses to close a connection that still has an unfinalized statement.
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// Cards written through the store, as the service writes a new card, on top of a list that
// already holds many.
void BM_AddCardsToLargeList(benchmark::State& state) {
    const int existing = static_cast<int>(state.range(0));
    const int added = static_cast<int>(state.range(1));
    TempDir dir;
    SqliteCardStore store(glissade::cards::CardStoreFile(dir.path));
    const auto playList = FillPlayList(store, 0);
    const auto& level = glissade::cards::SampleLevels().front();
    FillQuickly(glissade::cards::CardStoreFile(dir.path), playList, level, existing);
    for (auto _ : state) {
        for (int i = 0; i < added; ++i)
            store.Create({playList, level.code, level.solution, true, {}});
    }
    // The rate divides the count by the measured time: 10,000 cards in 4 s give 2,500. The count
    // covers one pass, so it fits the single iteration registered below.
    state.counters["cards_per_s"] =
        benchmark::Counter(static_cast<double>(added), benchmark::Counter::kIsRate);
}

// CPU time (user and system, all threads) a process has used, in microseconds.
double CpuMicroseconds(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i >= 14) ticks += std::atof(field.c_str());
    }
    return ticks * 1e6 / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

// Debian's nginx serving one file as the service serves the gzipped list: the same bytes, the
// same Content-Encoding, over keep-alive connections; one worker, in a folder of its own.
class NginxProcess {
public:
    NginxProcess(const std::filesystem::path& folder, const std::string& body) : folder_(folder) {
        std::filesystem::create_directories(folder / "site");
        std::ofstream(folder / "site" / "cards", std::ios::binary) << body;
        port_ = FreePort();
        std::ofstream(folder / "nginx.conf")
            << "worker_processes 1;\npid " << (folder / "nginx.pid").string() << ";\nerror_log "
            << (folder / "error.log").string() << ";\nevents { worker_connections 1024; }\n"
            << "http { access_log off; keepalive_requests 1000000;\n"
            << "  client_body_temp_path " << (folder / "body").string() << ";\n"
            << "  server { listen 127.0.0.1:" << port_ << "; root " << (folder / "site").string()
            << ";\n    location / { default_type application/json;"
            << " add_header Content-Encoding gzip; add_header Vary Accept-Encoding; } } }\n";
        std::filesystem::permissions(folder, std::filesystem::perms::all);
        pid_ = glissade::cards::testing::SpawnProgram(
            "nginx", {"-p", folder.string(), "-c", "nginx.conf", "-g", "daemon off;"});
        for (int i = 0; i < 200 && !Answers(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ~NginxProcess() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGQUIT);
        ::waitpid(pid_, nullptr, 0);
    }
    NginxProcess(const NginxProcess&) = delete;
    NginxProcess& operator=(const NginxProcess&) = delete;

    int port() const { return port_; }
    // The master's and its worker's CPU time.
    double CpuMicroseconds() const {
        double total = ::CpuMicroseconds(pid_);
        std::ifstream children("/proc/" + std::to_string(pid_) + "/task/" + std::to_string(pid_) +
                               "/children");
        for (pid_t child = 0; children >> child;)
            total += ::CpuMicroseconds(child);
        return total;
    }

private:
    static int FreePort() {
        const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        const bool found =
            ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
            ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size) == 0;
        ::close(probe);
        return found ? ntohs(address.sin_port) : 0;
    }
    bool Answers() const {
        httplib::Client client("127.0.0.1", port_);
        return static_cast<bool>(client.Get("/cards"));
    }

    std::filesystem::path folder_;
    pid_t pid_ = 0;
    int port_ = 0;
};

constexpr int kCpuClients = 8;
constexpr int kCpuReadsPerClient = 5000;
constexpr int kCpuRounds = 5;

// Server CPU per read of `path`, each client on one keep-alive connection.
double CpuPerRead(int port, const std::string& path, const std::function<double()>& cpu) {
    const double before = cpu();
    std::vector<std::thread> clients;
    clients.reserve(kCpuClients);
    for (int c = 0; c < kCpuClients; ++c) {
        clients.emplace_back([&] {
            httplib::Client client("127.0.0.1", port);
            client.set_keep_alive(true);
            client.set_decompress(false);
            for (int i = 0; i < kCpuReadsPerClient; ++i)
                client.Get(path, {{"Accept-Encoding", "gzip"}});
        });
    }
    for (auto& client : clients)
        client.join();
    return (cpu() - before) / (kCpuClients * kCpuReadsPerClient);
}

void BM_CachedListCpuBesideNginx(benchmark::State& state) {
    TempDir dir;
    std::string playList;
    {
        SqliteCardStore store(glissade::cards::CardStoreFile(dir.path));
        playList = FillPlayList(store, 1000);
    }
    ServeProcess serve(dir.path);
    const std::string path = "/1/lists/" + playList + "/cards/";
    httplib::Client client("127.0.0.1", serve.port());
    client.set_decompress(false);
    const auto reply = client.Get(path, {{"Accept-Encoding", "gzip"}});
    if (!reply || reply->status != 200) return state.SkipWithError("the service did not answer");
    NginxProcess nginx(dir.path / "nginx", reply->body);
    for (auto _ : state) {
        // Rounds in turn, so that a machine busy with other work weighs on both alike; the
        // medians are printed.
        std::vector<double> service, files, ratios;
        for (int round = 0; round < kCpuRounds; ++round) {
            service.push_back(
                CpuPerRead(serve.port(), path, [&] { return CpuMicroseconds(serve.pid()); }));
            files.push_back(
                CpuPerRead(nginx.port(), "/cards", [&] { return nginx.CpuMicroseconds(); }));
            ratios.push_back(files.back() > 0 ? service.back() / files.back() : 0);
        }
        state.counters["service_cpu_us_per_read"] = Percentile(service, 0.5);
        state.counters["nginx_cpu_us_per_read"] = Percentile(files, 0.5);
        state.counters["service_over_nginx"] = Percentile(ratios, 0.5);
    }
    state.counters["reply_bytes"] = static_cast<double>(reply->body.size());
}

}  // namespace

// The argument is the number of cards in the play list.
BENCHMARK(BM_PlayListReads)
    ->ArgName("cards")
    ->Arg(6)
    ->Arg(1000)
    ->Arg(10000)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayListReadsGzip)
    ->ArgName("cards")
    ->Arg(6)
    ->Arg(1000)
    ->Arg(10000)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PagedDrawsPostgres)
    ->ArgName("cards")
    ->Arg(1000000)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddCardsToLargeList)
    ->ArgNames({"existing", "added"})
    ->Args({100000, 10000})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CachedListCpuBesideNginx)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
