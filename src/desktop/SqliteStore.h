#pragma once

#include "desktop/Database.h"
#include "engine/platform/Store.h"

#include <optional>

namespace desktop {

/// The save file. It is read once; each flush is one durable transaction. Nothing that goes wrong
/// with it stops the game: a damaged file gives way to a new one with all that could be read, and
/// while nothing can be written the game goes on from memory. Either is reported once.
class SqliteStore final : public engine::Store {
public:
    /// The file and its folder are made by the first flush.
    explicit SqliteStore(std::filesystem::path saveFile,
                         std::chrono::milliseconds lockWait = std::chrono::seconds(10));
    /// Tries once more to write what is unsaved.
    ~SqliteStore() override;

    void flush() override;

private:
    void load(std::chrono::milliseconds lockWait);
    void read(Database source, std::chrono::milliseconds lockWait);
    void readRows(Database& source, const std::string& order);
    static void write(Database& target, const Values& rows);
    void writeSuccessor();
    void installSuccessor();
    void reportFailure(const std::string& cause);

    std::filesystem::path file;
    std::optional<Database> database;
    bool damaged = false;
    /// A file that we could not read may hold better records than ours, so it is left alone.
    bool mayWrite = true;
    bool failureReported = false;
};

} // namespace desktop
