#pragma once

#include <libpq-fe.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace glissade::cards {

// How long the client waits for any one reply of the database before it gives the connection
// up: longer than the server's own statement and lock timeouts, so that those answer first,
// but bounded for a server that has stopped answering at all.
inline constexpr std::chrono::milliseconds kReplyDeadline{3000};

// One parameterised statement ($1, $2, ...) and its result; parameters are sent apart from
// the SQL, so no value ever becomes SQL. Throws when the statement fails: StoreUnavailable
// when the database is away, too slow or out of resources, std::runtime_error otherwise.
class PostgresQuery {
public:
    PostgresQuery(pg_conn* db, std::string sql) : db_(db), sql_(std::move(sql)) {}
    ~PostgresQuery() { PQclear(result_); }
    PostgresQuery(const PostgresQuery&) = delete;
    PostgresQuery& operator=(const PostgresQuery&) = delete;

    PostgresQuery& Text(std::string_view value);
    PostgresQuery& Bytes(std::string_view value);
    PostgresQuery& Number(double value);
    PostgresQuery& Integer(std::int64_t value);
    PostgresQuery& Run();

    int Rows() const { return PQntuples(result_); }
    bool IsNull(int row, int column) const { return PQgetisnull(result_, row, column) != 0; }
    std::string Text(int row, int column) const;
    // A bytea column, sent back as hexadecimal text.
    std::string Bytes(int row, int column) const;
    double Number(int row, int column) const;
    std::int64_t Integer(int row, int column) const;

private:
    pg_conn* db_;
    std::string sql_;
    std::vector<std::string> values_;
    std::vector<int> formats_;
    PGresult* result_ = nullptr;
};

// Runs SQL without parameters (schema, transaction control); several statements may follow
// each other.
void RunPostgres(pg_conn* db, const char* sql);

}  // namespace glissade::cards
