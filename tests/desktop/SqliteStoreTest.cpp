#include "desktop/SqliteStore.h"

#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

namespace {

using namespace testing;
using desktop::SqliteStore;
namespace fs = std::filesystem;

class SaveFile : public Test {
protected:
    SaveFile() { internal::CaptureStderr(); }
    ~SaveFile() override { EXPECT_THAT(internal::GetCapturedStderr(), MatchesRegex(complaints)); }

    static std::string contentOf(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    static void save(SqliteStore&& store, const std::string& key, engine::Store::Value value) {
        store.set(key, value);
        store.flush();
    }

    TempFolder folder;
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
    EXPECT_EQ(store.get("sound", 7), 7);
}

TEST_F(SaveFile, ADamagedFileIsMovedAsideAndNeverOverwritten) {
    save(SqliteStore(file), "key", 1);
    std::string scribbled = contentOf(file);
    scribbled.replace(4096, 200, 200, '\xff');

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

TEST_F(SaveFile, WhereNothingCanBeWrittenItSaysSoOnceAndCatchesUpLater) {
    std::ofstream(file.parent_path()) << "in the way";
    SqliteStore store(file);
    for (const char* key : {"first", "second"}) {
        store.set(key, 1);
        store.flush();
        EXPECT_EQ(store.get(key, 0), 1);
    }
    fs::remove(file.parent_path());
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
        int flushed = SqliteStore(file).get("count", 0);
        int channel[2];
        ASSERT_EQ(pipe(channel), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            SqliteStore store(file);
            do {
                store.set("count", ++flushed);
                store.flush();
            } while (write(channel[1], &flushed, sizeof flushed) > 0);
            _exit(1);
        }
        close(channel[1]);
        usleep(1000 * round);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        while (read(channel[0], &flushed, sizeof flushed) > 0) {
        }
        close(channel[0]);
        EXPECT_THAT(SqliteStore(file).get("count", 0), AnyOf(flushed, flushed + 1));
    }
}

} // namespace
