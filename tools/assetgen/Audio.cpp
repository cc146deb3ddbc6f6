/*
 * Synthesises sound into a mono float buffer and encodes it as Ogg Vorbis. The voices compute one
 * value per sample and pass it to Track::add, which sums, so they may overlap freely; the drums
 * are presets of tone and noise. echo, fadeOut and normalize rework the buffer as it stands, so
 * they belong after the voices they should affect. Sums can pass 1, where encodeOgg clips, so
 * normalize should come last before encoding.
 */
#include "Audio.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace assetgen {

namespace {
constexpr double kTau = 6.283185307179586;

// Phase counts whole cycles, not radians, and only its fraction matters. Noise ignores the phase
// and draws a new random value per call.
double osc(Wave w, double phase, Rng& rng) {
    double p = phase - std::floor(phase);
    switch (w) {
        case Wave::Sine: return std::sin(p * kTau);
        case Wave::Square: return p < 0.5 ? 0.6 : -0.6;
        case Wave::Pulse: return p < 0.25 ? 0.6 : -0.6;
        // Rises from -1 at p 0 through 0 at 0.25 to 1 at 0.5, then falls back.
        case Wave::Triangle: return (p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
        case Wave::Saw: return (2 * p - 1) * 0.6;
        case Wave::Noise: return rng.unit() * 2 - 1;
    }
    return 0;
}
}  // namespace

// Note 69 is 440 Hz and twelve steps double it, so 81 gives 880 and 57 gives 220.
double noteFreq(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

double Env::at(double t, double length) const {
    if (t < 0) return 0;
    double level;
    // With an attack of 0 this branch is not reached, so nothing is divided by zero; the decay
    // branch works alike. With the defaults, t 0.03 gives 1 - 0.3 * 0.025 / 0.05 = 0.85.
    if (t < attack) level = t / attack;
    else if (t < attack + decay) level = 1 - (1 - sustain) * (t - attack) / decay;
    else level = sustain;
    // The release scales whatever level the curve has by then and reaches 0 at length + release,
    // where tone and noise stop.
    if (t > length) level *= std::max(0.0, 1 - (t - length) / release);
    return level;
}

void Track::add(long i, double v) {
    long n = static_cast<long>(s_.size());
    if (n == 0) return;
    if (i < 0 || i >= n) {
        if (!wrap_) return;
        // The remainder of a negative number is negative in C++, hence the second step: with n
        // 100, -3 becomes 97 and 205 becomes 5.
        i = ((i % n) + n) % n;
    }
    s_[static_cast<size_t>(i)] += static_cast<float>(v);
}

void Track::tone(double start, double dur, double f0, double f1, Wave w, double vol, Env e, double vibrato) {
    Rng rng(static_cast<std::uint64_t>(f0 * 1000 + start * 77));
    long first = std::lround(start * kRate);
    long count = static_cast<long>((dur + e.release) * kRate);
    double phase = 0;
    for (long k = 0; k < count; ++k) {
        double t = static_cast<double>(k) / kRate;
        // The glide reaches f1 at dur and holds it through the release.
        double f = f0 + (f1 - f0) * std::min(1.0, t / dur);
        // vibrato is a fraction of the pitch, 0.01 meaning one percent either way, and swells in
        // over the first quarter second.
        if (vibrato > 0) f *= 1 + vibrato * std::sin(t * kTau * 5.5) * std::min(1.0, t * 4);
        // Summing the phase step by step keeps the wave continuous while the pitch changes.
        phase += f / kRate;
        add(first + k, osc(w, phase, rng) * vol * e.at(t, dur));
    }
}

void Track::noise(double start, double dur, double vol, Env e, double c0, double c1, bool highpass,
                  std::uint64_t seed) {
    Rng rng(seed);
    long first = std::lround(start * kRate);
    long count = static_cast<long>((dur + e.release) * kRate);
    double low = 0;
    for (long k = 0; k < count; ++k) {
        double t = static_cast<double>(k) / kRate;
        double cutoff = c0 + (c1 - c0) * std::min(1.0, t / dur);
        // One-pole low-pass: a is the share of the remaining distance covered per sample, about
        // 0.51 at 2500 Hz. The high-pass is the input minus this low part.
        double a = 1 - std::exp(-kTau * cutoff / kRate);
        double n = rng.unit() * 2 - 1;
        low += a * (n - low);
        add(first + k, (highpass ? n - low : low) * vol * e.at(t, dur));
    }
}

// Karplus-Strong: a delay line of noise, averaged as it circulates, rings like a plucked string.
void Track::pluck(double start, double freq, double dur, double vol, double brightness, std::uint64_t seed) {
    Rng rng(seed + static_cast<std::uint64_t>(freq * 10));
    // At least 2, so that i and its neighbour j differ. 440 Hz gives 22050 / 440 = 50 samples,
    // rounded down.
    size_t period = std::max<size_t>(2, static_cast<size_t>(kRate / freq));
    std::vector<double> line(period);
    for (double& v : line) v = rng.unit() * 2 - 1;
    long first = std::lround(start * kRate);
    long count = static_cast<long>(dur * kRate);
    // Brightness 0 averages both neighbours equally and dulls the string fast; 1 gives 0.999 and
    // keeps the high tones ringing.
    double damp = 0.5 + 0.499 * brightness;
    for (long k = 0; k < count; ++k) {
        size_t i = static_cast<size_t>(k) % period, j = (i + 1) % period;
        double out = line[i];
        line[i] = (line[i] * damp + line[j] * (1 - damp)) * 0.996;
        // The last 441 samples, 20 ms, fade out so the cut does not click.
        double tail = std::min(1.0, (count - k) / (0.02 * kRate));
        add(first + k, out * vol * tail);
    }
}

void Track::kick(double start, double vol) {
    // A sustain of 0 lets the drum die away by itself, here after 0.102 s.
    tone(start, 0.12, 140, 45, Wave::Sine, vol, {0.002, 0.1, 0.0, 0.03});
}
void Track::snare(double start, double vol) {
    noise(start, 0.12, vol * 0.8, {0.001, 0.1, 0.0, 0.03}, 5000, 2500, false, 11);
    tone(start, 0.06, 220, 160, Wave::Triangle, vol * 0.4, {0.001, 0.05, 0.0, 0.02});
}
void Track::hat(double start, double vol, bool open) {
    noise(start, open ? 0.12 : 0.03, vol * 0.5, {0.001, open ? 0.1 : 0.03, 0.0, 0.02}, 3000, 3000, true, 13);
}
void Track::tom(double start, double freq, double vol) {
    tone(start, 0.2, freq * 1.4, freq, Wave::Sine, vol, {0.002, 0.18, 0.0, 0.05});
}

void Track::echo(double delay, double gain) {
    long d = static_cast<long>(delay * kRate);
    // Running backwards reads each source sample before it gets its own echo, so the sound repeats
    // once; forwards it would feed back.
    for (long i = static_cast<long>(s_.size()) - 1; i >= d; --i)
        s_[static_cast<size_t>(i)] += static_cast<float>(s_[static_cast<size_t>(i - d)] * gain);
}

void Track::fadeOut(double seconds) {
    size_t n = std::min(s_.size(), static_cast<size_t>(seconds * kRate));
    // k counts from the end, so the very last sample becomes 0.
    for (size_t k = 0; k < n; ++k) s_[s_.size() - 1 - k] *= static_cast<float>(k) / static_cast<float>(n);
}

void Track::normalize(double peak) {
    float m = 0;
    for (float v : s_) m = std::max(m, std::abs(v));
    // A silent track stays as it is, since the gain would divide by zero.
    if (m <= 0) return;
    float g = static_cast<float>(peak / m);
    for (float& v : s_) v *= g;
}

std::vector<std::uint8_t> encodeOgg(const std::vector<float>& samples, int serial, float quality) {
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, 1, kRate, quality) != 0) throw std::runtime_error("vorbis init failed");
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, serial);
    std::vector<std::uint8_t> out;
    ogg_page page;
    auto emit = [&](const ogg_page& p) {
        out.insert(out.end(), p.header, p.header + p.header_len);
        out.insert(out.end(), p.body, p.body + p.body_len);
    };
    ogg_packet h, hc, hcode;
    vorbis_analysis_headerout(&vd, &vc, &h, &hc, &hcode);
    ogg_stream_packetin(&os, &h);
    ogg_stream_packetin(&os, &hc);
    // The flush after the three headers ends their page, because Vorbis audio has to begin on a
    // fresh one.
    ogg_stream_packetin(&os, &hcode);
    while (ogg_stream_flush(&os, &page)) emit(page);

    auto drain = [&] {
        ogg_packet op;
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                while (ogg_stream_pageout(&os, &page)) emit(page);
            }
        }
    };
    constexpr size_t kChunk = 4096;
    for (size_t pos = 0; pos < samples.size(); pos += kChunk) {
        size_t n = std::min(kChunk, samples.size() - pos);
        float** buf = vorbis_analysis_buffer(&vd, static_cast<int>(n));
        for (size_t i = 0; i < n; ++i) buf[0][i] = std::clamp(samples[pos + i], -1.0f, 1.0f);
        vorbis_analysis_wrote(&vd, static_cast<int>(n));
        drain();
    }
    // Writing 0 samples marks the end, so the encoder releases its last blocks.
    vorbis_analysis_wrote(&vd, 0);
    drain();
    while (ogg_stream_flush(&os, &page)) emit(page);
    ogg_stream_clear(&os);
    // Block and state go before the info they were set up from.
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

}  // namespace assetgen
