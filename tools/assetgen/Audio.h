#pragma once
// Sound synthesis at 22.05 kHz mono: oscillators, envelopes, filtered noise, plucked strings,
// drums, and the Ogg Vorbis encoder with a fixed stream serial.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Rng.h"

namespace assetgen {

constexpr int kRate = 22050;

enum class Wave { Sine, Square, Pulse, Triangle, Saw, Noise };

struct Env {
    double attack = 0.005, decay = 0.05, sustain = 0.7, release = 0.05;
    double at(double t, double length) const;  // level at time t of a note held for length
};

class Track {
public:
    explicit Track(double seconds, bool wrap = false)
        : s_(static_cast<size_t>(seconds * kRate), 0.0f), wrap_(wrap) {}
    size_t size() const { return s_.size(); }
    double seconds() const { return static_cast<double>(s_.size()) / kRate; }
    // Adds one sample; past the end it wraps for a looping track and is dropped otherwise.
    void add(long i, double v);
    const std::vector<float>& samples() const { return s_; }
    std::vector<float>& samples() { return s_; }

    void tone(double start, double dur, double f0, double f1, Wave w, double vol, Env e = {}, double vibrato = 0);
    void noise(double start, double dur, double vol, Env e, double cutoff0, double cutoff1, bool highpass = false,
               std::uint64_t seed = 1);
    void pluck(double start, double freq, double dur, double vol, double brightness = 0.5, std::uint64_t seed = 3);
    void kick(double start, double vol);
    void snare(double start, double vol);
    void hat(double start, double vol, bool open = false);
    void tom(double start, double freq, double vol);
    void echo(double delay, double gain);
    void fadeOut(double seconds);
    void normalize(double peak = 0.9);

private:
    std::vector<float> s_;
    bool wrap_;
};

std::vector<std::uint8_t> encodeOgg(const std::vector<float>& samples, int serial, float quality);

double noteFreq(int midi);

}  // namespace assetgen
