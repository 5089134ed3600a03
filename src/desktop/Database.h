#pragma once

#include "desktop/Owned.h"

#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace desktop {

struct SqliteError : std::runtime_error {
    explicit SqliteError(int result) : runtime_error(sqlite3_errstr(result)), code(result) {}

    /// As against a file that is sound but out of reach. A table of another form is a plain error.
    bool meansDamage() const {
        return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
    }

    int code;
};

/// An open SQLite file. Failures are thrown as `SqliteError`, and closing rolls back.
class Database {
public:
    /// `options` is the query of an SQLite URI, such as "?immutable=1".
    explicit Database(const std::filesystem::path& file, const char* options = "");

    void execute(const char* sql);
    /// How long each statement may wait for another program's lock.
    void waitForLocks(std::chrono::milliseconds limit);
    /// Waits until nobody else holds a lock. Later statements do not wait again.
    void waitOutOthers(std::chrono::milliseconds limit);
    /// By default, closing writes the log into the file.
    void keepLogOnClose();

private:
    friend class Statement;

    Owned<sqlite3, sqlite3_close> handle;
};

class Statement {
public:
    Statement(Database& database, const std::string& sql);

    bool nextRow();
    std::string text(int column) const;
    int integer(int column) const;
    void bind(int parameter, const char* value);
    void bind(int parameter, int value);

private:
    Owned<sqlite3_stmt, sqlite3_finalize> handle;
};

} // namespace desktop
