/*
 * Reads, writes and replaces whole files, reporting failure in the return value: a FileResult with
 * text, or an empty optional. Both atomicReplace overloads end in replace, which fills a temporary
 * file beside the target and renames it over the target once the bytes are synced. Function-local
 * statics hold the shared state: the data folder override, the step a test wants to fail, and the
 * count of file accesses. Text taken from errno is built before clean-up calls can change that
 * value.
 */
#include "platform/Files.h"

#include <algorithm>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace platform {

namespace {

std::string& dataFolderOverride() {
    static std::string path;
    return path;
}

std::optional<Files::Step>& forcedFailure() {
    static std::optional<Files::Step> step;
    return step;
}

bool failsAt(Files::Step s) { return forcedFailure() == s; }

std::uint64_t& accessCount() {
    static std::uint64_t n = 0;
    return n;
}

std::string errnoText(const char* what, const std::string& path) {
    return std::string(what) + " " + path + ": " + std::strerror(errno);
}

// Writes everything, retrying short writes.
bool writeAll(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        // write may take fewer bytes than asked: when 4 of 10 are taken, the next turn starts at
        // byte 4 with 6 left. A call interrupted by a signal (EINTR) wrote nothing and is tried
        // again.
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

FileResult replace(const std::string& path, const std::uint8_t* data, std::size_t size) {
    Files::noteAccess();
    const std::string tmp = Files::temporaryPath(path);
    // The error text arrives ready made, as an argument, because close and unlink may overwrite
    // errno. An fd of -1 means there is nothing to close.
    auto fail = [&](std::string error, int fd) {
        if (fd >= 0) ::close(fd);
        ::unlink(tmp.c_str());
        return FileResult{std::move(error)};
    };
    if (failsAt(Files::Step::Open)) {
        errno = EACCES;
        return fail(errnoText("cannot create", tmp), -1);
    }
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail(errnoText("cannot create", tmp), -1);
    if (failsAt(Files::Step::Write)) {
        writeAll(fd, data, size / 2);
        errno = ENOSPC;
        return fail(errnoText("cannot write", tmp), fd);
    }
    if (!writeAll(fd, data, size)) return fail(errnoText("cannot write", tmp), fd);
    if (failsAt(Files::Step::Sync)) errno = EIO;
    // The data must be on disk before the rename: otherwise a power cut could leave the target's
    // name on a file whose bytes never arrived.
    if (failsAt(Files::Step::Sync) || ::fsync(fd) != 0) return fail(errnoText("cannot sync", tmp), fd);
    // Linux gives up the descriptor even when close reports an error, so fail gets -1 and does not
    // close it again.
    if (::close(fd) != 0) return fail(errnoText("cannot close", tmp), -1);
    if (failsAt(Files::Step::Rename)) errno = EXDEV;
    if (failsAt(Files::Step::Rename) || std::rename(tmp.c_str(), path.c_str()) != 0) {
        return fail(errnoText("cannot replace", path), -1);
    }
    // Make the rename itself durable.
    std::filesystem::path dir = std::filesystem::path(path).parent_path();
    // A bare name such as save.dat has an empty parent, which stands for the working directory.
    // The target is already replaced by now, so failing to open or sync the folder is not
    // reported.
    int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return {};
}

}  // namespace

std::string Files::dataFolder() {
    if (!dataFolderOverride().empty()) return dataFolderOverride();
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // XDG says relative values are to be ignored.
    if (xdg != nullptr && xdg[0] == '/') return std::string(xdg) + "/HexFrontier";
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') return std::string(home) + "/.local/share/HexFrontier";
    return "HexFrontier";
}

void Files::setDataFolder(std::string path) { dataFolderOverride() = std::move(path); }

FileResult Files::createDirectory(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    std::error_code isDir;
    // What counts is whether a folder stands there now, so one that existed before is a success
    // too.
    if (std::filesystem::is_directory(path, isDir)) return {};
    // A file already at the path may come back without an error code: it is then no folder.
    return FileResult{"cannot make the folder " + path + ": " +
                      (ec ? ec.message() : std::make_error_code(std::errc::not_a_directory).message())};
}

bool Files::exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

bool Files::isDirectory(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}

std::uint64_t Files::accesses() { return accessCount(); }
void Files::noteAccess() { ++accessCount(); }

std::optional<std::vector<std::uint8_t>> Files::readFile(const std::string& path, std::size_t maxBytes) {
    // On Linux a folder can be opened for reading and fails only at the first read, so it is
    // turned away here, before it counts as an access.
    if (isDirectory(path)) return std::nullopt;
    noteAccess();
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    // Room for the whole file at once (it may still grow or shrink while being read).
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (!ec) bytes.reserve(static_cast<std::size_t>(std::min<std::uintmax_t>(size, maxBytes)));
    constexpr std::size_t kChunk = 1 << 16;
    while (bytes.size() < maxBytes && in) {
        const std::size_t have = bytes.size();
        // At the size the file had: on only if there is more.
        if (have == bytes.capacity() && have > 0 && in.peek() == std::char_traits<char>::eof()) break;
        // With no limit, a file of 200000 bytes is asked for in one go, as the reserved room
        // exceeds kChunk; a maxBytes of 8 asks for just 8.
        const std::size_t want = std::min<std::size_t>(std::max(kChunk, bytes.capacity() - have), maxBytes - have);
        bytes.resize(have + want);
        in.read(reinterpret_cast<char*>(bytes.data() + have), static_cast<std::streamsize>(want));
        // The last read may bring less than asked, so the vector is cut back to what came. Such a
        // read also sets the stream's fail bit, which ends the loop without being an error.
        bytes.resize(have + static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) return std::nullopt;
    return bytes;
}

FileResult Files::copyFile(const std::string& from, const std::string& to) {
    std::error_code ec;
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) return FileResult{"cannot copy " + from + " to " + to + ": " + ec.message()};
    return {};
}

std::optional<std::string> Files::readText(const std::string& path) {
    if (isDirectory(path)) return std::nullopt;
    noteAccess();
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return text;
}

FileResult Files::writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    return writeFile(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

FileResult Files::writeFile(const std::string& path, std::string_view text) {
    noteAccess();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return {errnoText("cannot create", path)};
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Flushed before the check, because a full disk may show only when the buffered bytes go out,
    // and the stream's destructor would not report it.
    out.flush();
    if (!out) return {errnoText("cannot write", path)};
    return {};
}

FileResult Files::atomicReplace(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    return replace(path, bytes.data(), bytes.size());
}

FileResult Files::atomicReplace(const std::string& path, std::string_view text) {
    return replace(path, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

std::string Files::temporaryPath(const std::string& path) { return path + ".tmp"; }

bool Files::removeLeftoverTemporary(const std::string& path) {
    const std::string tmp = temporaryPath(path);
    std::error_code ec;
    // Only a plain file: anything else there was not left by a replace.
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(tmp, ec))) return false;
    return ::unlink(tmp.c_str()) == 0;
}

// There is one slot for the step: a second ScopedFailure replaces the first one's step, and the
// end of either clears it.
Files::ScopedFailure::ScopedFailure(Step step) { forcedFailure() = step; }
Files::ScopedFailure::~ScopedFailure() { forcedFailure().reset(); }

}  // namespace platform
