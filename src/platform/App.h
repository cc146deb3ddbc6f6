#pragma once
// Application services: the quit request, the platform query, the target frame rate.
namespace platform {

class App {
public:
    // Asks the running loop to stop after this frame; the backend reads the request.
    static void quit() { quitRequested_ = true; }
    static bool quitRequested() { return quitRequested_; }
    static void clearQuit() { quitRequested_ = false; }

    static bool isDesktop() { return desktop_; }
    // Tests reach the paths of the other devices; the game never changes it.
    static void setDesktopForTests(bool desktop) { desktop_ = desktop; }

    // Frames per second the loop aims at; 0 or less: as fast as it can.
    static void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    static int targetFrameRate() { return targetFrameRate_; }

    // Opens a fresh log file in the data folder ("HexFrontier.log", the previous run's kept as
    // "HexFrontier-prev.log"); false (with a log line) when the folder cannot be made.
    static bool startLogFile();

private:
    static inline bool quitRequested_ = false;
    static inline bool desktop_ = true;
    static inline int targetFrameRate_ = 60;
};

}  // namespace platform
