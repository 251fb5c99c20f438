// The game on a save folder whose disk is full: the write fails, the run says
// so and exits 1, and the progress saved before is still there, whole.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/Engine/Prefs/PrefsTestSupport.h"

namespace {

namespace fs = std::filesystem;

struct GameRun {
    int exit = -1;
    std::string out, err;
};

// Output goes outside the full disk, so the messages can still be read.
GameRun Commute(const fs::path& saveDir, const fs::path& outDir, const std::string& args) {
    const std::string cmd = std::string(COMMUTE_BINARY_DIR) + "/commute --headless --frames 2 --save-dir " +
                            saveDir.string() + " " + args + " >" + (outDir / "out").string() + " 2>" +
                            (outDir / "err").string();
    const int status = std::system(cmd.c_str());
    // A child ended by a signal gives -1, which no real exit status (0 to 255) can equal, so it
    // fails the checks for 0 and for 1 alike.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, TestSupport::ReadFile(outDir / "out"),
            TestSupport::ReadFile(outDir / "err")};
}

class FullDiskTest : public ::testing::Test {
protected:
    // A skip returns from here with mounted_ still false. TearDown runs all the same and must then
    // leave disk_ alone.
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "the full-disk test mounts a small tmpfs, which needs root";
        fs::create_directories(disk_);
        if (::mount("tmpfs", disk_.c_str(), "tmpfs", 0, "size=256k") != 0)
            GTEST_SKIP() << "cannot mount a tmpfs here (" << std::strerror(errno) << "); the full-disk test is skipped";
        mounted_ = true;
    }
    void TearDown() override {
        // A lazy detach works even while something still holds a file open there. It comes before
        // work_ is destroyed, as disk_ lies inside it.
        if (mounted_) ::umount2(disk_.c_str(), MNT_DETACH);
    }
    // Writes until the disk refuses.
    void FillDisk() {
        std::ofstream filler(disk_ / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        // The flush hands each 4096-byte block to the kernel at once, so a full disk fails the
        // stream in the same turn and ends the loop.
        while (filler.write(block.data(), block.size()) && filler.flush()) {
        }
    }

    TestSupport::TempDir work_;
    // Built from work_, so it must be declared after it.
    fs::path disk_ = work_.path() / "disk";
    bool mounted_ = false;
};

TEST_F(FullDiskTest, AFailedSaveExitsOneAndKeepsTheProgressSavedBefore) {
    const fs::path save = disk_ / "save";
    GameRun first = Commute(save, work_.path(), "--start-level 3");
    ASSERT_EQ(first.exit, 0) << first.err;

    FillDisk();
    GameRun full = Commute(save, work_.path(), "--start-level 5");
    EXPECT_EQ(full.exit, 1) << full.err;
    EXPECT_NE(full.err.find("Could not save progress"), std::string::npos) << full.err;
    EXPECT_NE(full.err.find("saved progress could not be written to " + (save / "prefs.json").string()),
              std::string::npos)
        << full.err;

    // Frees the space again, so the last run is judged by the progress it reads and not by a disk
    // that is still full.
    fs::remove(disk_ / "filler");
    GameRun after = Commute(save, work_.path(), "--dump-state -");
    ASSERT_EQ(after.exit, 0) << after.err;
    EXPECT_EQ(nlohmann::json::parse(after.out).at("levelIndex"), 3);
    EXPECT_EQ(after.err.find("damaged"), std::string::npos) << after.err;
}

}  // namespace
