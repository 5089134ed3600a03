/*
 * Checks that saved values outlive what can happen to their file: damage, kills, a full disk,
 * locks and missing permissions. A test typically saves through one store, harms the file or its
 * surroundings, and opens another store to see what is left. Kills happen in forked processes, so
 * that the store dies without its destructor. Stderr is captured for the whole of each test and
 * compared at the end, so an unexpected complaint fails a test as surely as a wrong value.
 */
#include "desktop/SqliteStore.h"

#include "desktop/FolderLock.h"
#include "support/TempFolder.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

namespace {

using namespace testing;
using namespace std::chrono_literals;
using desktop::SqliteStore;
namespace fs = std::filesystem;

constexpr int recordCount = 400;
// zeroPage and the page sums below count on the database having pages of this size.
constexpr int pageSize = 4096;

/// While it lives no file can grow, beyond the few lines that the captured stderr needs.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit full{1000, before.rlim_max};
        // Writing past the limit raises this signal, which would end the process. Ignored, it
        // leaves the write to fail with an error, as on a full disk. Only the soft limit is
        // lowered, so the destructor may raise it again.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }

private:
    rlimit before{};
};

/// Runs `work` in a process that ends without tidying up, and returns that process's status.
int inOtherProcess(const std::function<void()>& work) {
    const pid_t child = fork();
    if (child == 0) {
        work();
        // _exit runs no destructors of static objects and no exit handlers, which belong to the
        // parent. A status of 0 means that the work came to its end, and a kill gives another
        // value.
        _exit(0);
    }
    int status = -1;
    waitpid(child, &status, 0);
    return status;
}

class SaveFile : public Test {
protected:
    SaveFile() { internal::CaptureStderr(); }
    // The pattern must match all of stderr, so a test that sets none demands silence. The test's
    // own stores are gone by now, and what they said while closing is included.
    ~SaveFile() override { EXPECT_THAT(internal::GetCapturedStderr(), MatchesRegex(complaints)); }

    static std::string contentOf(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // The store is a temporary of the caller's and closes at the end of that statement, so the
    // file can be read or damaged on the next line.
    static void save(SqliteStore&& store, const std::string& key, engine::Store::Value value) {
        store.set(key, value);
        store.flush();
    }

    /// Enough to fill several pages.
    void saveRecords() {
        SqliteStore store(file);
        for (int number = 1; number <= recordCount; ++number)
            store.set("record_" + std::to_string(number), number);
        store.flush();
    }

    static int recordsIn(const SqliteStore& store) {
        int found = 0;
        // Numbers start at 1, so the default of 0 for a missing record is never counted as found.
        for (int number = 1; number <= recordCount; ++number)
            found += store.get("record_" + std::to_string(number), 0) == number;
        return found;
    }

    /// Leaves "latest" committed in the log alone, as a kill does.
    void saveIntoTheLog() {
        inOtherProcess([&] {
            SqliteStore store(file);
            store.set("latest", 5);
            store.flush();
            // Leaving here skips the store's destructor. A normal close would move the log into
            // the main file.
            _exit(0);
        });
    }

    void zeroPage(int number) {
        // Pages count from 1, so page 3 starts at byte 8192. An fstream opened this way does not
        // truncate the file.
        std::fstream(file).seekp((number - 1) * pageSize) << std::string(pageSize, '\0');
    }

    /// Another program's connection, which has run `sql`.
    auto lockWith(const char* sql) {
        sqlite3* other = nullptr;
        sqlite3_open(file.c_str(), &other);
        EXPECT_EQ(sqlite3_exec(other, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        return desktop::Owned<sqlite3, sqlite3_close>(other);
    }

    static constexpr const char* lockAgainstAll =
        "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE";
    static constexpr int indexPage = 3;

    TempFolder folder;
    // The folder's name holds characters with a meaning of their own in an SQLite URI. The fixture
    // does not create this folder, as the store has to.
    fs::path file = folder.path / "odd #1? 100%25" / "save.db";
    /// All that the test may leave on stderr.
    std::string complaints;
};

TEST_F(SaveFile, ValuesComeBackWithTheirTypes) {
    EXPECT_EQ(SqliteStore(file).get("music", 8), 8);
    EXPECT_FALSE(fs::exists(file));
    save(SqliteStore(file), "it's", 3);
    save(SqliteStore(file), "it's", -4);
    save(SqliteStore(file), "sound", false);

    const SqliteStore store(file);
    EXPECT_TRUE(fs::exists(file));
    EXPECT_EQ(store.get("it's", 0), -4);
    EXPECT_FALSE(store.get("sound", true));
    // A saved bool does not answer a request for a number, so the default comes back.
    EXPECT_EQ(store.get("sound", 7), 7);
}

TEST_F(SaveFile, ADamagedFileIsMovedAsideAndNeverOverwritten) {
    save(SqliteStore(file), "key", 1);
    std::string scribbled = contentOf(file);
    // These 200 bytes lie at the start of the second page. The length stays the same and the first
    // page is untouched.
    scribbled.replace(4096, 200, 200, '\xff');

    // The second round finds ".damaged" taken and must choose a new name. The check after the loop
    // shows that the first copy was left alone.
    for (const auto& [damage, aside] : {std::pair<std::string, const char*>{scribbled, ".damaged"},
                                        {std::string(500, 'x'), ".damaged-2"}}) {
        std::ofstream(file, std::ios::binary) << damage;
        save(SqliteStore(file), "fresh", 2);
        EXPECT_EQ(contentOf(file.string() + aside), damage);
        EXPECT_EQ(SqliteStore(file).get("fresh", 0), 2);
    }
    EXPECT_EQ(contentOf(file.string() + ".damaged"), scribbled);
    complaints = "[^\n]*save.db.damaged\n[^\n]*save.db.damaged-2\n";
}

TEST_F(SaveFile, WhatCanBeReadOfADamagedFileIsCarriedOver) {
    saveRecords();
    const std::string sound = contentOf(file);
    // A row stores its key and type one after the other, so "record_3int" finds the row of record
    // 3 and neither that of record 30 nor an entry in the index.
    const auto pageOf = [&](const char* row) { return int(sound.find(row) / pageSize) + 1; };
    const auto rowsOn = [&](int page) {
        // The cell count is at bytes 3 and 4 of a page's header, high byte first. Reading the low
        // byte is enough for fewer than 256 rows, and the unsigned type keeps counts above 127
        // from turning negative.
        return int(std::uint8_t(sound[(page - 1) * pageSize + 4]));
    };
    const int middle = pageOf("record_3int");
    // Sorted as text, record_1 is the first key and record_99 the last. The page to be zeroed must
    // be neither's, so that rows remain on both sides.
    ASSERT_THAT(middle, AllOf(Ne(pageOf("record_1int")), Ne(pageOf("record_99int"))));
    const int last = pageOf("record_99int");
    const auto indexKey = sound.find("record_", (indexPage - 1) * pageSize);

    struct Case {
        const char* name;
        std::function<void()> damage;
        int lost;
    };
    for (const auto& [name, damage, lost] : {
             Case{"the index", [&] { zeroPage(indexPage); }, 0},
             Case{"one key in the index", [&] { std::fstream(file).seekp(indexKey).put('R'); }, 0},
             Case{"a page of rows", [&] { zeroPage(middle); }, rowsOn(middle)},
             Case{"cut short", [&] { fs::resize_file(file, (last - 1) * pageSize); }, rowsOn(last)},
         }) {
        SCOPED_TRACE(name);
        fs::remove_all(file.parent_path());
        saveRecords();
        damage();
        const std::string damaged = contentOf(file);

        EXPECT_EQ(recordsIn(SqliteStore(file)), recordCount - lost);
        // The second store reads what the first one left on disk. Only one complaint is expected
        // for each case, so it must find nothing more to repair.
        EXPECT_EQ(recordsIn(SqliteStore(file)), recordCount - lost);
        EXPECT_TRUE(contentOf(file.string() + ".damaged") == damaged);
        complaints += "[^\n]*is kept[^\n]*save.db.damaged\n";
    }
}

TEST_F(SaveFile, AKillWhileADamagedFileIsReplacedLosesNothing) {
    // Static, because a signal handler cannot be a lambda with captures.
    static int changesLeft;
    int kills = 0;
    // Round 0 dies at the first change, round 1 at the second, and so on. The loop ends when the
    // child finishes before its count runs out and returns 0.
    for (bool killed = true; killed; kills += killed) {
        SCOPED_TRACE(kills);
        fs::remove_all(file.parent_path());
        saveRecords();
        saveIntoTheLog();
        zeroPage(indexPage);
        const std::string damaged = contentOf(file) + contentOf(file.string() + "-wal");

        // Each round dies one change to the folder later than the round before.
        killed = 0 != inOtherProcess([&] {
                     changesLeft = kills;
                     std::signal(SIGIO, [](int) {
                         if (changesLeft-- == 0)
                             raise(SIGKILL);
                     });
                     // The kernel sends SIGIO when something changes in the folder. DN_MULTISHOT
                     // keeps the notices coming after the first, and the descriptor stays open for
                     // as long as they are needed.
                     fcntl(open(file.parent_path().c_str(), O_RDONLY), F_NOTIFY,
                           DN_CREATE | DN_MODIFY | DN_RENAME | DN_DELETE | DN_MULTISHOT);
                     const SqliteStore store(file);
                 });

        const SqliteStore store(file);
        ASSERT_EQ(recordsIn(store), recordCount);
        ASSERT_EQ(store.get("latest", 0), 5);
        const std::string aside = file.string() + ".damaged";
        ASSERT_TRUE(contentOf(aside) + contentOf(aside + "-wal") == damaged);
    }
    // Without a single kill, the rounds would have proved nothing.
    EXPECT_GT(kills, 0);
    complaints = "([^\n]*save.db.damaged\n)+";
}

TEST_F(SaveFile, OnAFullDiskTheRecordsShowAndSavingResumes) {
    const std::function<void()> histories[] = {[] {}, [&] { saveIntoTheLog(); },
                                               [&] { zeroPage(indexPage); }};
    for (const auto& history : histories) {
        fs::remove_all(file.parent_path());
        saveRecords();
        history();
        const bool logged = fs::exists(file.string() + "-wal");

        std::optional<FullDisk> full(std::in_place);
        SqliteStore store(file);
        store.set("while full", 1);
        store.flush();
        full.reset();
        EXPECT_EQ(recordsIn(store), recordCount);
        // Only the second history leaves a log, and its value must show although nothing can be
        // written.
        EXPECT_EQ(store.get("latest", 0), logged ? 5 : 0);

        store.set("with room", 2);
        store.flush();
        const SqliteStore next(file);
        EXPECT_EQ(recordsIn(next), recordCount);
        // The sum 1 + 2 shows that the later flush also wrote the value that had failed before.
        EXPECT_EQ(next.get("while full", 0) + next.get("with room", 0), 3);
    }
    // The damaged file is reported last, after the third failed save: it is moved aside only once
    // there is room.
    complaints = "(budge-up: cannot save to [^\n]*\n){3}[^\n]*save.db.damaged\n";
}

TEST_F(SaveFile, WhatIsUnsavedIsTriedOnceMoreAtExit) {
    {
        SqliteStore store(file);
        // Declared after the store and so destroyed first: there is room again when the store's
        // destructor runs.
        const FullDisk full;
        store.set("clear", true);
        store.flush();
    }
    EXPECT_TRUE(SqliteStore(file).get("clear", false));
    complaints = "budge-up: cannot save to [^\n]*\n";
}

TEST_F(SaveFile, LaunchWaitsOutALock) {
    saveRecords();
    for (const char* lock : {lockAgainstAll, "BEGIN IMMEDIATE"}) {
        // The lock is taken while the capture is initialised, before the thread starts, so the
        // save below is certain to meet it.
        std::jthread holder([other = lockWith(lock)]() mutable {
            std::this_thread::sleep_for(2s);
            other.reset();
        });
        save(SqliteStore(file), lock, 1);
        holder.join();
        EXPECT_EQ(SqliteStore(file).get(lock, 0), 1) << lock;
    }
}

TEST_F(SaveFile, ASaveThatStaysLockedIsLeftAlone) {
    saveRecords();
    const std::string before = contentOf(file);
    auto other = lockWith(lockAgainstAll);
    {
        SqliteStore store(file, 50ms);
        // The lock goes once the store has given up waiting. Even so, the store keeps to memory
        // and leaves the file as it was.
        other.reset();
        store.set("record_1", 99);
        store.flush();
        EXPECT_EQ(store.get("record_1", 0), 99);
    }
    EXPECT_TRUE(contentOf(file) == before);
    complaints = "budge-up: [^\n]*locked[^\n]*from memory\n";
}

TEST_F(SaveFile, AFolderServesOneCopyAtATimeAndAKillFreesIt) {
    using desktop::FolderLock;
    inOtherProcess([&] {
        const FolderLock killed(file.parent_path());
        raise(SIGKILL);
    });
    const FolderLock first(file.parent_path());
    // The lock holds within one process too. It was free for `first` because the kernel drops a
    // dead process's locks.
    EXPECT_THROW(FolderLock{file.parent_path()}, std::runtime_error);
    EXPECT_NO_THROW(FolderLock{folder.path / "another"});
    // No folder can be made below a device file. Being unable to lock must not keep the program
    // from starting.
    EXPECT_NO_THROW(FolderLock{"/dev/null/cannot be made"});
}

TEST_F(SaveFile, WhereNothingCanBeWrittenItSaysSoOnceAndCatchesUpLater) {
    std::ofstream(file.parent_path()) << "in the way";
    SqliteStore store(file);
    for (const char* key : {"first", "second"}) {
        store.set(key, 1);
        store.flush();
        EXPECT_EQ(store.get(key, 0), 1);
    }
    fs::remove(file.parent_path());
    // No value is set again, so this flush must still know what the earlier ones could not write.
    store.flush();
    EXPECT_EQ(SqliteStore(file).get("first", 0), 1);
    complaints = "budge-up: cannot save to [^\n]*\n";
}

TEST_F(SaveFile, ASaveThatCannotBeWrittenIsStillRead) {
    save(SqliteStore(file), "record", 12);
    for (const fs::path& path : {file, file.parent_path(), folder.path})
        fs::permissions(path, fs::perms{0555});
    // Permissions do not bind root.
    constexpr uid_t nobody = 65534;
    const uid_t user = geteuid();
    ASSERT_EQ(seteuid(user == 0 ? nobody : user), 0);

    SqliteStore store(file);
    store.set("other", 1);
    store.flush();
    EXPECT_EQ(store.get("record", 99), 12);

    // The first user must be back before the permissions are restored, as only a file's owner or
    // root may change them.
    ASSERT_EQ(seteuid(user), 0);
    for (const fs::path& path : {file.parent_path(), folder.path})
        fs::permissions(path, fs::perms::owner_all);
    complaints = "budge-up: cannot save to [^\n]*\n";
}

TEST_F(SaveFile, AKillLosesNothingThatWasFlushed) {
    for (int round = 0; round < 30; ++round) {
        // Every third round starts afresh, to be killed while the file is being made.
        if (round % 3 == 0)
            fs::remove_all(file.parent_path());
        // This store closes at the end of the statement, so no open connection is carried across
        // the fork.
        int flushed = SqliteStore(file).get("count", 0);
        int channel[2];
        ASSERT_EQ(pipe(channel), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            SqliteStore store(file);
            do {
                store.set("count", ++flushed);
                // A number is reported only after its flush, so each one the parent reads must be
                // in the file.
                store.flush();
            } while (write(channel[1], &flushed, sizeof flushed) > 0);
            _exit(1);
        }
        // With the parent's writing end closed, the reads below come to an end once the writer is
        // dead.
        close(channel[1]);
        usleep(1000 * round);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        while (read(channel[0], &flushed, sizeof flushed) > 0) {
        }
        close(channel[0]);
        // The writer may die between a flush and its report. If 41 was the last number read, the
        // file may hold 41 or 42, but nothing lower.
        EXPECT_THAT(SqliteStore(file).get("count", 0), AnyOf(flushed, flushed + 1));
    }
}

} // namespace
