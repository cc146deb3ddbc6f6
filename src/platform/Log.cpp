/*
 * Sends each line to stderr, the log file and the current capture, as far as each is in use. The
 * shared state is created on first use, so logging works even during static initialisation.
 */
#include "platform/Log.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>

namespace platform {

namespace {
struct LogState {
    std::ofstream file;
    bool echo = true;
    bool verbose = false;
    Log::Capture* capture = nullptr;
};
LogState& state() {
    static LogState s;
    return s;
}

}  // namespace

void Log::write(std::string_view text, bool problem) {
    LogState& s = state();
    // Turning echo off silences warnings and errors too.
    if (s.echo && (problem || s.verbose)) {
        std::cerr << text << '\n';
    }
    if (s.file.is_open()) {
        s.file << text << '\n';
        // Flushed line by line, so the file is up to date if the program stops abruptly.
        s.file.flush();
    }
    if (s.capture != nullptr) {
        s.capture->lines_.emplace_back(text);
    }
}

void Log::line(std::string_view text) { write(text, false); }
void Log::warning(std::string_view text) { write(text, true); }
void Log::error(std::string_view text) { write(text, true); }

void Log::setFile(const std::string& path) {
    LogState& s = state();
    if (s.file.is_open()) {
        // A stream that is still open cannot open another file.
        s.file.close();
    }
    if (!path.empty()) {
        s.file.open(path, std::ios::trunc);
    }
}

void Log::setEcho(bool toStderr) { state().echo = toStderr; }

void Log::setVerbose(bool everyLine) { state().verbose = everyLine; }

bool Log::verboseRequested() {
    const char* v = std::getenv("HF_VERBOSE");
    return v != nullptr && *v != '\0' && std::string_view(v) != "0";
}

Log::Capture::Capture() {
    // Captures nest: the newest gets the lines and hands back to the previous one when destroyed,
    // so they must end in reverse order.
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
