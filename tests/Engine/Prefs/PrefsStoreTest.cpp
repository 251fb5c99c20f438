/*
 * Tests the saved-progress store on real files in temporary directories. Most tests follow one
 * pattern: put a file in place or save through a store, close it, open the directory again and
 * compare values, backups and what was printed to stderr. A directory belongs to one open store at
 * a time, so a store is closed before the next open. The last two tests fork children, to hold the
 * directory from another process and to be killed while saving.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "Engine/Prefs/PrefsStore.h"
#include "tests/Engine/Prefs/PrefsTestSupport.h"

using Engine::PrefsStore;
using TestSupport::ReadFile;
using TestSupport::TempDir;
using TestSupport::WriteFile;

namespace {

// Reports a failed open with its reason but still returns the null store, since ASSERT macros work
// only in functions returning void.
std::unique_ptr<PrefsStore> OpenOrFail(const std::filesystem::path& dir) {
    std::string error;
    auto store = PrefsStore::Open(dir, error);
    EXPECT_TRUE(store) << error;
    return store;
}

// Finds backups by the start of their names; the directory gives them in no fixed order.
std::vector<std::filesystem::path> Backups(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> out;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().filename().string().starts_with("prefs.json.damaged-")) out.push_back(e.path());
    return out;
}

}  // namespace

TEST(PrefsStoreTest, ValuesWrittenByOneOpenAreReadByTheNext) {
    TempDir dir;
    {
        // The inner block closes this store before the directory is opened again.
        auto store = OpenOrFail(dir.path());
        store->SetInt("Coins", 250);
        store->SetInt("Level", 7);
        store->SetInt("Gone", 1);
        store->DeleteKey("Gone");
        // The smallest 32-bit value, written as a subtraction because 2147483648 alone does not
        // fit an int.
        store->SetInt("Negative", -2147483647 - 1);
    }
    auto again = OpenOrFail(dir.path());
    EXPECT_EQ(again->GetInt("Coins", 0), 250);
    EXPECT_EQ(again->GetInt("Level", 0), 7);
    EXPECT_FALSE(again->HasKey("Gone"));
    EXPECT_EQ(again->GetInt("Negative", 0), -2147483647 - 1);
    // Saving goes through a temporary file, and none may be left over after a normal close.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / PrefsStore::kTempName));
    EXPECT_TRUE(Backups(dir.path()).empty());
}

TEST(PrefsStoreTest, DeleteAllEmptiesTheFileToo) {
    TempDir dir;
    {
        auto store = OpenOrFail(dir.path());
        store->SetInt("Coins", 5);
        store->DeleteAll();
        EXPECT_FALSE(store->HasKey("Coins"));
    }
    // A fresh open reads the file, so this shows that the deletion was saved and not just made in
    // memory.
    EXPECT_FALSE(OpenOrFail(dir.path())->HasKey("Coins"));
}

// Files that are not a store this game wrote: each is moved aside untouched,
// one line says so, and the store starts empty and saves normally again.
TEST(PrefsStoreTest, DamagedFilesAreKeptAsBackupAndDefaultsApply) {
    struct Case {
        const char* what;
        std::string text;
        const char* reason;
    };
    // The garbage text is given its length, because its zero bytes would otherwise end it early.
    // Valid JSON is refused too when the format name, the version or the values object is missing
    // or different.
    const std::vector<Case> cases = {
        {"empty", "", "the file is empty"},
        {"garbage", std::string("\x7f\x45\x4c\x46\x02\x01\x00\x00\xff\xfe", 10), "expected valid JSON"},
        {"cut short", R"({"format": "commute-prefs", "version": 1, "values": {"Coins": 4)", "expected valid JSON"},
        {"foreign JSON", R"({"Coins": 4})", "not a saved-progress file"},
        {"array", "[1, 2, 3]", "expected a JSON object"},
        {"newer version", R"({"format": "commute-prefs", "version": 2, "values": {}})", "expected \"version\": 1"},
        {"no values", R"({"format": "commute-prefs", "version": 1})", "expected \"values\" to be an object"},
        {"nesting without end", std::string(100000, '[') + std::string(100000, ']'), "nesting deeper than 64"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const auto file = dir.path() / PrefsStore::kFileName;
        WriteFile(file, c.text);

        // Only one capture can run at a time, so it is ended right after the open and before any
        // check can leave the test.
        testing::internal::CaptureStderr();
        auto store = OpenOrFail(dir.path());
        const std::string err = testing::internal::GetCapturedStderr();

        ASSERT_TRUE(store);
        EXPECT_FALSE(store->HasKey("Coins"));
        auto backups = Backups(dir.path());
        ASSERT_EQ(backups.size(), 1u);
        EXPECT_EQ(store->backup(), backups[0]);
        // Byte for byte the damaged text, so nothing is lost by starting empty.
        EXPECT_EQ(ReadFile(backups[0]), c.text);
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find(file.string()), std::string::npos) << err;
        EXPECT_NE(err.find(backups[0].string()), std::string::npos) << err;
        EXPECT_NE(err.find(c.reason), std::string::npos) << err;

        store->SetInt("Coins", 9);
        // Closes the store so that the next open reads what was saved.
        store.reset();
        EXPECT_EQ(OpenOrFail(dir.path())->GetInt("Coins", 0), 9);
    }
}

// A file that reads but holds values the game cannot use loses only those: the
// other keys stay, a copy of the file is kept, one line names the bad keys,
// and the next start finds the repaired file and says nothing.
TEST(PrefsStoreTest, BadValuesAreDroppedOneByOneAndTheGoodOnesKept) {
    // Only the keys listed here are checked against limits.
    const PrefsStore::Range ranges[] = {{"Level", 0, 99999}, {"Coins", 0, 999999999}};
    struct Case {
        const char* what;
        // Put into the file without added quotes, so a case can hold any kind of JSON value.
        const char* coins;  // the saved text of the bad value
        const char* reason;
    };
    // A number written with an exponent is refused even when it is whole, since it is read as a
    // floating-point value. 4294967296 is 2 to the power 32: cut down to 32 bits it would become 0
    // and pass the range check, so the size must be checked first. 2147483647 fits 32 bits and
    // fails on the range alone.
    const Case cases[] = {
        {"fraction", "12.5", "values.Coins: expected a 32-bit integer, got 12.5"},
        {"exponent", "1e3", "values.Coins: expected a 32-bit integer, got 1000.0"},
        {"text", R"("abc")", R"(values.Coins: expected a 32-bit integer, got "abc")"},
        {"null", "null", "values.Coins: expected a 32-bit integer, got null"},
        {"beyond a double", "1e999", R"(values.Coins: expected a 32-bit integer, got "1e999")"},
        {"beyond 32 bits", "4294967296", "values.Coins: expected a 32-bit integer, got 4294967296"},
        {"negative", "-1", "values.Coins: expected 0 to 999999999, got -1"},
        {"above the maximum", "2147483647", "values.Coins: expected 0 to 999999999, got 2147483647"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const auto file = dir.path() / PrefsStore::kFileName;
        const std::string text = std::string(R"({"format": "commute-prefs", "version": 1, "values": {"Coins": )") +
                                 c.coins + R"(, "Level": 7, "Other": -5}})";
        WriteFile(file, text);

        testing::internal::CaptureStderr();
        std::string error;
        auto store = PrefsStore::Open(dir.path(), error, ranges);
        const std::string err = testing::internal::GetCapturedStderr();
        ASSERT_TRUE(store) << error;
        // The bad key is gone altogether, not set to a default or to the nearest allowed value.
        EXPECT_FALSE(store->HasKey("Coins"));
        EXPECT_EQ(store->GetInt("Level", 0), 7);
        EXPECT_EQ(store->GetInt("Other", 0), -5);  // no range given: any 32-bit value is kept
        auto backups = Backups(dir.path());
        ASSERT_EQ(backups.size(), 1u);
        // The backup is the whole original text, with the bad value still in it.
        EXPECT_EQ(ReadFile(backups[0]), text);
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find(file.string()), std::string::npos) << err;
        EXPECT_NE(err.find(backups[0].string()), std::string::npos) << err;
        EXPECT_NE(err.find(c.reason), std::string::npos) << err;
        store.reset();

        // Nothing was set in between, so silence here means that the repaired file was written
        // without any further save by the game.
        testing::internal::CaptureStderr();
        auto again = PrefsStore::Open(dir.path(), error, ranges);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        ASSERT_TRUE(again) << error;
        EXPECT_EQ(again->GetInt("Level", 0), 7);
        EXPECT_EQ(Backups(dir.path()).size(), 1u);
    }
}

// A file cut at any byte must give either every value or none of them.
TEST(PrefsStoreTest, AFileCutAnywhereNeverYieldsPartOfTheValues) {
    // No value is 0, so a lost one cannot be mistaken for the default that GetInt is given below.
    std::map<std::string, int32_t, std::less<>> values = {{"Booster1Uses", 3}, {"Coins", 1200}, {"Level", 41}};
    const std::string full = PrefsStore::Serialize(values);
    // Runs from an empty file to one that lacks just its last byte.
    for (size_t cut = 0; cut < full.size(); ++cut) {
        SCOPED_TRACE(cut);
        TempDir dir;
        WriteFile(dir.path() / PrefsStore::kFileName, full.substr(0, cut));
        testing::internal::CaptureStderr();
        auto store = OpenOrFail(dir.path());
        testing::internal::GetCapturedStderr();
        // Either outcome is allowed for a given cut. Level decides which one it was, and the other
        // two values and the backup must agree with it: a backup exists exactly when the values
        // are gone.
        const bool whole = store->GetInt("Level", 0) == 41;
        EXPECT_EQ(store->GetInt("Coins", 0), whole ? 1200 : 0);
        EXPECT_EQ(store->GetInt("Booster1Uses", 0), whole ? 3 : 0);
        EXPECT_EQ(Backups(dir.path()).empty(), whole);
    }
}

TEST(PrefsStoreTest, ATemporaryFileLeftByACrashIsIgnored) {
    TempDir dir;
    // The unnamed store is closed at the end of this statement, before the next open.
    OpenOrFail(dir.path())->SetInt("Coins", 10);
    WriteFile(dir.path() / PrefsStore::kTempName, R"({"format": "commute-prefs", "vers)");
    auto store = OpenOrFail(dir.path());
    EXPECT_EQ(store->GetInt("Coins", 0), 10);
    EXPECT_TRUE(Backups(dir.path()).empty());
    // The stale file has been cleared away, not just passed over.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / PrefsStore::kTempName));
}

TEST(PrefsStoreTest, ASecondProcessOnTheSameDirectoryIsRefused) {
    TempDir dir;
    // The child writes to ready once it has tried to open the store; the parent writes to release
    // when the child may end.
    int ready[2], release[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(release), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // If a failed check ends the test early, the child would wait on its pipe for good; this
        // kills it when the parent dies.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        std::string error;
        auto store = PrefsStore::Open(dir.path(), error);
        char c = store ? 'y' : 'n';
        // Saved before the parent is told to go on, so the value is written while the lock is
        // held.
        if (store) store->SetInt("Coins", 77);
        (void)!write(ready[1], &c, 1);
        (void)!read(release[0], &c, 1);
        // Ends without running destructors or the test framework's cleanup in the child. The 77 is
        // still found later, so SetInt must have written it by itself.
        _exit(0);
    }
    char c = 0;
    // Blocks until the child holds the directory; without this the parent could get there first.
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    ASSERT_EQ(c, 'y');

    std::string error;
    auto second = PrefsStore::Open(dir.path(), error);
    EXPECT_FALSE(second);
    EXPECT_NE(error.find(dir.path().string()), std::string::npos) << error;
    EXPECT_NE(error.find("in use by another running game (process " + std::to_string(child) + ")"),
              std::string::npos)
        << error;

    (void)!write(release[1], &c, 1);
    int status = 0;
    // The child must be gone before the next open, or the directory would still be in use.
    waitpid(child, &status, 0);
    auto after = OpenOrFail(dir.path());
    EXPECT_EQ(after->GetInt("Coins", 0), 77);
    for (int fd : {ready[0], ready[1], release[0], release[1]}) close(fd);
}

// The game killed at a random moment while it saves over and over: the next
// start always finds a whole file, with values no older than the last one the
// killed game had finished writing, and the pair written together never torn.
TEST(PrefsStoreKillTest, KilledInTheMiddleOfSavesTheFileAlwaysLoads) {
    TempDir dir;
    // The fixed seed repeats the same delays on each run, though where a kill lands still depends
    // on scheduling.
    std::mt19937 rng(12345);
    // Below the 0 that the first round may find if its child was killed before any step was saved.
    int lastSeen = -1;
    // All rounds share one directory, so each child carries on from the counter its killed
    // predecessor left.
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            std::string error;
            auto store = PrefsStore::Open(dir.path(), error);
            if (!store) _exit(3);
            int n = store->GetInt("Counter", 0);
            store->SetInt("Mirror", n);  // a killed predecessor may have saved only the first of the pair
            (void)!write(ready[1], "x", 1);
            // Meant to outlast the longest delay of 3 ms, so that the kill lands among the saves;
            // a child that finishes first fails the check on its status.
            for (int i = 0; i < 100000; ++i) {
                ++n;
                store->SetInt("Counter", n);
                store->SetInt("Mirror", n);
            }
            _exit(0);
        }
        // With the parent's own writing end closed, the read below returns 0 if the child exits
        // early, instead of blocking for ever.
        close(ready[1]);
        char c;
        ASSERT_EQ(read(ready[0], &c, 1), 1);
        close(ready[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(rng)));
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the killed child is really gone, so that its hold on the directory has ended
        // before the open below.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child ended on its own, status " << status;

        testing::internal::CaptureStderr();
        std::string error;
        auto store = PrefsStore::Open(dir.path(), error);
        std::string err = testing::internal::GetCapturedStderr();
        ASSERT_TRUE(store) << error;
        // No message and no backup: the file was whole as found, not repaired or replaced by an
        // empty store.
        ASSERT_TRUE(err.empty()) << err;
        ASSERT_TRUE(store->backup().empty());
        const int counter = store->GetInt("Counter", 0);
        const int mirror = store->GetInt("Mirror", 0);
        ASSERT_GE(counter, lastSeen);
        // Counter is saved before Mirror, so a kill between the two leaves 8 and 7, for example.
        // Any other gap would mean a lost or mixed save.
        ASSERT_TRUE(mirror == counter || mirror == counter - 1) << counter << " " << mirror;
        lastSeen = counter;
    }
    // Guards against an empty success in which no child lived long enough to save a single step.
    EXPECT_GT(lastSeen, 0);
}
