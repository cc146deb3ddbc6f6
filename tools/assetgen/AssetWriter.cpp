/*
 * Writes generated pictures, sounds and texts below root_ and keeps an entry for each sheet,
 * image, sound and text until finish turns them into index.json. Files are written before the lock
 * is taken, and mutex_ guards only the three maps, so writers on several threads must use
 * different paths. Frames passed to sheet and contact are also copied into groups_, from which
 * finish draws one contact picture per group. finish reads the maps without locking and so has to
 * run after the last writer has returned.
 */
#include "AssetWriter.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "Palette.h"

namespace assetgen {

namespace fs = std::filesystem;

PackedSheet packFrames(const std::vector<Frame>& frames, int maxWidth) {
    PackedSheet out;
    int x = 0, y = 0, rowH = 0, width = 0;
    for (const Frame& f : frames) {
        int w = f.img.width(), h = f.img.height();
        // The test on x lets a frame wider than maxWidth stay at the start of its row instead of
        // opening an empty one first. With maxWidth 512 and frames 300 wide, the second would
        // start at 301 and end at 601, so it moves to the next row.
        if (x > 0 && x + w > maxWidth) {
            x = 0;
            y += rowH + 1;
            rowH = 0;
        }
        out.rects.push_back({x, y, w, h});
        width = std::max(width, x + w);
        rowH = std::max(rowH, h);
        x += w + 1;
    }
    // The size is known only once all frames are placed. No frames at all still give a 1 by 1
    // picture.
    out.image = Image(std::max(width, 1), std::max(y + rowH, 1));
    for (size_t i = 0; i < frames.size(); ++i) {
        const auto& r = out.rects[i];
        for (int yy = 0; yy < r[3]; ++yy)
            for (int xx = 0; xx < r[2]; ++xx) out.image.set(r[0] + xx, r[1] + yy, frames[i].img.get(xx, yy));
    }
    return out;
}

void AssetWriter::ensureDir(const std::string& file) const {
    // The path may hold folders of its own, as in Battle/HexWhite; folders that already exist are
    // no error.
    fs::create_directories(fs::path(file).parent_path());
}

void AssetWriter::sheet(const std::string& group, const std::string& kind, const std::string& path,
                        const std::vector<Frame>& frames, int ppu) {
    PackedSheet packed = packFrames(frames);
    std::string base = root_ + "/" + path;
    ensureDir(base);
    if (!packed.image.writePng(base + ".png")) throw std::runtime_error("cannot write " + base + ".png");
    nlohmann::json side;
    side["ppu"] = ppu;
    side["frames"] = nlohmann::json::array();
    // packFrames returns its rects in frame order, so one index joins a place with its pivot and
    // border.
    for (size_t i = 0; i < frames.size(); ++i) {
        const auto& r = packed.rects[i];
        const Frame& f = frames[i];
        side["frames"].push_back({{"x", r[0]}, {"y", r[1]}, {"w", r[2]}, {"h", r[3]},
                                  {"pivot", {f.pivotX, f.pivotY}},
                                  {"border", {f.border[0], f.border[1], f.border[2], f.border[3]}}});
    }
    std::ofstream(base + ".sheet.json") << side.dump(1) << "\n";

    int fw = 0, fh = 0;
    for (const Frame& f : frames) fw = std::max(fw, f.img.width()), fh = std::max(fh, f.img.height());
    std::vector<Image> imgs;
    // Copied because the contact picture is drawn only in finish, when the caller's frames may be
    // gone.
    for (const Frame& f : frames) imgs.push_back(f.img);
    std::lock_guard lock(mutex_);
    // A second write to the same path replaces the entry, while groups_ below gets another copy.
    // The largest width and height may come from different frames.
    entries_[path] = {{"kind", kind}, {"path", path}, {"frames", frames.size()}, {"w", fw}, {"h", fh},
                      {"ppu", ppu}, {"group", group}};
    // ASSETGEN_SPLIT=1 gives each sheet its own contact sheet, for close looks while drawing.
    std::string g = std::getenv("ASSETGEN_SPLIT") ? path : group;
    // The name becomes a file name, so a slash would open a subfolder: Battle/HexWhite turns into
    // Battle_HexWhite.
    std::replace(g.begin(), g.end(), '/', '_');
    groups_[g].sheets.emplace_back(path, std::move(imgs));
}

void AssetWriter::image(const std::string& kind, const std::string& path, const Image& img) {
    std::string file = root_ + "/" + path + ".png";
    ensureDir(file);
    if (!img.writePng(file)) throw std::runtime_error("cannot write " + file);
    std::lock_guard lock(mutex_);
    entries_[path] = {{"kind", kind}, {"path", path}, {"w", img.width()}, {"h", img.height()}};
}

void AssetWriter::contact(const std::string& group, const std::string& path, const std::vector<Frame>& frames) {
    std::vector<Image> imgs;
    for (const Frame& f : frames) imgs.push_back(f.img);
    std::lock_guard lock(mutex_);
    groups_[group].sheets.emplace_back(path, std::move(imgs));
}

void AssetWriter::audio(const std::string& kind, const std::string& path, const std::vector<std::uint8_t>& ogg,
                        double seconds) {
    std::string file = root_ + "/" + path + ".ogg";
    ensureDir(file);
    // Binary mode keeps the bytes from newline translation on Windows.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(ogg.data()),
                                                static_cast<std::streamsize>(ogg.size()));
    std::lock_guard lock(mutex_);
    entries_[path] = {{"kind", kind}, {"path", path}, {"seconds", std::round(seconds * 100) / 100}};
}

void AssetWriter::text(const std::string& kind, const std::string& path, const std::string& ext,
                       const std::string& body, nlohmann::json info) {
    std::string file = root_ + "/" + path + ext;
    ensureDir(file);
    std::ofstream(file) << body;
    nlohmann::json e = {{"kind", kind}, {"path", path}};
    // The default info is null, not an object, and is skipped. Keys given in info win over kind
    // and path.
    if (info.is_object()) e.update(info);
    std::lock_guard lock(mutex_);
    entries_[path] = e;
}

void AssetWriter::preview(const std::string& name, const Image& img) {
    std::string file = root_ + "/ContactSheets/" + name + ".png";
    ensureDir(file);
    img.writePng(file);
}

void AssetWriter::note(const std::string& key, nlohmann::json value) {
    std::lock_guard lock(mutex_);
    // A later note with the same key replaces the earlier one; the key "assets" is overwritten by
    // finish.
    notes_[key] = std::move(value);
}

namespace {

// Every frame of a group, enlarged and numbered, flowing left to right; each sheet starts on a
// new line when it holds many frames, small sheets share a line, a gold bar marks each start.
Image contactSheet(const std::vector<std::pair<std::string, std::vector<Image>>>& sheets, bool close) {
    const int kScale = close ? 3 : 2, kWidth = close ? 1000 : 1400, kLabel = 7, kGap = 3;
    // Cells are laid out first and drawn later, since the picture's size depends on the layout.
    // img points into sheets, which must outlive the cells.
    struct Cell {
        const Image* img;
        int number, x, y;
        bool first;
    };
    std::vector<Cell> cells;
    int x = kGap, y = kGap, rowH = 0, width = 0;
    auto newLine = [&] {
        x = kGap;
        y += rowH + kGap;
        rowH = 0;
    };
    for (const auto& [path, imgs] : sheets) {
        int sheetW = kGap;
        for (const Image& im : imgs) sheetW += im.width() * kScale + kGap;
        // Looking ahead at the whole sheet's width moves a small sheet to a fresh line rather than
        // breaking it in two.
        if (x > kGap && (imgs.size() > 8 || x + sheetW > kWidth)) newLine();
        for (size_t i = 0; i < imgs.size(); ++i) {
            // The minimum of 9 leaves room for the number above narrow frames: one 2 px wide at
            // scale 2 takes 9, not 4.
            int w = std::max(imgs[i].width() * kScale, 9), h = imgs[i].height() * kScale + kLabel;
            if (x > kGap && x + w > kWidth) newLine();
            cells.push_back({&imgs[i], static_cast<int>(i), x, y, i == 0});
            x += w + kGap;
            rowH = std::max(rowH, h);
            width = std::max(width, x);
        }
        x += kGap * 2;
    }
    Image out(std::max(1, width + kGap), y + rowH + kGap, pal::rgb(58, 52, 60));
    for (const Cell& c : cells) {
        Image big = c.img->scaled(kScale);
        // The two-pixel bar fits into the 3 px gap left of the cell.
        if (c.first) out.rect(c.x - 2, c.y, c.x - 1, c.y + big.height() + kLabel - 1, pal::rgb(230, 180, 80));
        drawNumber(out, c.x, c.y, c.number, pal::rgb(240, 236, 220));
        for (int yy = 0; yy < big.height(); ++yy)  // checker shows transparency
            for (int xx = 0; xx < big.width(); ++xx)
                out.set(c.x + xx, c.y + kLabel + yy,
                        ((xx / 4 + yy / 4) & 1) ? pal::rgb(88, 84, 92) : pal::rgb(104, 100, 108));
        out.blit(big, c.x, c.y + kLabel);
    }
    return out;
}

}  // namespace

void AssetWriter::finish() {
    for (auto& [name, group] : groups_) {
        // Threads may add sheets in any order; sorting by path gives the same picture each run.
        std::sort(group.sheets.begin(), group.sheets.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        std::string file = root_ + "/ContactSheets/" + name + ".png";
        ensureDir(file);
        contactSheet(group.sheets, std::getenv("ASSETGEN_SPLIT") != nullptr).writePng(file);
    }
    nlohmann::json index;
    for (auto& [k, v] : notes_) index[k] = v;
    index["assets"] = nlohmann::json::array();
    for (auto& [path, e] : entries_) index["assets"].push_back(e);
    std::ofstream(root_ + "/index.json") << index.dump(1) << "\n";
}

}  // namespace assetgen
