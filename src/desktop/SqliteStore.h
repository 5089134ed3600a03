#pragma once

#include "desktop/Owned.h"
#include "engine/platform/Store.h"

#include <sqlite3.h>

#include <filesystem>

namespace desktop {

/// The save file. It is read once; each flush is one durable transaction. Nothing that goes wrong
/// with it stops the game: a damaged file is moved aside, and where nothing can be written the game
/// goes on from memory. Either is reported once.
class SqliteStore final : public engine::Store {
public:
    /// The file and its folder are made by the first flush.
    explicit SqliteStore(std::filesystem::path saveFile);

    void flush() override;

private:
    void load();
    void moveAside();
    void open(const char* options = "");
    void write();
    void reportFailure(const std::string& cause);

    std::filesystem::path file;
    Owned<sqlite3, sqlite3_close> database;
    /// A file that we could not read may hold better records than ours, so it is left alone.
    bool mayWrite = true;
    bool failureReported = false;
};

} // namespace desktop
