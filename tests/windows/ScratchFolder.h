/*
 * While an instance lives, relative paths resolve inside its own temporary folder, and its
 * destructor puts the previous folder back. Both folders are settings of the whole process, so
 * instances may nest but must not end out of order.
 */
#pragma once
// Runs a test in a fresh working folder (the desktop keeps saves and settings there) and a fresh
// data folder, both removed afterwards.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/App.h"
#include "platform/Files.h"

struct ScratchFolder {
    ScratchFolder() {
        static int n = 0;
        // The process id keeps parallel test runs apart, the counter keeps instances within one
        // run apart.
        dir = std::filesystem::temp_directory_path() /
              ("hf_windows_" + std::to_string(::getpid()) + "_" + std::to_string(n++));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "work");
        previous = std::filesystem::current_path();
        std::filesystem::current_path(dir / "work");
        platform::Files::setDataFolder((dir / "data").string());
    }
    ~ScratchFolder() {
        // Puts the desktop setting back in case the test switched it off.
        platform::App::setDesktopForTests(true);
        platform::Files::setDataFolder("");
        // Leave the folder before deleting it.
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(dir);
    }
    // A copy would restore and delete the same folder twice.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // A file that cannot be opened gives an empty vector, just like an empty file.
    static std::vector<std::uint8_t> Bytes(const std::string& path) {
        std::ifstream f(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }
    static void Write(const std::string& path, const std::vector<std::uint8_t>& bytes) {
        std::ofstream f(path, std::ios::binary);
        f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    std::filesystem::path dir;
    std::filesystem::path previous;
};
