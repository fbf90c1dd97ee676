/*
 * Runs a private PostgreSQL server by shelling out to the server's own programs. The constructor
 * finds them, makes a temporary folder and, once initdb has filled it, starts the server; the
 * destructor stops it and deletes the folder. Data, log and socket share that folder, so Stop and
 * Start can alternate on the same data.
 */
#include "throwaway_cluster.h"

#include <unistd.h>

#include <cstdlib>

namespace glissade::cards::testing {

namespace {

// Debian keeps each major version's programs apart; the newest is taken.
std::filesystem::path ServerPrograms() {
    std::filesystem::path newest;
    const std::filesystem::path root = "/usr/lib/postgresql";
    if (!std::filesystem::is_directory(root)) return newest;
    for (const auto& version : std::filesystem::directory_iterator(root)) {
        const auto bin = version.path() / "bin";
        // An empty path sorts before any other, so the first version found is taken and a later
        // one replaces it only if its path sorts higher, as 16 does over 15.
        if (std::filesystem::exists(bin / "initdb") && bin > newest) newest = bin;
    }
    return newest;
}

}  // namespace

ThrowawayCluster::ThrowawayCluster() : bin_(ServerPrograms()) {
    if (bin_.empty()) return;
    std::string pattern = (std::filesystem::temp_directory_path() / "glissade-cluster-XXXXXX");
    folder_ = ::mkdtemp(pattern.data());
    // Root made the folder, so nobody must own it before initdb can write there.
    if (::geteuid() == 0) {
        asOwner_ = "runuser -u nobody -- ";
        if (std::system(("chown nobody " + folder_.string()).c_str()) != 0) return;
    }
    available_ = Run("initdb -D " + (folder_ / "data").string() +
                     " -U cards -A trust --no-sync >/dev/null") &&
                 Start();
}

ThrowawayCluster::~ThrowawayCluster() {
    if (folder_.empty()) return;
    Run("pg_ctl -D " + (folder_ / "data").string() + " -m immediate stop >/dev/null 2>&1");
    std::filesystem::remove_all(folder_);
}

std::string ThrowawayCluster::address() const {
    return "postgresql://cards@/postgres?host=" + folder_.string();
}

bool ThrowawayCluster::Stop() {
    return Run("pg_ctl -D " + (folder_ / "data").string() + " -m fast -w stop >/dev/null");
}

bool ThrowawayCluster::Start() {
    // -w returns once the server is up, so a test can connect at once; the socket goes where
    // address() points.
    return Run("pg_ctl -D " + (folder_ / "data").string() + " -l " +
               (folder_ / "server.log").string() + " -w -o \"-c listen_addresses='' -k " +
               folder_.string() + " -c fsync=off\" start >/dev/null");
}

// The folder's name comes from mkdtemp and the programs' from Debian's layout: nothing from
// outside goes into the command.
bool ThrowawayCluster::Run(const std::string& arguments) const {
    // Joining with / puts the folder before the first word, so arguments must begin with the
    // program's name.
    return std::system((asOwner_ + (bin_ / arguments).string()).c_str()) == 0;
}

}  // namespace glissade::cards::testing
