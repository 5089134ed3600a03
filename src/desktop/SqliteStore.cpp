#include "desktop/SqliteStore.h"

#include "desktop/Report.h"

#include <unistd.h>

#include <stdexcept>
#include <utility>

namespace desktop {

namespace fs = std::filesystem;

namespace {

constexpr int busyWaitMilliseconds = 1000;

struct SqliteError : std::runtime_error {
    explicit SqliteError(int result) : runtime_error(sqlite3_errstr(result)), code(result) {}

    /// As against a file that is sound but out of reach. A table of another form is a plain error.
    bool meansDamage() const {
        return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
    }

    int code;
};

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

void execute(sqlite3* database, const char* sql) {
    check(sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

class Statement {
public:
    Statement(sqlite3* database, const char* sql) {
        sqlite3_stmt* prepared = nullptr;
        check(sqlite3_prepare_v2(database, sql, -1, &prepared, nullptr));
        handle.reset(prepared);
    }

    bool nextRow() { return check(sqlite3_step(handle.get())) == SQLITE_ROW; }

    std::string text(int column) const {
        const unsigned char* value = sqlite3_column_text(handle.get(), column);
        return value ? reinterpret_cast<const char*>(value) : "";
    }

    int integer(int column) const { return sqlite3_column_int(handle.get(), column); }

    void bind(int parameter, const char* value) {
        check(sqlite3_bind_text(handle.get(), parameter, value, -1, SQLITE_TRANSIENT));
    }

    void bind(int parameter, int value) { check(sqlite3_bind_int(handle.get(), parameter, value)); }

private:
    Owned<sqlite3_stmt, sqlite3_finalize> handle;
};

} // namespace

SqliteStore::SqliteStore(fs::path saveFile) : file(std::move(saveFile)) {
    try {
        try {
            if (fs::exists(file))
                load();
        } catch (const SqliteError& error) {
            if (!error.meansDamage())
                throw;
            values.clear();
            moveAside();
        }
    } catch (const std::runtime_error& error) {
        mayWrite = false;
        reportFailure(error.what());
    }
}

void SqliteStore::open(const char* options) {
    sqlite3* opened = nullptr;
    const int result =
        sqlite3_open_v2((uriOf(file) + options).c_str(), &opened,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr);
    Owned<sqlite3, sqlite3_close> connection(opened);
    check(result);
    // Waiting again for a file that has already failed us would freeze the game at every setter.
    sqlite3_busy_timeout(opened, failureReported ? 0 : busyWaitMilliseconds);
    database = std::move(connection);
}

void SqliteStore::load() {
    // Even a reader makes a log beside the file, unless it is told that nothing can change there.
    const bool frozen =
        eaccess(file.parent_path().c_str(), W_OK) != 0 && !fs::exists(file.string() + "-wal");
    open(frozen ? "?immutable=1" : "");
    // Closing a damaged file must not write its log into it.
    sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    if (Statement verdict(database.get(), "PRAGMA quick_check");
        !verdict.nextRow() || verdict.text(0) != "ok")
        throw SqliteError(SQLITE_CORRUPT);
    // A kill during the very first flush leaves a sound file without the table.
    if (Statement(database.get(), "SELECT 1 FROM sqlite_master").nextRow()) {
        for (Statement rows(database.get(), "SELECT key, type, value FROM store");
             rows.nextRow();) {
            const int number = rows.integer(2);
            values[rows.text(0)] = rows.text(1) == "bool" ? Value(number != 0) : Value(number);
        }
    }
    database.reset();
}

void SqliteStore::moveAside() {
    database.reset();
    std::string aside = file.string() + ".damaged";
    for (int number = 2; fs::exists(aside); ++number)
        aside = file.string() + ".damaged-" + std::to_string(number);
    for (const char* suffix : {"-wal", "-shm", "-journal", ""}) {
        if (fs::exists(file.string() + suffix))
            fs::rename(file.string() + suffix, aside + suffix);
    }
    report("the save file was damaged and has been moved to " + aside);
}

void SqliteStore::write() {
    if (!database) {
        fs::create_directories(file.parent_path());
        open();
        execute(database.get(),
                "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
                "CREATE TABLE IF NOT EXISTS store"
                "(key TEXT PRIMARY KEY, type TEXT NOT NULL, value INTEGER NOT NULL)");
    }
    execute(database.get(), "BEGIN IMMEDIATE");
    for (const auto& [key, value] : unflushed) {
        Statement row(database.get(), "REPLACE INTO store(key, type, value) VALUES (?, ?, ?)");
        row.bind(1, key.c_str());
        row.bind(2, std::holds_alternative<bool>(value) ? "bool" : "int");
        row.bind(3, std::visit([](int number) { return number; }, value));
        row.nextRow();
    }
    execute(database.get(), "COMMIT");
}

void SqliteStore::flush() {
    if (!mayWrite || unflushed.empty())
        return;
    try {
        write();
        unflushed.clear();
    } catch (const std::runtime_error& error) {
        // Closing rolls back. The values stay unflushed, so the next flush tries them again.
        database.reset();
        reportFailure(error.what());
    }
}

void SqliteStore::reportFailure(const std::string& cause) {
    if (!std::exchange(failureReported, true))
        report("cannot save to " + file.string() + " (" + cause + "); playing on from memory");
}

} // namespace desktop
