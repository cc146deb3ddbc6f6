#pragma once
// Plain diagnostic lines to stderr and to a log file; tests can capture them.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Log {
public:
    static void line(std::string_view text);

    // Also write every line to this file (appending); empty path stops file logging.
    static void setFile(const std::string& path);
    // Silence stderr (headless tests keep their output readable).
    static void setEcho(bool toStderr);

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
};

}  // namespace platform
