/*
 * Exercises the file helpers against real folders under the system's temp directory: where the
 * data folder lies, plain reads and writes, and the replacement of a whole file. Each test gets
 * its own folder from the fixture and builds its paths with at(), so nothing is written beside the
 * user's real data. Environment variables are swapped only inside a scope, because they belong to
 * the whole process. Failures are provoked in two ways, by paths that cannot work and by a failure
 * injected at a chosen step of the replace.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/Files.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// A fresh folder per test, removed afterwards.
class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps parallel test runs apart, and the test name keeps tests of one run
        // apart.
        dir = fs::temp_directory_path() / ("hf_files_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A crashed run may have left a folder under a reused process id, and its files would
        // break checks such as EXPECT_FALSE(exists).
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string at(const std::string& name) const { return (dir / name).string(); }
    fs::path dir;
};

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied into a string before setenv runs, since the pointer from getenv
        // may stop being valid once the variable changes.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) ::setenv(name, value, 1); else ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_) ::setenv(name_, old_->c_str(), 1); else ::unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive this object; the callers pass literals.
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace

TEST_F(FilesTest, DataFolderFollowsXdgBaseDirectories) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // An unset, an empty and a relative XDG_DATA_HOME all fall back to HOME; only the absolute
    // path is used.
    for (Case c : {Case{"/xdg/data", "/home/p", "/xdg/data/HexFrontier"},
                   Case{nullptr, "/home/p", "/home/p/.local/share/HexFrontier"},
                   Case{"relative/ignored", "/home/p", "/home/p/.local/share/HexFrontier"},
                   Case{"", "/home/p", "/home/p/.local/share/HexFrontier"}}) {
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(Files::dataFolder(), c.expected) << (c.xdg ? c.xdg : "(unset)");
    }
    // Both ScopedEnv objects are gone here, so the real environment is back and the explicit
    // folder must win over it.
    Files::setDataFolder(at("data"));
    EXPECT_EQ(Files::dataFolder(), at("data"));
    Files::setDataFolder("");
    EXPECT_TRUE(Files::isDesktop());
}

TEST_F(FilesTest, CreatesFoldersAndReadsBackWhatItWrote) {
    std::string sub = at("a/b/c");
    EXPECT_FALSE(Files::exists(sub));
    EXPECT_TRUE(Files::createDirectory(sub));
    EXPECT_TRUE(Files::createDirectory(sub));  // already there is fine
    EXPECT_TRUE(Files::isDirectory(sub));
    // The zero in the middle would cut the data short if it were handled as a C string.
    std::vector<std::uint8_t> bytes{0, 1, 2, 255, 0, 10};
    ASSERT_TRUE(Files::writeFile(sub + "/x.bin", bytes));
    EXPECT_EQ(Files::readFile(sub + "/x.bin"), bytes);
    // The carriage return shows up a text mode that translates line ends.
    ASSERT_TRUE(Files::writeFile(sub + "/t.txt", std::string_view("line\r\n")));
    EXPECT_EQ(Files::readText(sub + "/t.txt"), "line\r\n");
    EXPECT_EQ(Files::readFile(at("missing")), std::nullopt);
    EXPECT_EQ(Files::readText(sub), std::nullopt);  // a folder is no file
    // writeFile does not make missing parent folders; that is left to createDirectory.
    EXPECT_FALSE(Files::writeFile(at("no/such/folder/f"), std::string_view("x")));
    // Below a file, or on a file: refused with the system's reason.
    for (const std::string& path : {sub + "/x.bin/inner", sub + "/x.bin"}) {
        const FileResult made = Files::createDirectory(path);
        EXPECT_FALSE(made) << path;
        // rfind with start 0 matches only at the beginning, so this is a prefix check.
        EXPECT_EQ(made.error.rfind("cannot make the folder " + path + ": ", 0), 0u) << made.error;
        // The rest of the message comes from the system, so only a word common to both cases is
        // checked.
        EXPECT_NE(made.error.find("directory"), std::string::npos) << made.error;
    }
}

TEST_F(FilesTest, AtomicReplaceSwapsTheWholeFile) {
    std::string target = at("Settings.cfg");
    ASSERT_TRUE(Files::atomicReplace(target, std::string_view("first")));
    // The second text is shorter on purpose: writing "sec" over "first" without cutting the file
    // would leave "secst".
    ASSERT_TRUE(Files::atomicReplace(target, std::vector<std::uint8_t>{'s', 'e', 'c'}));
    EXPECT_EQ(Files::readText(target), "sec");
    EXPECT_FALSE(Files::exists(target + ".tmp"));
}

TEST_F(FilesTest, FailedAtomicReplaceLeavesTheOldFile) {
    std::string target = at("ZKSave1.sav");
    const std::string old(4096, 'o');
    ASSERT_TRUE(Files::writeFile(target, std::string_view(old)));
    const std::string fresh(8192, 'n');
    for (Files::Step step : {Files::Step::Open, Files::Step::Write, Files::Step::Sync, Files::Step::Rename}) {
        // The injected failure lasts for one turn of the loop, so each step fails alone and the
        // replace after the loop meets none.
        Files::ScopedFailure failure(step);
        FileResult r = Files::atomicReplace(target, std::string_view(fresh));
        EXPECT_FALSE(r.ok()) << static_cast<int>(step);
        EXPECT_FALSE(r.error.empty());
        EXPECT_EQ(Files::readText(target), old) << static_cast<int>(step);
        // A failed replace must also clear away its temporary file, whichever step it reached.
        EXPECT_FALSE(Files::exists(target + ".tmp")) << static_cast<int>(step);
    }
    // A real failure: the folder of the target does not exist.
    EXPECT_FALSE(Files::atomicReplace(at("gone/ZKSave2.sav"), std::string_view(fresh)));
    // And once the failure is gone, the replace works.
    EXPECT_TRUE(Files::atomicReplace(target, std::string_view(fresh)));
    EXPECT_EQ(Files::readText(target), fresh);
}
