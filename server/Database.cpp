#include "server/Database.h"

#include <stdexcept>

#include <fmt/format.h>
#include <sqlite3.h>

namespace korvath::server {

namespace {

constexpr int BUSY_TIMEOUT_MS = 2000;

int bindArgument(sqlite3_stmt* statement, int position, std::int64_t number) {
    return sqlite3_bind_int64(statement, position, number);
}

// std::visit picks between the overloads by the argument's type. SQLITE_TRANSIENT has SQLite copy
// the text, so the view need not outlive the call.
int bindArgument(sqlite3_stmt* statement, int position, std::string_view text) {
    // A null pointer would be taken for NULL.
    const char* bytes = text.empty() ? "" : text.data();
    return sqlite3_bind_text64(statement, position, bytes, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

}  // namespace

std::int64_t Database::Row::number(int column) const {
    return sqlite3_column_int64(statement_, column);
}

std::string Database::Row::text(int column) const {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return bytes ? bytes : "";
}

// sqlite3_close refuses while statements are still open. statements_ is declared after connection_
// and is therefore destroyed first; keep that order.
void Database::Close::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

void Database::Close::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Database(const std::string& path) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(path.c_str(), &connection);
    // sqlite3_open usually gives a connection even when it fails, and that one must be closed too.
    // Owned from here on, it is closed when the constructor throws.
    connection_.reset(connection);
    // SQLite's own message names no file. The first statement reads the file, and finds out whether it is a database.
    try {
        check(result == SQLITE_OK);
        sqlite3_busy_timeout(connection, BUSY_TIMEOUT_MS);
        run("PRAGMA journal_mode = WAL");
        // In WAL mode, FULL syncs the log at each commit. With NORMAL, a power cut could lose
        // transactions already acknowledged.
        run("PRAGMA synchronous = FULL");
    } catch (const std::runtime_error&) {
        throw std::runtime_error(fmt::format("Cannot open the database {}: {}", path, sqlite3_errmsg(connection)));
    }
}

void Database::run(std::string_view sql, Arguments arguments, const std::function<void(const Row&)>& visit) {
    sqlite3_stmt* statement = prepare(sql);
    // Resets the cached statement even if a visit throws, so that it can be bound again and holds
    // no lock. A visit must not run the same SQL, as it would get this very statement.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> resetInTheEnd(statement, sqlite3_reset);

    int position = 0;
    for (const auto& argument : arguments) {
        // SQLite counts parameters from 1, hence the increment before use.
        check(std::visit([&](auto value) { return bindArgument(statement, ++position, value); }, argument) ==
              SQLITE_OK);
    }

    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        if (visit) visit(Row(statement));
    }
    check(result == SQLITE_DONE);
}

std::optional<std::int64_t> Database::number(std::string_view sql, Arguments arguments) {
    std::optional<std::int64_t> result;
    run(sql, arguments, [&](const Row& row) { result = row.number(0); });
    return result;
}

void Database::transaction(const std::function<void()>& work) {
    // IMMEDIATE takes the write lock up front, so any wait for another writer comes before the
    // work starts. Transactions do not nest: a BEGIN inside one fails. This one stands outside the
    // try, as a failed BEGIN leaves nothing to roll back.
    run("BEGIN IMMEDIATE");
    try {
        work();
        run("COMMIT");
    } catch (...) {
        // After some failures SQLite has rolled back already.
        if (!sqlite3_get_autocommit(connection_.get())) run("ROLLBACK");
        throw;
    }
}

sqlite3_stmt* Database::prepare(std::string_view sql) {
    // The map's std::less<> lets the view be looked up without building a string.
    if (const auto found = statements_.find(sql); found != statements_.end()) return found->second.get();

    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(connection_.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr) ==
          SQLITE_OK);
    statements_.emplace(sql, statement);
    return statement;
}

void Database::check(bool succeeded) const {
    if (!succeeded) throw std::runtime_error(std::string("Database: ") + sqlite3_errmsg(connection_.get()));
}

}  // namespace korvath::server
