/*
 * Tests the quit flag, the rotation of the log file, a short run of the whole game and the timing
 * of frames. Quit flag, data folder and log settings are shared by the process, so the tests that
 * change them put them back for those that follow. Temporary paths carry the process id to keep
 * parallel runs apart.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/App.h"
#include "platform/FrameDriver.h"
#include "platform/HeadlessBackend.h"
#include "platform/Scene.h"
#include "platform/Files.h"
#include "platform/Log.h"

using namespace platform;
namespace fs = std::filesystem;

// quit() only raises a flag, which stays up until clearQuit(), so a test that quits must clear it
// again.
TEST(App, QuitIsARequestTheLoopReads) {
    App::clearQuit();
    EXPECT_FALSE(App::quitRequested());
    App::quit();
    EXPECT_TRUE(App::quitRequested());
    App::clearQuit();
    EXPECT_FALSE(App::quitRequested());
    EXPECT_TRUE(App::isDesktop());
}

TEST(App, LogFileStartsFreshEachRunAndKeepsThePreviousOne) {
    fs::path dir = fs::temp_directory_path() / ("hf_app_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    Files::setDataFolder((dir / "data").string());
    Log::setEcho(false);
    // The log goes into the data folder, so that must be set before this call.
    ASSERT_TRUE(App::startLogFile());
    Log::line("first run");
    ASSERT_TRUE(App::startLogFile());
    Log::line("second run");
    Log::setFile("");
    Log::setEcho(true);
    // Comparing the whole text also shows that a normal start writes no line of its own.
    EXPECT_EQ(Files::readText((dir / "data/HexFrontier.log").string()), "second run\n");
    EXPECT_EQ(Files::readText((dir / "data/HexFrontier-prev.log").string()), "first run\n");
    // A folder where the previous log should go: the new run still starts a fresh file, and says so.
    fs::remove(dir / "data/HexFrontier-prev.log");
    // The folder is given a child because an empty one could simply be removed or replaced.
    fs::create_directories(dir / "data/HexFrontier-prev.log/in-the-way");
    ASSERT_TRUE(App::startLogFile());
    Log::line("third run");
    Log::setFile("");
    // An unreadable file becomes empty text, which passes the first check below but fails the
    // other two.
    const std::string third = Files::readText((dir / "data/HexFrontier.log").string()).value_or("");
    EXPECT_EQ(third.find("second run"), std::string::npos);
    EXPECT_NE(third.find("could not keep the previous log"), std::string::npos);
    EXPECT_NE(third.find("third run"), std::string::npos);
    // A data folder that cannot be made (below a file) is reported.
    Files::setDataFolder((dir / "data/HexFrontier.log/inner").string());
    {
        // Captured because there is no log file to read the message from when the start fails.
        Log::Capture capture;
        Log::setEcho(false);
        EXPECT_FALSE(App::startLogFile());
        Log::setEcho(true);
        EXPECT_TRUE(capture.contains("data folder"));
    }
    Files::setDataFolder("");
    fs::remove_all(dir);
}

TEST(App, TheGameLogsToItsDataFolder) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    fs::path dir = fs::temp_directory_path() / ("hf_run_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    Files::setDataFolder((dir / "data").string());
    Log::setEcho(false);
    App::clearQuit();
    // Quitting while the scene is built lets the loop end by itself. Nothing here calls
    // startLogFile, so the line reaches the file only if runGame opened it before this callback.
    runGame([](Scene&, FrameDriver&) {
        Log::line("scene built");
        App::quit();
    });
    Log::setFile("");
    Log::setEcho(true);
    App::clearQuit();
    EXPECT_NE(Files::readText((dir / "data/HexFrontier.log").string()).value_or("").find("scene built"), std::string::npos);
    Files::setDataFolder("");
    fs::remove_all(dir);
}

namespace {
// Reads a file in the frames it is told to.
struct Reader : Behaviour {
    std::string path;
    bool now = false;
    // The flag drops after one update, so a request touches the disk in a single frame. The text
    // read is not needed.
    void Update(float) override {
        if (now) Files::readText(path);
        now = false;
    }
};
}  // namespace

TEST(App, FrameTimingTimesEachFrameAndTellsThoseThatTouchedTheDisk) {
    HeadlessBackend backend(64, 64);
    Scene scene;
    FrameDriver driver(backend, scene);
    auto& reader = scene.create("reader").add<Reader>();
    reader.path = (fs::temp_directory_path() / ("hf_timing_" + std::to_string(::getpid()))).string();
    // Written before timing starts, so that this disk access is not counted in a timed frame.
    ASSERT_TRUE(Files::writeFile(reader.path, std::string_view("x")));
    driver.runFrame();
    EXPECT_TRUE(driver.frameTimes().empty());  // off until asked for
    driver.setTiming(true);
    // The quiet frame after the reading one shows that the disk mark does not carry over.
    for (bool read : {false, true, false}) {
        reader.now = read;
        driver.runFrame();
    }
    // Three, not four: the frame run before setTiming(true) is not recorded.
    ASSERT_EQ(driver.frameTimes().size(), 3u);
    EXPECT_FALSE(driver.frameTimes()[0].disk);
    EXPECT_TRUE(driver.frameTimes()[1].disk);
    EXPECT_FALSE(driver.frameTimes()[2].disk);
    for (const auto& f : driver.frameTimes()) EXPECT_GT(f.ms, 0.0);
    fs::remove(reader.path);
    scene.clear();
}
