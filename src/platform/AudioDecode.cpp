/*
 * Turns Ogg Vorbis and WAV files into the mixer's samples. VorbisStream pulls pieces through
 * libvorbisfile and puts an SDL converter in between only when the file's channels or rate differ.
 * decodeWhole looks at the first bytes, then either drains such a stream or converts a WAV in one
 * go. Failures to open or convert return nothing and leave the reason in error. A stream's read
 * position and converter are its own state, so calls on one stream must not overlap.
 */
#include "platform/AudioDecode.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <cstdio>
#include <cstring>

namespace platform {

// A null convert means the file is already mono at kMixRate. vf starts zeroed so that ov_clear can
// be called on it even if ov_fopen failed before filling it in.
struct VorbisStream::File {
    OggVorbis_File vf{};
    int channels = 1;
    long rate = kMixRate;
    // Only for a file not in the mixer's format.
    SDL_AudioStream* convert = nullptr;
    bool ended = false;
    ~File() {
        if (convert != nullptr) SDL_FreeAudioStream(convert);
        ov_clear(&vf);
    }
};

// Constructor and destructor are defined here because unique_ptr needs the complete File to delete
// it, and the header only declares it.
VorbisStream::VorbisStream() = default;
VorbisStream::~VorbisStream() = default;

std::unique_ptr<VorbisStream> VorbisStream::open(const std::string& filePath, std::string& error) {
    std::unique_ptr<VorbisStream> s(new VorbisStream());
    auto file = std::make_unique<File>();
    if (const int rc = ov_fopen(filePath.c_str(), &file->vf); rc != 0) {
        error = rc == OV_ENOTVORBIS ? "not Ogg Vorbis" : "unreadable Ogg Vorbis (" + std::to_string(rc) + ")";
        return nullptr;
    }
    const vorbis_info* info = ov_info(&file->vf, -1);
    if (info == nullptr || info->channels < 1 || info->rate <= 0) {
        error = "no stream in the file";
        return nullptr;
    }
    file->channels = info->channels;
    file->rate = info->rate;
    const ogg_int64_t total = ov_pcm_total(&file->vf, -1);
    if (file->channels != 1 || file->rate != kMixRate) {
        file->convert = SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(file->channels), static_cast<int>(file->rate),
                                           AUDIO_S16SYS, 1, kMixRate);
        if (file->convert == nullptr) {
            error = std::string("cannot convert: ") + SDL_GetError();
            return nullptr;
        }
    }
    // The total counts samples per channel, so only the rate matters: 88200 at 44100 Hz become
    // 44100. A negative total, meaning unknown, counts as 0.
    s->length_ = total < 0 ? 0 : static_cast<std::int64_t>(total) * kMixRate / file->rate;
    s->file_ = std::move(file);
    return s;
}

// ov_read may return less than asked, so it is called until out is full or the file ends. It
// counts bytes, two per sample here: 512 bytes advance got by 256.
int VorbisStream::read(std::int16_t* out, int count) {
    if (file_->convert != nullptr) return readConverted(out, count);
    int got = 0;
    while (got < count && !file_->ended) {
        int section = 0;
        const long n = ov_read(&file_->vf, reinterpret_cast<char*>(out + got), (count - got) * 2,
                               SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0, 2, 1, &section);
        if (n == OV_HOLE) continue;  // a gap in the data: decoding goes on after it
        // Zero is the end of the file and other negative codes are errors; both end the stream,
        // keeping what was read so far.
        if (n <= 0) {
            file_->ended = true;
            break;
        }
        got += static_cast<int>(n / 2);
    }
    return got;
}

int VorbisStream::readConverted(std::int16_t* out, int count) {
    SDL_AudioStream* conv = file_->convert;
    char buf[4096];
    while (SDL_AudioStreamAvailable(conv) < count * 2 && !file_->ended) {
        int section = 0;
        const long n = ov_read(&file_->vf, buf, sizeof buf, SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0, 2, 1, &section);
        if (n == OV_HOLE) continue;
        if (n <= 0) {
            file_->ended = true;
            // The converter holds back some samples while it waits for more input. Flushing
            // releases them; without it the end of the sound would be lost.
            SDL_AudioStreamFlush(conv);
            break;
        }
        SDL_AudioStreamPut(conv, buf, static_cast<int>(n));
    }
    const int bytes = SDL_AudioStreamGet(conv, out, count * 2);
    return bytes > 0 ? bytes / 2 : 0;
}

bool VorbisStream::seek(std::int64_t sample) {
    // Positions come in at the mixer's rate: sample 22050 is sample 44100 of a 44100 Hz file.
    const ogg_int64_t at = static_cast<ogg_int64_t>(sample) * file_->rate / kMixRate;
    if (ov_pcm_seek(&file_->vf, at) != 0) return false;
    file_->ended = false;
    // Samples already in the converter belong to the old place and would be heard after the jump.
    if (file_->convert != nullptr) SDL_AudioStreamClear(file_->convert);
    return true;
}

namespace {

std::optional<std::vector<std::int16_t>> decodeWav(const std::string& filePath, std::string& error) {
    SDL_AudioSpec format{};
    Uint8* buf = nullptr;
    Uint32 len = 0;
    if (SDL_LoadWAV(filePath.c_str(), &format, &buf, &len) == nullptr) {
        error = SDL_GetError();
        return std::nullopt;
    }
    SDL_AudioCVT cvt{};
    if (SDL_BuildAudioCVT(&cvt, format.format, format.channels, format.freq, AUDIO_S16SYS, 1, kMixRate) < 0) {
        error = SDL_GetError();
        SDL_FreeWAV(buf);
        return std::nullopt;
    }
    // SDL converts in place, so the buffer needs len_mult times the input size to hold the largest
    // intermediate stage.
    std::vector<Uint8> work(static_cast<std::size_t>(len) * static_cast<std::size_t>(cvt.len_mult));
    if (len > 0) std::memcpy(work.data(), buf, len);
    SDL_FreeWAV(buf);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(len);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        error = SDL_GetError();
        return std::nullopt;
    }
    // len_cvt is filled in only by a conversion; without one the input length stands.
    const int bytes = cvt.needed ? cvt.len_cvt : cvt.len;
    std::vector<std::int16_t> out(static_cast<std::size_t>(bytes) / 2);
    if (!out.empty()) std::memcpy(out.data(), work.data(), out.size() * 2);
    return out;
}

bool startsWith(const std::string& filePath, const char* magic) {
    std::FILE* f = std::fopen(filePath.c_str(), "rb");
    if (f == nullptr) return false;
    char head[4] = {};
    const bool same = std::fread(head, 1, 4, f) == 4 && std::memcmp(head, magic, 4) == 0;
    std::fclose(f);
    return same;
}

}  // namespace

std::optional<std::vector<std::int16_t>> decodeWhole(const std::string& filePath, std::string& error) {
    // The content decides, not the extension. A file that cannot be opened or is under four bytes
    // also goes to decodeWav, which supplies the error.
    if (!startsWith(filePath, "OggS")) return decodeWav(filePath, error);
    auto stream = VorbisStream::open(filePath, error);
    if (!stream) return std::nullopt;
    std::vector<std::int16_t> out;
    // The length only saves regrowth; the loop below ends when read returns 0.
    out.reserve(static_cast<std::size_t>(stream->length()));
    std::int16_t piece[4096];
    while (const int n = stream->read(piece, 4096)) out.insert(out.end(), piece, piece + n);
    return out;
}

}  // namespace platform
