/*
 * Maps relative asset paths to files on disk and turns sprite sheet sidecars into frame data. A
 * public lookup first runs the path through acceptable and then passes it to findQuiet, which
 * joins it to root() and probes extensions. findQuiet neither checks nor logs, so its callers must
 * do both. The root is read again on every lookup, so setRoot takes effect at once.
 */
#include "platform/Assets.h"

#include <filesystem>

#include "platform/Files.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/TextureCache.h"

namespace platform {

namespace {

// The static is built on first use, so setRoot works even during another file's static
// initialisation. Lookups on another thread must not overlap setRoot.
std::string& rootOverride() {
    static std::string path;
    return path;
}

// Follows the Linux link to the running program, so /opt/game/run gives /opt/game whatever the
// working directory is. If the link cannot be read, "." makes the assets relative to the working
// directory instead.
std::string executableFolder() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return ".";
    return exe.parent_path().string();
}

std::string_view extensionsLabel(AssetKind kind) {
    switch (kind) {
        case AssetKind::Text: return "text";
        case AssetKind::Texture: return "texture";
        case AssetKind::SpriteSheet: return "sprite sheet";
        case AssetKind::AudioClip: return "audio clip";
        case AssetKind::Font: return "font";
    }
    return "asset";
}

// Extensions are tried in the order given and the first regular file wins: with ".ogg" before
// ".wav", a clip present as both yields the .ogg.
std::optional<std::string> findQuiet(std::string_view path, std::initializer_list<std::string_view> extensions) {
    std::filesystem::path base = std::filesystem::path(Assets::root()) / std::string(path);
    for (std::string_view ext : extensions) {
        std::filesystem::path p = base;
        // Appends without a separator, so "ui/button" becomes "ui/button.png". Replacing the
        // extension instead would cut a name such as "v1.2".
        p += std::string(ext);
        std::error_code ec;
        // The error_code overload makes a missing or unreadable path count as false instead of
        // throwing.
        if (std::filesystem::is_regular_file(p, ec)) return p.string();
    }
    return std::nullopt;
}

}  // namespace

std::string Assets::root() {
    if (!rootOverride().empty()) return rootOverride();
    static const std::string beside = executableFolder() + "/assets";
    return beside;
}

void Assets::setRoot(std::string path) {
    rootOverride() = std::move(path);
    // Cached textures are by asset path: those of another root are other pictures.
    TextureCache::clear();
}

// Compares whole parts between slashes: "a/b" passes, "a//b" fails on its empty part and "a/../b"
// on "..", while a name like "..a" is allowed.
bool Assets::acceptable(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    // C file functions stop at a NUL, so they would open a different name from the one checked
    // here.
    if (path.find('\0') != std::string_view::npos) return false;
    std::size_t start = 0;
    while (true) {
        std::size_t end = path.find('/', start);
        std::string_view part = path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (part.empty() || part == ".." || part == ".") return false;
        if (end == std::string_view::npos) return true;
        // After a trailing slash, start equals the path's size. substr accepts that and yields an
        // empty part, which the next pass refuses.
        start = end + 1;
    }
}

std::optional<std::string> Assets::find(std::string_view path, std::initializer_list<std::string_view> extensions) {
    if (!acceptable(path)) {
        Log::warning("Assets: refused path \"" + std::string(path) + "\"");
        return std::nullopt;
    }
    auto found = findQuiet(path, extensions);
    if (!found) Log::warning("Assets: missing \"" + std::string(path) + "\"");
    return found;
}

std::optional<std::string> Assets::resolve(std::string_view path, AssetKind kind) {
    if (!acceptable(path)) {
        Log::warning("Assets: refused path \"" + std::string(path) + "\"");
        return std::nullopt;
    }
    std::optional<std::string> found;
    switch (kind) {
        case AssetKind::Text: found = findQuiet(path, {".json", ".txt"}); break;
        case AssetKind::Texture: found = findQuiet(path, {".png"}); break;
        case AssetKind::SpriteSheet:
            found = findQuiet(path, {".png"});
            // The sidecar is only tested for existence here. Without it the image is dropped too,
            // and the log reports a missing sprite sheet.
            if (found && !findQuiet(path, {".sheet.json"})) found.reset();
            break;
        case AssetKind::AudioClip: found = findQuiet(path, {".ogg", ".wav"}); break;
        case AssetKind::Font: found = findQuiet(path, {".ttf"}); break;
    }
    if (!found) Log::warning("Assets: missing " + std::string(extensionsLabel(kind)) + " \"" + std::string(path) + "\"");
    return found;
}

std::optional<std::string> Assets::readText(std::string_view path) {
    auto file = resolve(path, AssetKind::Text);
    // resolve has already logged a refused or missing path, so only a failed read is logged below.
    if (!file) return std::nullopt;
    auto text = Files::readText(*file);
    if (!text) Log::warning("Assets: cannot read \"" + *file + "\"");
    return text;
}

// One bad frame rejects the whole sheet, so frame indices always match the sidecar's order. An
// empty frames array is accepted and gives a sheet without frames; on success error is left
// untouched.
std::optional<SpriteSheetInfo> parseSheetInfo(std::string_view json, std::string& error) {
    auto parsed = parseJson(json);
    if (!parsed) {
        error = parsed.error;
        return std::nullopt;
    }
    const JsonValue& doc = *parsed.value;
    if (!doc.isObject()) {
        error = "not an object";
        return std::nullopt;
    }
    SpriteSheetInfo info;
    if (auto ppu = doc.member("ppu")) {
        auto v = ppu->asFloat();
        // Written as "not greater than zero" so that NaN is refused as well.
        if (!v || !(*v > 0.0f)) {
            error = "bad ppu";
            return std::nullopt;
        }
        info.ppu = *v;
    }
    auto frames = doc.member("frames");
    if (!frames || !frames->isArray()) {
        error = "no frames";
        return std::nullopt;
    }
    for (const JsonValue& f : frames->elements()) {
        SpriteSheetInfo::Frame fr;
        // Missing and non-integer values both become -1, which the rectangle check below refuses.
        auto field = [&f](std::string_view key) {
            auto m = f.member(key);
            return m ? m->asInt().value_or(-1) : -1;
        };
        fr.x = field("x");
        fr.y = field("y");
        fr.w = field("w");
        fr.h = field("h");
        if (fr.x < 0 || fr.y < 0 || fr.w <= 0 || fr.h <= 0) {
            error = "bad frame rectangle";
            return std::nullopt;
        }
        if (auto pivot = f.member("pivot")) {
            auto px = pivot->element(0), py = pivot->element(1);
            // Exactly two numbers are required: [0.5, 0] is the middle of the bottom edge, [0.5]
            // rejects the sheet. The 0..1 range is not enforced.
            if (pivot->count() != 2 || !px || !py || !px->isNumber() || !py->isNumber()) {
                error = "bad pivot";
                return std::nullopt;
            }
            fr.pivot = {px->asFloat().value_or(0.5f), py->asFloat().value_or(0.5f)};
        }
        if (auto border = f.member("border")) {
            if (border->count() != 4) {
                error = "bad border";
                return std::nullopt;
            }
            for (std::size_t i = 0; i < 4; ++i) {
                auto b = border->element(i);
                int bi = b ? b->asInt().value_or(-1) : -1;
                if (bi < 0) {
                    error = "bad border";
                    return std::nullopt;
                }
                fr.border[i] = bi;
            }
        }
        info.frames.push_back(fr);
    }
    return info;
}

std::optional<SpriteSheetInfo> loadSheetInfo(std::string_view path) {
    if (!Assets::acceptable(path)) {
        Log::warning("Assets: refused path \"" + std::string(path) + "\"");
        return std::nullopt;
    }
    // Looks for the sidecar directly, because resolve would answer with the image's path.
    auto file = findQuiet(path, {".sheet.json"});
    if (!file) {
        Log::warning("Assets: missing sprite sheet \"" + std::string(path) + "\"");
        return std::nullopt;
    }
    auto text = Files::readText(*file);
    // Stands when no text could be read; parseSheetInfo replaces it on each of its own failures.
    std::string error = "cannot read";
    auto info = text ? parseSheetInfo(*text, error) : std::nullopt;
    if (!info) Log::warning("Assets: damaged sprite sheet \"" + std::string(path) + "\": " + error);
    return info;
}

}  // namespace platform
