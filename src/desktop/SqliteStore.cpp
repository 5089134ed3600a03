#include "desktop/SqliteStore.h"

#include "desktop/Report.h"

#include <utility>

namespace desktop {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

constexpr auto flushLockWait = 1000ms;
/// Of the file that is to take a damaged one's place. It gets this name once it is complete.
constexpr const char* successorSuffix = ".new";

fs::path beside(fs::path file, const std::string& suffix) {
    return file += suffix;
}

/// Does as much of `reading` as damage allows.
bool isUndamaged(const std::function<void()>& reading) {
    try {
        reading();
        return true;
    } catch (const SqliteError& error) {
        if (!error.meansDamage())
            throw;
        return false;
    }
}

/// An ordinary reader makes files beside the save, which a full or read-only folder refuses.
Database openWithoutMakingFiles(const fs::path& file) {
    Database source(file, fs::exists(beside(file, "-wal")) ? "?vfs=unix-none" : "?immutable=1");
    // This keeps the log's index in memory, not in a file.
    source.execute("PRAGMA locking_mode = EXCLUSIVE");
    return source;
}

} // namespace

SqliteStore::SqliteStore(fs::path saveFile, std::chrono::milliseconds lockWait)
    : file(std::move(saveFile)) {
    try {
        if (fs::exists(beside(file, successorSuffix)))
            installSuccessor();
        if (fs::exists(file))
            load(lockWait);
    } catch (const std::runtime_error& error) {
        mayWrite = false;
        reportFailure(error.what());
    }
    flush();
}

SqliteStore::~SqliteStore() {
    flush();
}

void SqliteStore::load(std::chrono::milliseconds lockWait) {
    try {
        read(Database(file), lockWait);
    } catch (const SqliteError& error) {
        // The other way of reading ignores locks, so it could see half of somebody's write.
        if (error.code == SQLITE_BUSY)
            throw;
        read(openWithoutMakingFiles(file), 0ms);
    }
}

void SqliteStore::read(Database source, std::chrono::milliseconds lockWait) {
    // If the file is damaged, it is to be moved aside as we found it.
    source.keepLogOnClose();
    // A file that was cut short still yields the pages that it has.
    source.execute("PRAGMA writable_schema = ON");
    source.waitOutOthers(lockWait);

    damaged = !isUndamaged([&] {
        // A kill during the very first flush leaves a sound file without the table.
        if (Statement(source, "SELECT 1 FROM sqlite_master").nextRow())
            readRows(source, "rowid");
        if (Statement verdict(source, "PRAGMA integrity_check");
            !verdict.nextRow() || verdict.text(0) != "ok")
            throw SqliteError(SQLITE_CORRUPT);
    });
    // The rows behind the damage are reached from the other end.
    if (damaged)
        isUndamaged([&] { readRows(source, "rowid DESC"); });
}

void SqliteStore::readRows(Database& source, const std::string& order) {
    Statement rows(source, "SELECT key, type, value FROM store WHERE typeof(value) = 'integer' "
                           "ORDER BY " +
                               order);
    while (rows.nextRow()) {
        const int number = rows.integer(2);
        values[rows.text(0)] = rows.text(1) == "bool" ? Value(number != 0) : Value(number);
    }
}

void SqliteStore::write(Database& target, const Values& rows) {
    target.execute("PRAGMA synchronous = FULL; BEGIN IMMEDIATE; CREATE TABLE IF NOT EXISTS store"
                   "(key TEXT PRIMARY KEY, type TEXT NOT NULL, value INTEGER NOT NULL)");
    for (const auto& [key, value] : rows) {
        Statement row(target, "REPLACE INTO store(key, type, value) VALUES (?, ?, ?)");
        row.bind(1, key.c_str());
        row.bind(2, std::holds_alternative<bool>(value) ? "bool" : "int");
        row.bind(3, std::visit([](int number) { return number; }, value));
        row.nextRow();
    }
    target.execute("COMMIT");
}

void SqliteStore::writeSuccessor() {
    const fs::path draft = beside(file, ".tmp");
    fs::remove(draft);
    Database target(draft);
    write(target, values);
    fs::rename(draft, beside(file, successorSuffix));
}

// Wherever a kill cuts this short, the next launch runs it again.
void SqliteStore::installSuccessor() {
    fs::path aside = beside(file, ".damaged");
    for (int number = 2; fs::exists(aside); ++number)
        aside = beside(file, ".damaged-" + std::to_string(number));
    for (const char* suffix : {"-wal", "-shm", "-journal", ""}) {
        if (fs::exists(beside(file, suffix)))
            fs::rename(beside(file, suffix), beside(aside, suffix));
    }
    fs::rename(beside(file, successorSuffix), file);
    if (fs::exists(aside))
        report("the save file was damaged; all that could be read is kept, and the file has been "
               "moved to " +
               aside.string());
}

void SqliteStore::flush() {
    if (!mayWrite)
        return;
    try {
        if (damaged) {
            writeSuccessor();
            installSuccessor();
            damaged = false;
        }
        if (unflushed.empty())
            return;
        if (!database) {
            fs::create_directories(file.parent_path());
            database.emplace(file);
            // Waiting again for a file that has failed us would freeze the game at every setter.
            database->waitForLocks(failureReported ? 0ms : flushLockWait);
            database->execute("PRAGMA journal_mode = WAL");
        }
        write(*database, unflushed);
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
