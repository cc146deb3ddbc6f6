#pragma once
// Whole-file reading and writing, the per-application data folder, and atomic replacement for
// files that must never be left half-written (saves, settings).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Empty error text means success.
struct FileResult {
    std::string error;
    bool ok() const { return error.empty(); }
    explicit operator bool() const { return ok(); }
};

class Files {
public:
    // "$XDG_DATA_HOME/HexFrontier", else "$HOME/.local/share/HexFrontier"; not created here.
    static std::string dataFolder();
    // Tests point the data folder elsewhere; an empty path restores the default.
    static void setDataFolder(std::string path);

    static bool isDesktop() { return true; }

    // Creates the folder and its missing parents; an error (with the system's reason) unless it
    // exists afterwards.
    static FileResult createDirectory(const std::string& path);
    static bool exists(const std::string& path);
    static bool isDirectory(const std::string& path);

    // At most maxBytes from the start (a header, or one byte past a size limit).
    static std::optional<std::vector<std::uint8_t>> readFile(const std::string& path,
                                                             std::size_t maxBytes = static_cast<std::size_t>(-1));
    static std::optional<std::string> readText(const std::string& path);
    // Plain write (truncates); for files whose loss costs nothing.
    static FileResult writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes);
    static FileResult writeFile(const std::string& path, std::string_view text);

    // Files opened to read or write so far. Decoders that open files themselves (images, sounds,
    // fonts) count theirs with noteAccess; frame timing tells the frames that touched the disk by it.
    static std::uint64_t accesses();
    static void noteAccess();

    // Copies a file of any size over `to` (replacing it).
    static FileResult copyFile(const std::string& from, const std::string& to);

    // Writes temporaryPath(path) beside the target, flushes and syncs it, then renames it over the
    // target. On any failure the temporary file is removed and the old file is left as it was.
    static FileResult atomicReplace(const std::string& path, const std::vector<std::uint8_t>& bytes);
    static FileResult atomicReplace(const std::string& path, std::string_view text);
    // "<path>.tmp": where atomicReplace writes before the rename.
    static std::string temporaryPath(const std::string& path);
    // A replace killed before its rename leaves its temporary file behind; this removes it. True
    // when there was one and it is gone.
    static bool removeLeftoverTemporary(const std::string& path);

    // The steps of atomicReplace, for tests that make one of them fail.
    enum class Step { Open, Write, Sync, Rename };
    // While alive, atomicReplace fails at the given step (a write failure comes after part of the
    // bytes reached the temporary file).
    class ScopedFailure {
    public:
        explicit ScopedFailure(Step step);
        ~ScopedFailure();
        ScopedFailure(const ScopedFailure&) = delete;
        ScopedFailure& operator=(const ScopedFailure&) = delete;
    };
};

}  // namespace platform
