#include "platform/Log.h"

#include <cstdio>
#include <fstream>
#include <iostream>

namespace platform {

namespace {
struct LogState {
    std::ofstream file;
    bool echo = true;
    Log::Capture* capture = nullptr;
};
LogState& state() {
    static LogState s;
    return s;
}
}  // namespace

void Log::line(std::string_view text) {
    LogState& s = state();
    if (s.echo) {
        std::cerr << text << '\n';
    }
    if (s.file.is_open()) {
        s.file << text << '\n';
        s.file.flush();
    }
    if (s.capture != nullptr) {
        s.capture->lines_.emplace_back(text);
    }
}

void Log::setFile(const std::string& path) {
    LogState& s = state();
    if (s.file.is_open()) {
        s.file.close();
    }
    if (!path.empty()) {
        s.file.open(path, std::ios::trunc);
    }
}

void Log::setEcho(bool toStderr) { state().echo = toStderr; }

Log::Capture::Capture() {
    previous_ = state().capture;
    state().capture = this;
}

Log::Capture::~Capture() { state().capture = previous_; }

bool Log::Capture::contains(std::string_view fragment) const {
    for (const auto& l : lines_) {
        if (l.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace platform
