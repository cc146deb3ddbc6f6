#pragma once
// Audio files in the mixer's format: signed 16-bit mono samples at kMixRate, the rate our clips are
// made at. An Ogg Vorbis file can be read a piece at a time (music, decoded as it plays); any clip
// can be decoded whole (sound effects).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

inline constexpr int kMixRate = 22050;

class VorbisStream {
public:
    // Nothing (and the reason in error) when the file is missing or no Ogg Vorbis.
    static std::unique_ptr<VorbisStream> open(const std::string& filePath, std::string& error);
    ~VorbisStream();
    VorbisStream(const VorbisStream&) = delete;
    VorbisStream& operator=(const VorbisStream&) = delete;

    // Up to `count` samples into out; fewer only at the end of the file.
    int read(std::int16_t* out, int count);
    // To this sample from the start; false when the file cannot seek there.
    bool seek(std::int64_t sample);
    // Samples in the whole file, in the mixer's format.
    std::int64_t length() const { return length_; }

private:
    struct File;
    VorbisStream();
    int readConverted(std::int16_t* out, int count);
    std::unique_ptr<File> file_;
    std::int64_t length_ = 0;
};

// The whole of an .ogg or .wav file in the mixer's format; nothing (and the reason in error) when
// it cannot be decoded.
std::optional<std::vector<std::int16_t>> decodeWhole(const std::string& filePath, std::string& error);

}  // namespace platform
