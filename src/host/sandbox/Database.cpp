/*
 * Opens a SQLite connection and sends each statement through run(), which prepares it, binds its
 * parameters, steps through its rows and finalizes it. The public calls differ in what they make
 * of the outcome. An error that the statement itself caused is thrown; another failure is traced
 * and reported as false, which becomes 0, no rows or an absent value.
 */
#include "host/sandbox/Database.h"

#include "platform/core/System.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace host {

using namespace platform;

namespace {

/// How long a statement waits for another game that is writing to the same file.
constexpr int PATIENCE_MILLISECONDS = 2000;

// Numbers and flags are both bound as doubles, so 3 arrives as 3.0; a column declared INTEGER
// turns it back into an integer. Text is bound with SQLITE_TRANSIENT, which makes SQLite copy it,
// because the local string is gone before the statement runs.
int bind(sqlite3_stmt* statement, int index, const Value& value) {
    if (value.isNothing())
        return sqlite3_bind_null(statement, index);
    if (value.isNumber() || value.isFlag())
        return sqlite3_bind_double(statement, index, value.toNumber());
    const std::string text = value.toText();
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

Value readColumn(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        return nullptr;
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, column);
    default:
        // The text is fetched before its length, since fetching may convert the value and change
        // the byte count.
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return std::string_view(bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
    }
}

Value readRow(sqlite3_stmt* statement) {
    Value row = Value::map();
    for (int column = 0; column < sqlite3_column_count(statement); ++column)
        row.set(sqlite3_column_name(statement, column), readColumn(statement, column));
    return row;
}

// A broken constraint counts as the statement's error too, so a statement that may meet a
// duplicate key must handle the conflict itself.
bool blamesTheStatement(int status) {
    return status == SQLITE_ERROR || status == SQLITE_RANGE || status == SQLITE_CONSTRAINT;
}

} // namespace

void Database::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

Database::Database() {
    open(":memory:");
}

Database::Database(const std::filesystem::path& file) {
    // An absolute path cannot be taken for one of SQLite's special names.
    const auto path = std::filesystem::absolute(file);
    // A failure here needs no report of its own: opening the file then fails and throws with the
    // path.
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    open(path);
}

void Database::open(const std::string& name) {
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(name.c_str(), &connection);
    // Owned before the status is looked at, because SQLite usually hands out a connection even
    // when opening fails, and that one must be closed too.
    _connection.reset(connection);
    // The write-ahead log spares the frame a wait for the disk at every change. Turning it on rewrites only the header
    // of a file that is new, or already has it on: that need not wait for the disk either.
    constexpr const char* SET_UP = "PRAGMA synchronous = OFF; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL";
    if (status != SQLITE_OK || sqlite3_busy_timeout(connection, PATIENCE_MILLISECONDS) != SQLITE_OK ||
        sqlite3_exec(connection, SET_UP, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error(fmt::format("the sandbox cannot use {}: {}", name, sqlite3_errmsg(connection)));
}

int Database::execute(Sql statement, Parameters parameters) {
    Rows rows;
    // After a statement of another kind, such as CREATE TABLE, SQLite still gives the count of the
    // last insert, update or delete.
    return run(statement, parameters, rows) ? sqlite3_changes(_connection.get()) : 0;
}

Database::Rows Database::query(Sql statement, Parameters parameters) {
    Rows rows;
    // Rows that were read before a failure are dropped, so a caller never gets part of a result.
    return run(statement, parameters, rows) ? rows : Rows();
}

Value Database::scalar(Sql statement, Parameters parameters) {
    const Rows rows = query(statement, parameters);
    return rows.empty() ? Value() : rows.front().entries().front().second;
}

bool Database::run(Sql statement, Parameters parameters, Rows& rows) {
    sqlite3_stmt* prepared = nullptr;
    int status = sqlite3_prepare_v2(_connection.get(), statement.text, -1, &prepared, nullptr);
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(prepared, sqlite3_finalize);

    // SQLite counts parameters from 1, hence the increment before use. The first failure skips the
    // remaining binds and the stepping. One parameter too many gives SQLITE_RANGE and so throws,
    // whereas one too few leaves its place null.
    for (int index = 0; const Value& parameter : parameters)
        if (status == SQLITE_OK)
            status = bind(prepared, ++index, parameter);
    if (status == SQLITE_OK)
        while ((status = sqlite3_step(prepared)) == SQLITE_ROW)
            rows.push_back(readRow(prepared));
    if (status == SQLITE_DONE)
        return true;

    const auto complaint =
        fmt::format("The sandbox failed at \"{}\": {}", statement.text, sqlite3_errmsg(_connection.get()));
    if (blamesTheStatement(status))
        throw std::logic_error(complaint);
    System::instance().trace(complaint);
    return false;
}

} // namespace host
