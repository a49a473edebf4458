#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace korvath::server {

/// One SQLite file, for one thread at a time. Values only ever reach it as arguments of prepared statements.
///
/// Every operation throws `std::runtime_error` when SQLite fails it.
class Database {
public:
    using Arguments = std::initializer_list<std::variant<std::int64_t, std::string_view>>;

    /// One row of a result, valid during the visit.
    class Row {
    public:
        explicit Row(sqlite3_stmt* statement) : statement_(statement) {}
        std::int64_t number(int column) const;
        std::string text(int column) const;

    private:
        sqlite3_stmt* statement_;
    };

    /// Opens the file, or makes it. Throws, naming the file, if it cannot or the file is no database.
    explicit Database(const std::string& path);

    /// Runs one statement, which is prepared at its first use, and visits the rows it gives.
    void run(std::string_view sql, Arguments arguments = {}, const std::function<void(const Row&)>& visit = {});
    /// The first column of a query's only row, if it has one.
    std::optional<std::int64_t> number(std::string_view sql, Arguments arguments);

    /// Does all of `work` or, if it throws, none of it. The changes are on disk when this returns.
    void transaction(const std::function<void()>& work);

private:
    struct Close {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* prepare(std::string_view sql);
    void check(bool succeeded) const;

    std::unique_ptr<sqlite3, Close> connection_;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, Close>, std::less<>> statements_;
};

}  // namespace korvath::server
