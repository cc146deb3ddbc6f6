#pragma once
// Every picture the tests take is held against the picture the same frame gave before drawing
// was made faster (tests/fixtures/pictures): the same in every pixel, but in the regions that
// "allowed.txt" lists with the reason (the save time shows the clock; a blend that cannot round
// the same way). A picture without a reference is not held against anything, nor is any when the
// libraries that draw text are not those the references were made with ("made-with.txt").
// HF_UPDATE_PICTURES=1 writes the frames drawn now as the references instead.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/HeadlessBackend.h"

namespace pictures {

inline std::filesystem::path Folder() { return std::filesystem::path(HF_SOURCE_DIR) / "tests" / "fixtures" / "pictures"; }

// The libraries whose output the pictures depend on, with their versions.
inline std::string Libraries() {
    SDL_version sdl;
    SDL_GetVersion(&sdl);
    const SDL_version* image = IMG_Linked_Version();
    const SDL_version* ttf = TTF_Linked_Version();
    int major = 0, minor = 0, patch = 0;
    if (!TTF_WasInit()) TTF_Init();  // FreeType answers only once started
    TTF_GetFreeTypeVersion(&major, &minor, &patch);
    auto v = [](int a, int b, int c) { return std::to_string(a) + "." + std::to_string(b) + "." + std::to_string(c); };
    return "SDL " + v(sdl.major, sdl.minor, sdl.patch) + ", SDL_image " + v(image->major, image->minor, image->patch) +
           ", SDL_ttf " + v(ttf->major, ttf->minor, ttf->patch) + ", FreeType " + v(major, minor, patch);
}

// A region of a picture where pixels may differ by up to `most` in a channel (any: 255).
struct Allowance {
    int x = 0, y = 0, w = 0, h = 0;
    int most = 0;
    bool contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
};

// "picture x y w h most reason...", '#' starts a comment line.
inline std::vector<Allowance> AllowancesFor(const std::string& name) {
    std::vector<Allowance> out;
    std::ifstream in(Folder() / "allowed.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream s(line);
        std::string picture, most;
        Allowance a;
        if (!(s >> picture >> a.x >> a.y >> a.w >> a.h >> most) || picture != name) continue;
        a.most = most == "any" ? 255 : std::atoi(most.c_str());
        out.push_back(a);
    }
    return out;
}

// The frame as a compact PNG: indexed when it has few enough colours (the reference set stays small).
inline bool WriteCompact(const platform::HeadlessBackend& b, const std::string& path) {
    const platform::Vector2 size = b.outputSize();
    const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
    std::map<Uint32, int> index;
    std::vector<Uint32> px(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const platform::Color32 c = b.pixel(x, y);
            const Uint32 v = (Uint32{c.r} << 16) | (Uint32{c.g} << 8) | Uint32{c.b};
            px[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] = v;
            if (index.size() <= 256) index.emplace(v, 0);
        }
    if (index.size() > 256) return b.savePng(path);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 8, SDL_PIXELFORMAT_INDEX8);
    if (s == nullptr) return false;
    std::vector<SDL_Color> colors;
    for (auto& [v, i] : index) {
        i = static_cast<int>(colors.size());
        colors.push_back({static_cast<Uint8>(v >> 16), static_cast<Uint8>(v >> 8), static_cast<Uint8>(v), 255});
    }
    SDL_SetPaletteColors(s->format->palette, colors.data(), 0, static_cast<int>(colors.size()));
    for (int y = 0; y < h; ++y) {
        auto* row = static_cast<Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
        for (int x = 0; x < w; ++x)
            row[x] = static_cast<Uint8>(index[px[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)]]);
    }
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

// A PNG read a row at a time as r, g, b, a bytes: the reference is compared as it is decoded,
// with no whole copy of it beside the frame (the playthrough's memory is measured with it inside).
class RowReader {
public:
    explicit RowReader(const std::string& path) : file_(std::fopen(path.c_str(), "rb")) {
        if (file_ == nullptr) return;
        png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        if (png_ != nullptr) info_ = png_create_info_struct(png_);
        if (info_ == nullptr || !start()) close();
    }
    ~RowReader() { close(); }
    RowReader(const RowReader&) = delete;
    RowReader& operator=(const RowReader&) = delete;

    bool ok() const { return png_ != nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }
    // The next row (width() * 4 bytes), or false when the file is cut short or damaged.
    bool next(std::vector<png_byte>& row) {
        row.resize(static_cast<std::size_t>(width_) * 4);
        if (png_ == nullptr || setjmp(png_jmpbuf(png_))) return false;
        png_read_row(png_, row.data(), nullptr);
        return true;
    }

private:
    bool start() {
        if (setjmp(png_jmpbuf(png_))) return false;
        png_init_io(png_, file_);
        png_read_info(png_, info_);
        png_set_expand(png_);
        png_set_strip_16(png_);
        png_set_gray_to_rgb(png_);
        png_set_filler(png_, 0xFF, PNG_FILLER_AFTER);
        if (png_set_interlace_handling(png_) != 1) return false;  // ours are never interlaced
        png_read_update_info(png_, info_);
        width_ = static_cast<int>(png_get_image_width(png_, info_));
        height_ = static_cast<int>(png_get_image_height(png_, info_));
        return png_get_rowbytes(png_, info_) == static_cast<std::size_t>(width_) * 4;
    }
    void close() {
        if (png_ != nullptr) png_destroy_read_struct(&png_, info_ != nullptr ? &info_ : nullptr, nullptr);
        png_ = nullptr, info_ = nullptr;
        if (file_ != nullptr) std::fclose(file_);
        file_ = nullptr;
    }

    std::FILE* file_ = nullptr;
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
    int width_ = 0, height_ = 0;
};

// Empty when the frame matches its reference (or has none); else what differs, with the frame
// and a picture of the differences left beside `savedAs`.
inline std::string Compare(const platform::HeadlessBackend& b, const std::string& name, const std::string& savedAs) {
    const std::filesystem::path reference = Folder() / name;
    if (const char* update = std::getenv("HF_UPDATE_PICTURES"); update != nullptr && std::string(update) == "1") {
        std::filesystem::create_directories(Folder());
        std::ofstream(Folder() / "made-with.txt") << Libraries() << "\n";
        return WriteCompact(b, reference.string()) ? "" : "cannot write " + reference.string();
    }
    std::error_code ec;
    if (!std::filesystem::is_regular_file(reference, ec)) return "";
    std::string madeWith;
    std::getline(std::ifstream(Folder() / "made-with.txt"), madeWith);
    if (madeWith != Libraries()) {
        std::cerr << name << " is not compared: the references were made with " << madeWith << ", this is " << Libraries() << "\n";
        return "";
    }
    RowReader ref(reference.string());
    if (!ref.ok()) return "cannot read " + reference.string();
    const platform::Vector2 size = b.outputSize();
    const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
    if (ref.width() != w || ref.height() != h) return name + ": the reference is of another size";
    const std::vector<Allowance> allowed = AllowancesFor(name);
    int differing = 0, worst = 0, x0 = w, y0 = h, x1 = -1, y1 = -1;
    // Differing pixels red to yellow by how much they differ, on black: made at the first one.
    std::vector<Uint32> diff;
    std::vector<png_byte> row;
    for (int y = 0; y < h; ++y) {
        if (!ref.next(row)) return "cannot read " + reference.string();
        for (int x = 0; x < w; ++x) {
            const platform::Color32 a = b.pixel(x, y);
            const png_byte* r = &row[4 * static_cast<std::size_t>(x)];
            const int d = std::max({std::abs(a.r - r[0]), std::abs(a.g - r[1]), std::abs(a.b - r[2])});
            if (d == 0) continue;
            const bool excused = std::any_of(allowed.begin(), allowed.end(),
                                             [&](const Allowance& al) { return al.contains(x, y) && d <= al.most; });
            if (excused) continue;
            ++differing;
            worst = std::max(worst, d);
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
            if (diff.empty()) diff.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
            diff[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] =
                0xFF0000u | (static_cast<Uint32>(std::min(255, d * 40)) << 8);
        }
    }
    if (differing == 0) return "";
    std::string where = savedAs;
    if (SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(diff.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGB888)) {
        if (IMG_SavePNG(s, (savedAs + ".diff.png").c_str()) == 0) where += " (differences: " + savedAs + ".diff.png)";
        SDL_FreeSurface(s);
    }
    return name + ": " + std::to_string(differing) + " pixels differ from the reference, by up to " + std::to_string(worst) +
           " in a channel, within x " + std::to_string(x0) + ".." + std::to_string(x1) + ", y " + std::to_string(y0) + ".." +
           std::to_string(y1) + "; the frame drawn now is " + where;
}

}  // namespace pictures
