#include "cards_tool.h"

#include <malloc.h>
#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <regex>
#include <stdexcept>

#include "card_service/card_data.h"
#include "card_service/card_service.h"
#include "card_service/card_store.h"
#include "card_service/open_card_store.h"
#include "card_service/service_credentials.h"
#include "common/command_line.h"
#include "moderation.h"
#include "platform/core/log.h"
#include "shared_levels/card_addresses.h"

namespace glissade::cards {

namespace {

constexpr const char* kUsage =
    "usage: glissade-cards COMMAND --data-dir DIR [--database postgresql://...]\n"
    "  serve [--address A] [--port P] [--web-root DIR] [--page-origin ORIGIN]\n"
    "                                  run the card service (default 127.0.0.1, a free port),\n"
    "                                  serving the files of DIR at / beside it; ORIGIN\n"
    "                                  (https://host[:port]) is a copy of the page served\n"
    "                                  elsewhere that may use the service\n"
    "        [--trusted-proxy ADDRESS] a proxy in front at ADDRESS: its requests come from the\n"
    "                                  last address of their X-Forwarded-For\n"
    "  lists                           print the upload and play list identifiers\n"
    "  credentials                     print the key and token that writes need\n"
    "  pending                         list the upload list's cards with their verdicts\n"
    "  show CARD_ID                    draw a card's level and say whether it can be won\n"
    "  reject CARD_ID                  archive a card\n"
    "  promote [--force] CARD_ID       move a card from the upload list to the play list;\n"
    "                                  a bad code or an unwinnable level needs --force\n"
    "  seed                            put the sample levels into the play list\n"
    "--database (or GLISSADE_CARDS_DATABASE) keeps the cards in PostgreSQL, shared by every\n"
    "instance that names it; without it they are in DIR/cards.sqlite3.\n";

// Connections for a service that many players share: a cache or a network's gateway in front
// of it brings many clients from one address. Workers only ever answer whole requests.
ConnectionLimits ServeConnections() {
    ConnectionLimits limits;
    limits.workers = 4;
    limits.perAddress = 256;
    limits.total = 4096;
    return limits;
}

// Request bodies are large buffers made on many worker threads. With glibc's default, once one
// is freed such buffers come from each thread's heap, which keeps the memory after the request:
// under a burst of large bodies the process would hold the peak of every worker at once. A
// fixed threshold maps each one of its own and gives it back when freed.
void ReturnLargeBuffers() {
    constexpr int kLargeBuffer = 256 * 1024;
    ::mallopt(M_MMAP_THRESHOLD, kLargeBuffer);
}

// Each connection is a descriptor; the usual soft limit of 1,024 would refuse clients long
// before the pool's bound.
void AllowManyDescriptors() {
    // A process may raise its soft limit up to the hard one without privileges. If either call
    // fails, the service simply runs with the limit it had.
    rlimit files{};
    if (::getrlimit(RLIMIT_NOFILE, &files) != 0) return;
    files.rlim_cur = files.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &files);
}

// The command line as read.
struct Command {
    std::string dataDir;
    std::optional<std::string> database;
    std::optional<std::string> address, port, webRoot, pageOrigin, trustedProxy;
    std::string cardId;
    bool force = false;
};

// A type of its own, so that the entry point can answer mistakes on the command line with the
// usage text and a separate status.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Every command, its own options, and the two that all of them take (after the command, as
// the usage writes them).
void DeclareCommands(CLI::App& tool, Command& command) {
    // The library gives an option its value even when that is the next option: a value left out.
    const CLI::Validator valueGiven(
        [](const std::string& value) { return value.starts_with("--") ? "needs a value" : ""; },
        "VALUE");
    tool.require_subcommand(0, 1);
    tool.add_option("--data-dir", command.dataDir)->required()->check(valueGiven);
    tool.add_option("--database", command.database)->check(valueGiven);
    CLI::App* serve = tool.add_subcommand("serve");
    serve->add_option("--address", command.address)->check(valueGiven);
    serve->add_option("--port", command.port)->check(valueGiven);
    serve->add_option("--web-root", command.webRoot)->check(valueGiven);
    serve->add_option("--page-origin", command.pageOrigin)->check(valueGiven);
    serve->add_option("--trusted-proxy", command.trustedProxy)->check(valueGiven);
    for (const char* name : {"lists", "credentials", "pending", "seed"})
        tool.add_subcommand(name);
    for (const char* name : {"show", "reject", "promote"})
        tool.add_subcommand(name)->add_option("CARD_ID", command.cardId)->required();
    tool.get_subcommand("promote")->add_flag("--force", command.force);
    for (CLI::App* each : tool.get_subcommands({}))
        each->fallthrough();
}

int ParsePort(const std::string& text) {
    int port = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    // The end check refuses trailing text such as "80x", and the range check refuses numbers such
    // as 70000. Port 0 is allowed.
    if (error != std::errc() || end != text.data() + text.size() || port < 0 || port > 65535) {
        throw UsageError("bad port " + text);
    }
    return port;
}

// Browsers name an origin as scheme, host and port only; anything else would never match.
std::string ParsePageOrigin(const std::string& text) {
    // The bracketed alternative takes IPv6 addresses. The match must cover the whole text, so even
    // a trailing slash is refused.
    static const std::regex origin(R"(https?://([A-Za-z0-9.-]+|\[[0-9A-Fa-f:.]+\])(:[0-9]{1,5})?)");
    if (!std::regex_match(text, origin)) {
        throw UsageError("a page origin is http(s)://host[:port], without a path: " + text);
    }
    return text;
}

std::filesystem::path DataDir(const Command& command) {
    std::filesystem::path dir = command.dataDir;
    std::filesystem::create_directories(dir);
    return dir;
}

// --database, or GLISSADE_CARDS_DATABASE, which keeps a password out of the process list.
std::unique_ptr<CardStore> OpenStore(const Command& command, const std::filesystem::path& dir) {
    std::string database;
    if (command.database) {
        database = *command.database;
    } else if (const char* setting = std::getenv("GLISSADE_CARDS_DATABASE")) {
        database = setting;
    }
    return OpenCardStore(dir, database);
}

// Blocks the stop signals first, so the server's threads never take them, then waits.
int Serve(const Command& command, std::ostream& out) {
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const auto dir = DataDir(command);
    const auto opened = OpenStore(command, dir);
    CardStore& store = *opened;
    PrepareLists(store);
    CardService service(store, LoadOrCreateCredentials(CredentialsFile(dir)));
    CardServiceOptions options;
    if (command.address) options.address = *command.address;
    if (command.port) options.port = ParsePort(*command.port);
    if (command.webRoot) options.webRoot = *command.webRoot;
    if (command.pageOrigin) options.pageOrigin = ParsePageOrigin(*command.pageOrigin);
    if (command.trustedProxy) options.trustedProxy = *command.trustedProxy;
    options.connections = ServeConnections();
    // What went wrong inside a request goes to the operator, never into a reply.
    engine::Logger::Global().AddStandardError(engine::LogLevel::warning);
    AllowManyDescriptors();
    ReturnLargeBuffers();
    if (!service.Start(options)) throw std::runtime_error("cannot listen on " + options.address);
    out << "listening on http://" << service.address() << ":" << service.port() << std::endl;
    int received = 0;
    sigwait(&stopSignals, &received);
    return 0;
}

int Lists(const Command& command, std::ostream& out) {
    const auto opened = OpenStore(command, DataDir(command));
    CardStore& store = *opened;
    const auto lists = PrepareLists(store);
    out << "upload " << lists.upload << "\nplay " << lists.play << "\n";
    return 0;
}

int Credentials(const Command& command, std::ostream& out) {
    const auto credentials = LoadOrCreateCredentials(CredentialsFile(DataDir(command)));
    out << "key " << credentials.key << "\ntoken " << credentials.token << "\n";
    return 0;
}

// The card named on the command line, checked before it reaches the store.
const std::string& CardId(const Command& command) {
    if (!IsCardServiceId(command.cardId)) throw UsageError("a card id is 24 hexadecimal digits");
    return command.cardId;
}

int Pending(const Command& command, std::ostream& out) {
    const auto opened = OpenStore(command, DataDir(command));
    CardStore& store = *opened;
    return ListPending(store, PrepareLists(store), out);
}

int Show(const Command& command, std::ostream& out, std::ostream& err) {
    const auto& cardId = CardId(command);
    const auto opened = OpenStore(command, DataDir(command));
    CardStore& store = *opened;
    PrepareLists(store);
    return ShowCard(store, cardId, out, err);
}

int Reject(const Command& command, std::ostream& out, std::ostream& err) {
    const auto& cardId = CardId(command);
    const auto opened = OpenStore(command, DataDir(command));
    CardStore& store = *opened;
    return RejectCard(store, cardId, out, err);
}

int Promote(const Command& command, std::ostream& out, std::ostream& err) {
    const auto& cardId = CardId(command);
    const auto opened = OpenStore(command, DataDir(command));
    CardStore& store = *opened;
    const auto lists = PrepareLists(store);
    return PromoteCard(store, lists, cardId, command.force, out, err);
}

int Seed(const Command& command, std::ostream& out) {
    const auto opened = OpenStore(command, DataDir(command));
    CardStore& store = *opened;
    const auto lists = PrepareLists(store);
    SeedPlayList(store, lists.play);
    out << "play list holds " << store.OpenCards(lists.play).size() << " cards\n";
    return 0;
}

int Dispatch(const CLI::App& tool, const Command& command, std::ostream& out, std::ostream& err) {
    const std::string name = tool.get_subcommands().front()->get_name();
    if (name == "serve") return Serve(command, out);
    if (name == "lists") return Lists(command, out);
    if (name == "credentials") return Credentials(command, out);
    if (name == "pending") return Pending(command, out);
    if (name == "show") return Show(command, out, err);
    if (name == "reject") return Reject(command, out, err);
    if (name == "promote") return Promote(command, out, err);
    return Seed(command, out);
}

}  // namespace

int RunCardsTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty() || args[0] == "--help" || args[0] == "-h") {
        out << kUsage;
        return 0;
    }
    CLI::App tool;
    Command command;
    DeclareCommands(tool, command);
    try {
        ParseArguments(tool, args);
        if (tool.get_subcommands().empty()) throw UsageError("name a command");
        return Dispatch(tool, command, out, err);
    } catch (const CLI::ParseError& e) {
        err << "glissade-cards: " << e.what() << "\n" << kUsage;
        return 2;
    } catch (const UsageError& e) {
        err << "glissade-cards: " << e.what() << "\n" << kUsage;
        return 2;
    } catch (const std::exception& e) {
        err << "glissade-cards: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace glissade::cards
