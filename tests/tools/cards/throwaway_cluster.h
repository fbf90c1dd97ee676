#pragma once

#include <filesystem>
#include <string>

namespace glissade::cards::testing {

// A PostgreSQL cluster of one test's own, in a temporary folder, listening only on a socket
// there, so that the test may stop and start it; removed afterwards. Runs as "nobody" under
// root, which PostgreSQL refuses to run as.
class ThrowawayCluster {
public:
    ThrowawayCluster();
    ~ThrowawayCluster();
    ThrowawayCluster(const ThrowawayCluster&) = delete;
    ThrowawayCluster& operator=(const ThrowawayCluster&) = delete;

    // False when this machine has no PostgreSQL server: the test skips.
    bool available() const { return available_; }
    // What --database takes for the cluster's own database.
    std::string address() const;
    bool Stop();
    bool Start();

private:
    bool Run(const std::string& arguments) const;

    std::filesystem::path folder_;
    std::filesystem::path bin_;
    std::string asOwner_;
    bool available_ = false;
};

}  // namespace glissade::cards::testing
