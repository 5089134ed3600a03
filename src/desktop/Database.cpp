/*
 * Wraps SQLite's C calls; opening, executing, preparing, stepping and binding pass their result
 * code through `check`, which throws on failure. A Statement is compiled against an open Database,
 * has its parameters bound, and is stepped with `nextRow` before its columns are read. It must be
 * gone before its Database, since sqlite3_close refuses a connection that still has statements.
 */
#include "desktop/Database.h"

namespace desktop {

namespace fs = std::filesystem;

namespace {

// SQLITE_ROW and SQLITE_DONE are how a step reports success, so they pass and go back to the
// caller to be told apart.
int check(int result) {
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE)
        throw SqliteError(result);
    return result;
}

std::string uriOf(const fs::path& file) {
    std::string uri = "file://";
    for (const char character : fs::absolute(file).string())
        uri += character == '%'   ? "%25"
               : character == '?' ? "%3F"
               : character == '#' ? "%23"
                                  : std::string(1, character);
    return uri;
}

} // namespace

Database::Database(const fs::path& file, const char* options) {
    sqlite3* opened = nullptr;
    const int result =
        sqlite3_open_v2((uriOf(file) + options).c_str(), &opened,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr);
    // SQLite can hand back a connection even when opening fails, so the handle takes it over
    // before the check may throw.
    handle.reset(opened);
    check(result);
}

void Database::execute(const char* sql) {
    check(sqlite3_exec(handle.get(), sql, nullptr, nullptr, nullptr));
}

void Database::waitForLocks(std::chrono::milliseconds limit) {
    sqlite3_busy_timeout(handle.get(), static_cast<int>(limit.count()));
}

void Database::waitOutOthers(std::chrono::milliseconds limit) {
    waitForLocks(limit);
    // Asks for the write lock, which waits up to the limit while another connection holds it. The
    // result is ignored, so running out of time is no error; on success the transaction stays
    // open.
    sqlite3_exec(handle.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    waitForLocks({});
}

void Database::keepLogOnClose() {
    sqlite3_db_config(handle.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

Statement::Statement(Database& database, const std::string& sql) {
    sqlite3_stmt* prepared = nullptr;
    check(sqlite3_prepare_v2(database.handle.get(), sql.c_str(), -1, &prepared, nullptr));
    handle.reset(prepared);
}

bool Statement::nextRow() {
    return check(sqlite3_step(handle.get())) == SQLITE_ROW;
}

std::string Statement::text(int column) const {
    const unsigned char* value = sqlite3_column_text(handle.get(), column);
    // An SQL NULL comes back as a null pointer and is read as empty text.
    return value ? reinterpret_cast<const char*>(value) : "";
}

int Statement::integer(int column) const {
    return sqlite3_column_int(handle.get(), column);
}

void Statement::bind(int parameter, const char* value) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's buffer may go before the step.
    // Parameters count from 1, columns from 0.
    check(sqlite3_bind_text(handle.get(), parameter, value, -1, SQLITE_TRANSIENT));
}

void Statement::bind(int parameter, int value) {
    check(sqlite3_bind_int(handle.get(), parameter, value));
}

} // namespace desktop
