#pragma once

#include "platform/core/Value.h"

#include <filesystem>

struct sqlite3;

namespace host {

/// The SQLite database that holds what the sandbox's services know. Two running games may share its file.
///
/// A statement is a literal, and data reach it only as its "?" parameters: texts, numbers, flags and null.
/// A faulty statement throws. A file that fails, as on a full disk, is traced and acts as if no row matched.
class Database {
public:
    /// The text of one statement. It must be known at compile time, so that no data can be spliced into it.
    struct Sql {
        consteval Sql(const char* literal) : text(literal) {}
        const char* text;
    };
    using Parameters = std::initializer_list<platform::Value>;
    using Rows = std::vector<platform::Value>;

    /// A database in memory.
    Database();
    /// Makes the file and its folder if need be; throws when it cannot be used.
    explicit Database(const std::filesystem::path& file);

    /// Gives the number of rows that an insert, update or delete changed.
    int execute(Sql statement, Parameters parameters = {});
    /// Each row is a map from column name to value.
    Rows query(Sql statement, Parameters parameters = {});
    /// The first column of the first row; absent when there is no row.
    platform::Value scalar(Sql statement, Parameters parameters = {});

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
    };

    void open(const std::string& name);
    bool run(Sql statement, Parameters parameters, Rows& rows);

    std::unique_ptr<sqlite3, Closer> _connection;
};

} // namespace host
