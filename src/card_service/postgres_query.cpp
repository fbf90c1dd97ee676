#include "card_service/postgres_query.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "card_service/store_errors.h"

namespace glissade::cards {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}

// SQLSTATE 53100: disk_full.
[[noreturn]] void Fail(pg_conn* db, const PGresult* result) {
    const std::string why = std::string("card store: ") + PQerrorMessage(db);
    const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    if (state && std::string_view(state) == "53100") throw StoreFull(why);
    throw std::runtime_error(why);
}

}  // namespace

PostgresQuery& PostgresQuery::Text(std::string_view value) {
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
        pointers.push_back(value.data());
        lengths.push_back(static_cast<int>(value.size()));
    }
    result_ = PQexecParams(db_, sql_.c_str(), static_cast<int>(values_.size()), nullptr,
                           pointers.data(), lengths.data(), formats_.data(), 0);
    const auto status = PQresultStatus(result_);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) Fail(db_, result_);
    return *this;
}

std::string PostgresQuery::Text(int row, int column) const {
    return {PQgetvalue(result_, row, column),
            static_cast<std::size_t>(PQgetlength(result_, row, column))};
}

std::string PostgresQuery::Bytes(int row, int column) const {
    const std::string hex = Text(row, column);
    std::string bytes;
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
    PGresult* result = PQexec(db, sql);
    const auto status = PQresultStatus(result);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        const std::unique_ptr<PGresult, decltype(&PQclear)> failed(result, &PQclear);
        Fail(db, result);
    }
    PQclear(result);
}

}  // namespace glissade::cards
