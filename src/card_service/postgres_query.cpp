/*
 * Runs SQL on PostgreSQL through libpq's asynchronous calls, so that the waits for the server go
 * through poll with a deadline. A caller queues parameters in the order of $1, $2 and so on, then
 * calls Run, which sends the statement and leaves collecting the reply to AwaitResults. The
 * getters read cells of the result that Run kept, so they need a successful Run first. Failures of
 * sending, waiting or the statement end in Fail or TooSlow, which turn them into the store's
 * exceptions.
 */
#include "card_service/postgres_query.h"

#include <poll.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "card_service/card_store.h"
#include "card_service/store_errors.h"

namespace glissade::cards {

namespace {

using Clock = std::chrono::steady_clock;

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}

// Error classes that say the database is away, busy or timed out, not that the statement
// is wrong: connections, resources, operator intervention (timeouts, shutdown), lock waits,
// transactions ended by the server.
bool SaysUnavailable(const char* state) {
    if (!state) return false;
    const std::string_view code(state);
    // Entries of two characters match a whole error class and longer ones a single code: "57014"
    // matches through "57", while "55006" matches nothing and stays an ordinary error.
    for (const std::string_view away : {"08", "53", "57", "40", "55P03", "25P03"}) {
        if (code.starts_with(away)) return true;
    }
    return false;
}

// SQLSTATE 53100 (disk_full) is the one resource error that waiting does not mend.
[[noreturn]] void Fail(pg_conn* db, const PGresult* result) {
    // The message is copied first, because libpq keeps it in the connection and may overwrite it
    // on a later call.
    const std::string why = std::string("card store: ") + PQerrorMessage(db);
    const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    // Tested before SaysUnavailable, whose "53" prefix would also match 53100 and report a full
    // disk as a passing outage.
    if (state && std::string_view(state) == "53100") throw StoreFull(why);
    if (PQstatus(db) == CONNECTION_BAD ||
        (result && SaysUnavailable(PQresultErrorField(result, PG_DIAG_SQLSTATE)))) {
        throw StoreUnavailable(why);
    }
    throw std::runtime_error(why);
}

// Waits for the socket until the deadline; false when it passed.
bool Wait(pg_conn* db, short events, Clock::time_point deadline) {
    for (;;) {
        // Worked out anew on each round, so a signal that interrupts poll does not extend the
        // wait. Less than a millisecond left rounds down to 0 and counts as passed.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return false;
        pollfd waiting{PQsocket(db), events, 0};
        const int ready = ::poll(&waiting, 1, static_cast<int>(left.count()));
        if (ready > 0) return true;
        if (ready < 0 && errno != EINTR) return false;
    }
}

[[noreturn]] void TooSlow() {
    throw StoreUnavailable("card store: the database did not answer in time");
}

// Sends what was queued (the connection does not block), reading replies meanwhile.
void Flush(pg_conn* db, Clock::time_point deadline) {
    for (;;) {
        const int sent = PQflush(db);
        if (sent == 0) return;
        if (sent < 0) Fail(db, nullptr);
        // Waits for reading as well as writing: a server blocked on sending its own output may
        // stop taking ours until that output is consumed.
        if (!Wait(db, POLLIN | POLLOUT, deadline)) TooSlow();
        if (!PQconsumeInput(db)) Fail(db, nullptr);
    }
}

// Every result of what was sent, each within the deadline; the last one, or the first that
// failed, thrown.
PGresult* AwaitResults(pg_conn* db) {
    // One deadline covers the flush and all the results together; it does not start again for a
    // second result.
    const auto deadline = Clock::now() + kReplyDeadline;
    Flush(db, deadline);
    PGresult* last = nullptr;
    PGresult* failed = nullptr;
    for (;;) {
        while (PQisBusy(db)) {
            if (!Wait(db, POLLIN, deadline) || !PQconsumeInput(db)) {
                PQclear(last);
                PQclear(failed);
                // A broken connection also ends the wait early, so it is told apart here from a
                // server that is merely slow.
                if (PQstatus(db) == CONNECTION_BAD) Fail(db, nullptr);
                TooSlow();
            }
        }
        PGresult* next = PQgetResult(db);
        // Null marks the end of the command. libpq accepts no new command before it, which is why
        // the loop reads on after a failure.
        if (!next) break;
        const auto status = PQresultStatus(next);
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK && !failed) {
            // Later failures do not replace this one; they take the place of the last result and
            // are freed with it.
            failed = next;
            continue;
        }
        PQclear(last);
        last = next;
    }
    if (failed || !last) {
        PQclear(last);
        // Fail reads the SQLSTATE out of the failed result, so that result can be freed only after
        // the exception has been built.
        try {
            Fail(db, failed);
        } catch (...) {
            PQclear(failed);
            throw;
        }
    }
    return last;
}

}  // namespace

PostgresQuery& PostgresQuery::Text(std::string_view value) {
    // Value and format are appended together, so entry n of both vectors describes parameter n +
    // 1.
    values_.emplace_back(value);
    formats_.push_back(0);
    return *this;
}

PostgresQuery& PostgresQuery::Bytes(std::string_view value) {
    values_.emplace_back(value);
    formats_.push_back(1);
    return *this;
}

PostgresQuery& PostgresQuery::Number(double value) {
    char text[32];
    // 17 significant digits are enough for a double to come back as exactly the same value.
    std::snprintf(text, sizeof text, "%.17g", value);
    return Text(text);
}

PostgresQuery& PostgresQuery::Integer(std::int64_t value) {
    return Text(std::to_string(value));
}

PostgresQuery& PostgresQuery::Run() {
    std::vector<const char*> pointers;
    std::vector<int> lengths;
    for (const auto& value : values_) {
        // These pointers lead into values_, which must not change until the statement is sent. An
        // empty string still has a non-null pointer, so it goes out as an empty value and not as
        // NULL.
        pointers.push_back(value.data());
        lengths.push_back(static_cast<int>(value.size()));
    }
    // The null type list lets the server infer the parameter types, and the final 0 asks for
    // results as text, the form the getters parse.
    if (!PQsendQueryParams(db_, sql_.c_str(), static_cast<int>(values_.size()), nullptr,
                           pointers.data(), lengths.data(), formats_.data(), 0)) {
        Fail(db_, nullptr);
    }
    PQclear(result_);
    result_ = AwaitResults(db_);
    return *this;
}

std::string PostgresQuery::Text(int row, int column) const {
    return {PQgetvalue(result_, row, column),
            static_cast<std::size_t>(PQgetlength(result_, row, column))};
}

std::string PostgresQuery::Bytes(int row, int column) const {
    const std::string hex = Text(row, column);
    std::string bytes;
    // Starts at 2 to skip the "\x" prefix. "\x4a6f" gives 4 * 16 + 10 = 74 and 6 * 16 + 15 = 111,
    // the bytes "Jo". A NULL cell reads as empty text and yields no bytes.
    for (std::size_t i = 2; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<char>(HexDigit(hex[i]) * 16 + HexDigit(hex[i + 1])));
    return bytes;
}

double PostgresQuery::Number(int row, int column) const {
    return std::strtod(PQgetvalue(result_, row, column), nullptr);
}

std::int64_t PostgresQuery::Integer(int row, int column) const {
    return std::strtoll(PQgetvalue(result_, row, column), nullptr, 10);
}

void RunPostgres(pg_conn* db, const char* sql) {
    // Without parameters libpq uses the simple protocol, which allows several statements in one
    // string; AwaitResults then gets a result for each one that ran.
    if (!PQsendQuery(db, sql)) Fail(db, nullptr);
    PQclear(AwaitResults(db));
}

}  // namespace glissade::cards
