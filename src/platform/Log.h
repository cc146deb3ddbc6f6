#pragma once
// Plain diagnostic lines to a log file and to stderr; tests can capture them. The file keeps every
// line; the terminal shows only warnings and errors unless asked for every line.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Log {
public:
    // What the game does: the file, and the terminal only when verbose.
    static void line(std::string_view text);
    // Something failed and the game goes on without it.
    static void warning(std::string_view text);
    // Something failed that the player must know of.
    static void error(std::string_view text);

    // Also write every line to this file (appending); empty path stops file logging.
    static void setFile(const std::string& path);
    // Silence stderr (headless tests keep their output readable).
    static void setEcho(bool toStderr);
    // Every line on stderr, not only warnings and errors.
    static void setVerbose(bool everyLine);
    // The game asks for every line with HF_VERBOSE set (to anything but 0).
    static bool verboseRequested();

    // Lines written while a capture is alive are kept for the test to read.
    class Capture {
    public:
        Capture();
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;
        const std::vector<std::string>& lines() const { return lines_; }
        bool contains(std::string_view fragment) const;
        void clear() { lines_.clear(); }

    private:
        friend class Log;
        std::vector<std::string> lines_;
        Capture* previous_ = nullptr;
    };

private:
    static void write(std::string_view text, bool problem);
};

}  // namespace platform
