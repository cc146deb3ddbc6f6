// A busy frame drawn by the software renderer, and the memory music takes once played: every track
// streamed for a moment and then paused at its place.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/Assets.h"
#include "platform/Audio.h"
#include "platform/Camera.h"
#include "platform/FrameDriver.h"
#include "platform/HeadlessBackend.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/WorldText.h"

using namespace platform;

namespace {

// Measures the software renderer's frame time and the resident memory of streamed music. The frame
// benchmark cuts one generated sheet into sprites, fills a scene with them and with texts, and
// lets a FrameDriver draw it to a headless backend. The music benchmark takes its list from
// musicFiles, plays and pauses the tracks one after another in a single scene, and compares
// residentKb before and after. It needs the shared audio open and not recording, and closes it at
// the end.
std::shared_ptr<Texture> sheetTexture() {
    // A 64x64 sheet of sixteen 16x16 frames with a soft edge, like a unit sheet.
    std::vector<Color32> px(64 * 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            int fx = x % 16, fy = y % 16;
            // Texels 2 to 13 of a frame are opaque, a 12x12 square with a clear margin of two. At
            // x = 17, fx is 1 and the texel is clear; at x = 18, fx is 2 and red is 72. The
            // largest x * 4 is under 256, so it fits a byte.
            bool inside = fx > 1 && fx < 14 && fy > 1 && fy < 14;
            px[static_cast<std::size_t>(y * 64 + x)] = inside ? Color32{static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 4), 128, 255}
                                                       : Color32{0, 0, 0, 0};
        }
    return Texture::fromPixels(64, 64, px);
}

void BM_Frame1000Sprites200WorldTexts(benchmark::State& state) {
    Log::setEcho(false);
    // The main camera is shared by the process, so it is reset lest an earlier run's settings
    // carry over.
    Camera::main() = Camera{};
    HeadlessBackend backend(540, 960, 1.0f / 60.0f);
    Scene scene;
    // Declared after the backend and the scene it is given, so it is destroyed before them.
    FrameDriver driver(backend, scene);
    scene.sortingLayers = {"Default", "Units", "Text"};
    // A fixed seed gives the same layout in each run, so the 100% and 200% cases differ only in
    // sprite scale.
    Random rng(7);
    auto tex = sheetTexture();
    std::vector<std::shared_ptr<Sprite>> frames;
    for (int i = 0; i < 16; ++i) {
        auto s = std::make_shared<Sprite>();
        s->texture = tex;
        // Four frames to a row: i = 6 is column 2, row 1, so the rectangle starts at 32, 16.
        s->rect = {(i % 4) * 16, (i / 4) * 16, 16, 16};
        s->pixelsPerUnit = 20.0f;  // the sheets' own density: one texel per pixel at the reference size
        frames.push_back(s);
    }
    auto effect = Material::create("Flash", Material::Kind::Effect);
    effect->setColor("_FlashColor", Color(1, 1, 1, 1));
    effect->setFloat("_FlashAmount", 0.5f);
    for (int i = 0; i < 1000; ++i) {
        Object& o = scene.create("s");
        // At 20 pixels to a unit, 540x960 is 27 by 48 units, which these ranges nearly fill.
        o.setLocalPosition({rng.rangeFloat(-13, 13), rng.rangeFloat(-23, 23), 0});
        float scale = static_cast<float>(state.range(0)) / 100.0f;
        o.setLocalScale({scale, scale, 1});
        auto& r = o.add<SpriteRenderer>();
        r.sprite = frames[static_cast<std::size_t>(i % 16)];
        // Random orders mix the sixteen frames and the two kinds of material in the drawing order.
        r.setSorting("Units", rng.range(0, 50));
        r.flipX = (i % 3) == 0;
        if (i % 10 == 0) r.material = effect;  // a few flashing, as in a battle
    }
    for (int i = 0; i < 200; ++i) {
        Object& o = scene.create("t");
        o.setLocalPosition({rng.rangeFloat(-12, 12), rng.rangeFloat(-22, 22), 0});
        auto& t = o.add<WorldText>();
        // Odd numbers give a hundred different strings such as "-7"; even ones repeat one word.
        t.text = i % 2 ? "-" + std::to_string(i) : "Miss!";
        t.fontSize = 16;
        t.characterSize = 0.6f;
        t.setSorting("Text", 0);
    }
    driver.runFrame();  // glyphs and textures made once
    for (auto _ : state) driver.runFrame();
    state.SetLabel("540x960 software renderer, sprites at " + std::to_string(state.range(0)) + "%");
    scene.clear();
}
// Sprites at their own size, and all scaled up (the software renderer's slow path).
BENCHMARK(BM_Frame1000Sprites200WorldTexts)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

// Resident memory of this process in kB, as Linux reports it; 0 if the file can't be opened or has
// no such line.
long residentKb() {
    std::ifstream f("/proc/self/status");
    std::string key;
    long v = 0;
    while (f >> key) {
        if (key == "VmRSS:") {
            f >> v;
            return v;
        }
        // Drops the rest of the line, so the next word read is the next line's key.
        f.ignore(4096, '\n');
    }
    return 0;
}

// The generated tracks when the asset folder has them; else twenty synthesised 90 s tracks.
std::vector<std::string> musicFiles(std::filesystem::path& tmp) {
    std::vector<std::string> out;
    std::error_code ec;
    auto dir = std::filesystem::path(Assets::root()) / "Music";
    // With an error code, a missing folder gives an empty range instead of throwing, and the
    // tracks are then synthesised.
    for (auto& e : std::filesystem::directory_iterator(dir, ec)) {
        if (e.path().extension() == ".ogg" || e.path().extension() == ".wav") out.push_back(e.path().string());
    }
    if (!out.empty()) return out;
    // tmp is set only on this path; the caller takes a non-empty tmp as the sign that there is a
    // folder to delete. The process id keeps runs at the same time apart.
    tmp = std::filesystem::temp_directory_path() / ("hf_music_" + std::to_string(::getpid()));
    std::filesystem::create_directories(tmp);
    for (int i = 0; i < 20; ++i) {
        auto p = tmp / ("Track" + std::to_string(i) + ".wav");
        // Mono 16-bit sound: 90 x 22,050 x 2 = 3,969,000 bytes a track, about 79 MB for the
        // twenty.
        const std::uint32_t rate = 22050, bytes = 90 * rate * 2;
        std::ofstream f(p, std::ios::binary);
        auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
        // The RIFF size leaves out its own first 8 bytes, hence 36 bytes of header plus the
        // samples. The numbers go out in the machine's byte order, which must be little-endian for
        // a WAV file.
        f.write("RIFF", 4); u32(36 + bytes); f.write("WAVEfmt ", 8); u32(16); u16(1); u16(1); u32(rate); u32(rate * 2);
        u16(2); u16(16); f.write("data", 4); u32(bytes);
        std::vector<std::int16_t> s(bytes / 2);
        // A sawtooth from 0 to 1999 with a steeper step for each track: track 0 climbs by 3 a
        // sample, about 33 cycles a second.
        for (std::size_t k = 0; k < s.size(); ++k) s[k] = static_cast<std::int16_t>((k * (i + 3)) % 2000);
        f.write(reinterpret_cast<const char*>(s.data()), bytes);
        out.push_back(p.string());
    }
    return out;
}

void BM_ResidentMemoryAfterEveryMusicSourcePlayedOnce(benchmark::State& state) {
    Log::setEcho(false);
    // The last 0 keeps a driver already set in the environment. It has to come before the device
    // is opened.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Audio::shared().setRecording(false);
    if (!Audio::shared().open()) {
        state.SkipWithError("no audio device");
        return;
    }
    std::filesystem::path tmp;
    auto files = musicFiles(tmp);
    for (auto _ : state) {
        // Taken after the files are listed or made, so that work is not part of added_MB.
        long before = residentKb();
        Scene scene;
        std::size_t decoded = 0;
        int decoders = 0;
        for (std::size_t i = 0; i < files.size(); ++i) {
            Object& o = scene.create("Music" + std::to_string(i));
            auto& src = o.add<AudioSource>();
            src.clip = AudioClip::loadFile(files[i], "Music/" + std::to_string(i), AudioClip::Decoding::Streamed);
            if (!src.clip) continue;
            src.loop = true;
            // The wait below looks every 5 ms, at most 200 times, so a track that doesn't advance
            // costs one second and cannot hang the run.
            src.play();
            // Heard for a moment (its decoder open and decoding), then kept at its place, as the
            // music slots do.
            for (int waited = 0; waited < 200 && src.time() <= 0.0f; ++waited) SDL_Delay(5);
            // Read while this track still plays and the earlier ones are paused, so the maximum
            // shows whether paused tracks hold on to their decoders.
            decoders = std::max(decoders, Audio::shared().openStreams());
            decoded += src.clip->bytes();
            src.pause();
        }
        // Must be read before the scene is cleared, while the paused sources still hold their
        // clips.
        long after = residentKb();
        state.counters["tracks"] = static_cast<double>(files.size());
        state.counters["decoded_MB"] = static_cast<double>(decoded) / (1024.0 * 1024.0);
        state.counters["decoders"] = static_cast<double>(decoders);
        state.counters["resident_MB"] = static_cast<double>(after) / 1024.0;
        state.counters["added_MB"] = static_cast<double>(after - before) / 1024.0;
        scene.clear();
    }
    Audio::shared().close();
    // An empty tmp means the tracks came from the asset folder, which must stay.
    if (!tmp.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(tmp, ec);
    }
}
// Once only: a second pass would start from memory the first had already grown.
BENCHMARK(BM_ResidentMemoryAfterEveryMusicSourcePlayedOnce)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
