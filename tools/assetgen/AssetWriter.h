#pragma once
// Writes sheets (picture + frame sidecar), sounds and text files under the asset root, records
// each in the index, and collects the frames of each group for its contact sheet.
#include <array>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Image.h"

namespace assetgen {

struct Frame {
    Image img;
    float pivotX = 0.5f, pivotY = 0.5f;  // normalised, y from the bottom of the frame
    std::array<int, 4> border{0, 0, 0, 0};  // nine-slice: left, bottom, right, top
};

inline Frame frameOf(Image img, float px = 0.5f, float py = 0.5f) { return Frame{std::move(img), px, py, {}}; }

class AssetWriter {
public:
    explicit AssetWriter(std::string root) : root_(std::move(root)) {}

    // "path" is the resource path without extension, as the game loads it.
    void sheet(const std::string& group, const std::string& kind, const std::string& path,
               const std::vector<Frame>& frames, int ppu = 20);
    // A plain picture (no sidecar), such as a map tile sheet.
    void image(const std::string& kind, const std::string& path, const Image& img);
    // Frames shown on a group's contact sheet without writing a sheet.
    void contact(const std::string& group, const std::string& path, const std::vector<Frame>& frames);
    void audio(const std::string& kind, const std::string& path, const std::vector<std::uint8_t>& ogg,
               double seconds);
    void text(const std::string& kind, const std::string& path, const std::string& ext, const std::string& body,
              nlohmann::json info = {});
    void preview(const std::string& name, const Image& img);  // a contact-sheet picture as is
    void note(const std::string& key, nlohmann::json value);  // extra top-level index facts

    // Contact sheets of every group and the index; call once after every writer finished.
    void finish();
    const std::string& root() const { return root_; }

private:
    void ensureDir(const std::string& file) const;
    struct Group {
        std::vector<std::pair<std::string, std::vector<Image>>> sheets;
    };
    std::string root_;
    std::mutex mutex_;
    std::map<std::string, nlohmann::json> entries_;  // sorted by path: same bytes every run
    std::map<std::string, nlohmann::json> notes_;
    std::map<std::string, Group> groups_;
};

// Packs frames left to right in rows with a one-pixel gap, up to maxWidth pixels wide.
struct PackedSheet {
    Image image;
    std::vector<std::array<int, 4>> rects;  // x, y, w, h from the top left
};
PackedSheet packFrames(const std::vector<Frame>& frames, int maxWidth = 512);

}  // namespace assetgen
