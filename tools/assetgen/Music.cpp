// The music tracks, composed by rule: a chord progression, a melody built from motifs that come
// back in an A A B A form, a backing and a drum pattern, played on simple Western and 8-bit
// instruments. Looping tracks are rendered on a ring so every note tail crosses the loop point
// and the loop has no click.
#include <cmath>
#include <string>
#include <vector>

#include "AssetWriter.h"
#include "Audio.h"

namespace assetgen {

namespace {

enum class Scale { Major, Minor, Dorian, Mixolydian, HarmonicMinor, Pentatonic };
enum class Lead { Whistle, Square, Pulse, Harmonica, Banjo, Guitar, Bell, Piano, None };
enum class Backing { Strum, Oompah, Arp, Pad, BanjoRoll, Walking, Sparse };
enum class Drums { None, Train, Rock, Tribal, Battle, Swing, March };

struct Style {
    const char* name;
    bool loop;
    int bpm;
    double seconds;  // about; rounded to whole four-bar phrases
    int root;        // midi note of the key
    Scale scale;
    std::vector<int> progression;  // scale degrees, one chord per bar
    Lead lead;
    Backing backing;
    Drums drums;
    // Motifs depend on seed and density alone. The three styles with seed 1 fall on the same side
    // of each density threshold, so they share one set of motifs.
    unsigned seed;
    bool swing = false;
    // Works by thresholds: below 0.4 picks from long-note rhythms, below 0.5 also leaves rests,
    // above 0.8 favours eighth notes. Values from 0.5 to 0.8 behave alike.
    double density = 0.7;  // how busy the melody is
};

// Semitones above the root, rising within one octave. pitch takes the list's size as the number of
// steps per octave, which is 5 for Pentatonic and 7 for the others.
std::vector<int> intervals(Scale s) {
    switch (s) {
        case Scale::Major: return {0, 2, 4, 5, 7, 9, 11};
        case Scale::Minor: return {0, 2, 3, 5, 7, 8, 10};
        case Scale::Dorian: return {0, 2, 3, 5, 7, 9, 10};
        case Scale::Mixolydian: return {0, 2, 4, 5, 7, 9, 10};
        case Scale::HarmonicMinor: return {0, 2, 3, 5, 7, 8, 11};
        case Scale::Pentatonic: return {0, 2, 4, 7, 9};
    }
    return {0, 2, 4, 5, 7, 9, 11};
}

// The 20 named slots, in slot order.
const std::vector<Style>& styles() {
    // Built once and kept for the whole run, so a Composer may hold a reference into it. The
    // position is the slot number, one less than the number in the name.
    static const std::vector<Style> s = {
        {"1_ZK3_Main_Theme_Whistle", false, 92, 40, 62, Scale::Major, {0, 3, 4, 0, 5, 3, 4, 4}, Lead::Whistle, Backing::Strum, Drums::Train, 1},
        {"2_ZK3_Early_Title_Doodle", true, 108, 36, 65, Scale::Major, {0, 4, 5, 3}, Lead::Pulse, Backing::Arp, Drums::None, 2, false, 0.5},
        {"3_ZK3_Title_8bit", true, 120, 40, 62, Scale::Major, {0, 3, 4, 0, 5, 3, 4, 4}, Lead::Square, Backing::Arp, Drums::Rock, 1},
        {"4_ZK3_Drums_Doodle", true, 100, 38, 57, Scale::Pentatonic, {0, 0, 3, 4}, Lead::Pulse, Backing::Sparse, Drums::Tribal, 4, false, 0.3},
        {"5_ZK3_Lonely", true, 68, 48, 57, Scale::Minor, {0, 5, 3, 4}, Lead::Harmonica, Backing::Sparse, Drums::None, 5, false, 0.45},
        {"6_ZK3_Jazzy_Town", true, 120, 40, 60, Scale::Mixolydian, {0, 5, 1, 4}, Lead::Piano, Backing::Walking, Drums::Swing, 6, true, 0.65},
        {"7_ZK3_Harmonica_Groove_EDITED", true, 104, 40, 55, Scale::Mixolydian, {0, 0, 3, 0, 4, 3, 0, 4}, Lead::Harmonica, Backing::Strum, Drums::Train, 7, true, 0.6},
        {"8_ZK3_Banjo_Textures", true, 116, 40, 67, Scale::Major, {0, 3, 0, 4}, Lead::Banjo, Backing::BanjoRoll, Drums::None, 8, false, 0.55},
        {"9_ZK3_Main_Title_8bit_Developed_EDITED", true, 126, 46, 62, Scale::Major, {0, 3, 4, 0, 5, 3, 4, 4}, Lead::Square, Backing::Arp, Drums::Rock, 1, false, 0.8},
        {"10_ZK3_Town_8bit_Developed", true, 108, 40, 65, Scale::Major, {0, 3, 4, 0, 3, 4, 1, 4}, Lead::Pulse, Backing::Oompah, Drums::Rock, 10, false, 0.7},
        {"11_ZK3_Town", true, 100, 42, 60, Scale::Major, {0, 3, 4, 0}, Lead::Whistle, Backing::Strum, Drums::Train, 11, false, 0.55},
        {"12_ZK3_Battle_1", true, 152, 40, 57, Scale::Minor, {0, 5, 6, 4, 0, 5, 3, 4}, Lead::Square, Backing::Arp, Drums::Battle, 12, false, 0.9},
        {"13_ZK3_Trailer", true, 90, 44, 55, Scale::Minor, {0, 5, 2, 6}, Lead::Bell, Backing::Pad, Drums::March, 13, false, 0.5},
        {"14_ZK3_Forest_Texture", true, 78, 48, 62, Scale::Dorian, {0, 3, 0, 6}, Lead::Bell, Backing::Pad, Drums::None, 14, false, 0.35},
        {"15_ZK3_Enchanted", true, 84, 44, 64, Scale::Major, {0, 1, 3, 0}, Lead::Bell, Backing::Arp, Drums::None, 15, false, 0.5},
        {"16_ZK3_Forest_8", true, 112, 40, 62, Scale::Dorian, {0, 6, 3, 0}, Lead::Pulse, Backing::Arp, Drums::Rock, 16, false, 0.65},
        {"17_ZK3_Intro_8bit", true, 140, 36, 52, Scale::HarmonicMinor, {0, 0, 5, 4}, Lead::Square, Backing::Arp, Drums::Battle, 17, false, 0.75},
        {"18_ZK3_Defeat", false, 66, 32, 57, Scale::Minor, {0, 5, 3, 4, 0, 3, 4, 0}, Lead::Harmonica, Backing::Pad, Drums::None, 18, false, 0.4},
        {"19_ZK3_Desolate", true, 60, 48, 50, Scale::Minor, {0, 0, 5, 4}, Lead::Whistle, Backing::Pad, Drums::None, 19, false, 0.25},
        {"20_ZK3_Shop_Banjo", true, 132, 40, 67, Scale::Major, {0, 0, 3, 4, 0, 3, 4, 0}, Lead::Banjo, Backing::Oompah, Drums::None, 20, false, 0.75},
    };
    return s;
}

// Turns one Style into a finished Track. The constructor fixes the timing, makeMotifs makes all
// the random choices, and each bar then layers backing, drums and melody over its chord. Positions
// inside a bar are in beats; they become seconds when multiplied by beat and added to at, the
// start of the bar. A second render would go on drawing from the same rng and so build other
// motifs.
class Composer {
public:
    explicit Composer(const Style& s) : S(s), scale(intervals(s.scale)), rng(s.seed * 7919u + 13) {
        beat = 60.0 / S.bpm;
        // Rounds to whole four-bar phrases, with at least two of them. At 92 bpm a bar lasts 2.61
        // s, so 40 s is 15.3 bars or 3.83 phrases, which becomes 16 bars and 41.7 s.
        bars = std::max(8, static_cast<int>(std::round(S.seconds / (4 * beat) / 4)) * 4);
        // One-shot tracks get 3 s more, room for the closing chord of 2.5 s.
        total = bars * 4 * beat + (S.loop ? 0 : 3.0);
    }

    Track render() {
        Track t(total, S.loop);
        // Must run before the loop, as melody reads the motifs built here.
        makeMotifs();
        for (int bar = 0; bar < bars; ++bar) {
            // A progression shorter than the track starts over: with four chords, bar 5, counted
            // from 0, plays the second one again.
            int chord = S.progression[static_cast<size_t>(bar) % S.progression.size()];
            double at = bar * 4 * beat;
            backing(t, at, chord, bar);
            drums(t, at, bar);
            melody(t, at, chord, bar);
        }
        if (!S.loop) {  // a last chord rings out
            double at = bars * 4 * beat;
            for (int k : {0, 2, 4}) t.pluck(at, noteFreq(pitch(k, 0) - 12), 2.5, 0.22, 0.4);
            t.tone(at, 1.5, noteFreq(pitch(0, 0)), noteFreq(pitch(0, 0)), Wave::Sine, 0.2, {0.01, 0.5, 0.5, 1.0});
            t.fadeOut(1.0);
        }
        t.normalize(0.8);
        return t;
    }

private:
    // Midi note of scale step k above the chord root of degree d (steps may run past an octave).
    int pitch(int k, int degree) const {
        int n = static_cast<int>(scale.size());
        int idx = degree + k;
        // floor rather than integer division, so that steps below the root land in the octave
        // beneath. With 7 notes, idx -2 gives oct -1 and entry 5, while idx 9 gives oct 1 and
        // entry 2.
        int oct = static_cast<int>(std::floor(static_cast<double>(idx) / n));
        return S.root + oct * 12 + scale[static_cast<size_t>(idx - oct * n)];
    }

    struct Note {
        double start, len;  // in beats within the bar
        int step;           // scale step above the chord root
    };
    using Motif = std::vector<Note>;

    // Picks a rhythm, then lets each note wander a small random way from the one before. Steps are
    // counted from the chord root, so one motif can be played over any chord.
    Motif makeBar(int startStep) {
        // Entries are picked by number below, so their order matters: 6 to 8 are long-note
        // rhythms, 1 and 9 busy ones.
        static const std::vector<std::vector<int>> rhythms = {  // in eighths, summing to 8
            {2, 1, 1, 2, 2}, {1, 1, 1, 1, 2, 2}, {3, 1, 2, 2}, {4, 2, 2}, {2, 2, 2, 2},
            {1, 1, 2, 1, 1, 2}, {2, 2, 4}, {6, 2}, {3, 3, 2}, {1, 1, 1, 1, 1, 1, 2}};
        Motif m;
        size_t pick = static_cast<size_t>(rng.range(0, static_cast<int>(rhythms.size())));
        if (S.density < 0.4) pick = static_cast<size_t>(rng.range(6, 9));
        else if (S.density > 0.8 && rng.chance(0.6f)) pick = rng.chance(0.5f) ? 1 : 9;
        double at = 0;
        int step = startStep;
        for (int len : rhythms[pick]) {
            bool strong = std::fmod(at, 2.0) < 0.01;
            // Beats 0 and 2 land on a chord tone, which ties the random walk to the harmony.
            if (strong) step = nearestChordTone(step);
            m.push_back({at, len * 0.5, step});
            at += len * 0.5;
            int move = rng.range(-2, 3);
            // A zero move becomes one step up or down, so a note repeats only when the clamp or
            // the chord-tone snap brings it back.
            if (move == 0) move = rng.chance(0.5f) ? 1 : -1;
            step = std::clamp(step + move, -2, 9);
        }
        // Dropping the last note leaves a gap before the next bar. At least two notes remain, so
        // makeMotifs can rely on back().
        if (S.density < 0.5 && m.size() > 2 && rng.chance(0.5f)) m.pop_back();  // breathe
        return m;
    }

    // Root, third or fifth of the chord nearest to the given step.
    static int nearestChordTone(int step) {
        int best = 0, bestD = 100;
        // The range covers each step makeBar can pass. The strict comparison lets the lower tone
        // win a tie: step 1 gives 0 and step 3 gives 2, while step 6 gives 7.
        for (int c = -7; c <= 11; ++c) {
            int m = ((c % 7) + 7) % 7;
            if (m != 0 && m != 2 && m != 4) continue;
            if (std::abs(c - step) < bestD) best = c, bestD = std::abs(c - step);
        }
        return best;
    }

    void makeMotifs() {
        // The second bar of each pair starts from the step where the first one ended, so the two
        // join up. The B part begins higher, at 6, which snaps to 7. The calls share the rng, so
        // reordering them changes the tunes.
        a1 = makeBar(4);
        a2 = makeBar(a1.back().step);
        b1 = makeBar(6);
        b2 = makeBar(b1.back().step);
        // Two half notes, the third and then the root, so the phrase comes to rest.
        cadence = {{0, 2, 2}, {2, 2, 0}};
    }

    const Motif& motifFor(int bar) const {
        // Sixteen bars make one A A B A round, and phrase 2 is the B part. Bar 10 has phrase 2 and
        // inPhrase 2 and plays b1; bar 15 is the cadence.
        int phrase = (bar / 4) % 4, inPhrase = bar % 4;
        bool b = phrase == 2;
        // A one-shot track has to close even if it ends before bar 15: one of 8 bars has only
        // phrases 0 and 1.
        if (!S.loop && bar == bars - 1) return cadence;
        if (inPhrase == 3 && phrase == 3) return cadence;
        if (b) return inPhrase % 2 == 0 ? b1 : b2;
        return inPhrase % 2 == 0 ? a1 : a2;
    }

    double swung(double beatPos) const {
        if (!S.swing) return beatPos;
        double whole = std::floor(beatPos), frac = beatPos - whole;
        // Delays the off-beat eighth from 1/2 to 2/3 of the beat, so 1.5 becomes 1.667. Whole
        // beats and sixteenths stay put, and the tolerance absorbs floating-point error.
        return whole + (std::abs(frac - 0.5) < 0.01 ? 2.0 / 3.0 : frac);
    }

    void melody(Track& t, double at, int chord, int bar) {
        if (S.lead == Lead::None) return;
        bool rest = S.density < 0.5 && bar % 4 == 1;  // sparse tracks leave room
        if (rest) return;
        for (const Note& n : motifFor(bar)) {
            double start = at + swung(n.start) * beat, len = n.len * beat;
            int midi = pitch(n.step, chord);
            play(t, start, len, midi, 0.32);
        }
    }

    void play(Track& t, double start, double len, int midi, double vol) {
        double f = noteFreq(midi);
        switch (S.lead) {
            case Lead::Whistle:
                t.tone(start, len * 0.95, f, f, Wave::Sine, vol, {0.03, 0.1, 0.8, 0.08}, 0.012);
                t.tone(start, len * 0.95, f * 2, f * 2, Wave::Sine, vol * 0.06, {0.03, 0.1, 0.8, 0.08}, 0.012);
                break;
            case Lead::Square: t.tone(start, len * 0.9, f, f, Wave::Square, vol * 0.55, {0.003, 0.08, 0.6, 0.04}, 0.004); break;
            case Lead::Pulse: t.tone(start, len * 0.85, f, f, Wave::Pulse, vol * 0.6, {0.003, 0.06, 0.6, 0.04}); break;
            case Lead::Harmonica:
                t.tone(start, len * 0.95, f, f, Wave::Square, vol * 0.3, {0.04, 0.1, 0.8, 0.08}, 0.015);
                t.tone(start, len * 0.95, f, f, Wave::Triangle, vol * 0.5, {0.04, 0.1, 0.8, 0.08}, 0.015);
                break;
            // The minimum lets short notes ring: an eighth at 132 bpm lasts only 0.23 s.
            case Lead::Banjo: t.pluck(start, f, std::max(0.4, len), vol * 1.2, 0.75); break;
            case Lead::Guitar: t.pluck(start, f, std::max(0.6, len * 1.5), vol, 0.35); break;
            case Lead::Bell:
                t.tone(start, len, f, f, Wave::Sine, vol * 0.8, {0.002, 0.6, 0.2, 0.6});
                // 2.76 is not a whole multiple of f, and such an off-key partial gives the
                // metallic ring of a bell.
                t.tone(start, len * 0.5, f * 2.76, f * 2.76, Wave::Sine, vol * 0.15, {0.002, 0.3, 0.0, 0.3});
                break;
            case Lead::Piano:
                t.tone(start, len, f, f, Wave::Triangle, vol * 0.6, {0.002, 0.4, 0.3, 0.15});
                t.tone(start, len, f * 2, f * 2, Wave::Sine, vol * 0.2, {0.002, 0.25, 0.1, 0.1});
                break;
            case Lead::None: break;
        }
    }

    void chordTones(int chord, int base, int out[3]) const {
        // Every second scale step builds the chord, and base shifts it in semitones. In Major on
        // 62, chord 3 with base -12 gives 55, 59 and 62.
        for (int i = 0; i < 3; ++i) out[i] = pitch(i * 2, chord) + base;
    }

    void backing(Track& t, double at, int chord, int bar) {
        int c[3];
        chordTones(chord, -12, c);
        int bass = pitch(0, chord) - 24;
        // The backing takes its sound from the lead: a Square or Pulse lead brings synthetic bass
        // tones, any other lead a plucked bass.
        bool eightBit = S.lead == Lead::Square || S.lead == Lead::Pulse;
        auto bassNote = [&](double b, int midi, double len) {
            if (eightBit) t.tone(at + b * beat, len * beat * 0.9, noteFreq(midi), noteFreq(midi), Wave::Triangle, 0.35, {0.003, 0.05, 0.8, 0.03});
            else t.pluck(at + b * beat, noteFreq(midi), len * beat * 1.2, 0.4, 0.2, 5);
        };
        switch (S.backing) {
            case Backing::Strum:
                bassNote(0, bass, 1);
                // Seven semitones make a perfect fifth in any scale; unlike pitch, this ignores
                // the scale's own steps.
                bassNote(2, bass + 7, 1);
                // The notes start 12 ms apart from low to high, like a downstroke; the softer
                // off-beat strokes below run from high to low.
                for (double b : {1.0, 3.0})
                    for (int i = 0; i < 3; ++i) t.pluck(at + swung(b) * beat + i * 0.012, noteFreq(c[i]), beat * 1.5, 0.16, 0.35, 9);
                for (double b : {1.5, 3.5})
                    for (int i = 0; i < 3; ++i) t.pluck(at + swung(b) * beat + i * 0.01, noteFreq(c[2 - i]), beat, 0.1, 0.35, 11);
                break;
            case Backing::Oompah:
                bassNote(0, bass, 1);
                bassNote(2, bass + 7, 1);
                for (double b : {1.0, 3.0})
                    for (int i = 0; i < 3; ++i) {
                        if (eightBit) t.tone(at + b * beat, beat * 0.4, noteFreq(c[i] + 12), noteFreq(c[i] + 12), Wave::Pulse, 0.08, {0.002, 0.05, 0.5, 0.03});
                        else t.pluck(at + b * beat, noteFreq(c[i] + 12), beat, 0.14, 0.7, 13);
                    }
                break;
            case Backing::Arp: {
                bassNote(0, bass, 2);
                bassNote(2, bass, 2);
                // Above 130 bpm the arpeggio doubles to sixteenths, 16 notes a bar rather than 8.
                // i starts again at 0 in each bar, so the downbeat gets the chord root.
                double step = S.bpm > 130 ? 0.25 : 0.5;
                int i = 0;
                for (double b = 0; b < 4; b += step, ++i) {
                    int n = c[i % 3] + 12;
                    if (eightBit) t.tone(at + b * beat, step * beat * 0.8, noteFreq(n), noteFreq(n), Wave::Pulse, 0.07, {0.002, 0.04, 0.4, 0.02});
                    else t.tone(at + b * beat, step * beat, noteFreq(n), noteFreq(n), Wave::Sine, 0.1, {0.002, 0.3, 0.1, 0.3});
                }
                break;
            }
            case Backing::Pad:
                for (int i = 0; i < 3; ++i)
                    t.tone(at, 4 * beat, noteFreq(c[i]), noteFreq(c[i]), Wave::Triangle, 0.09, {0.4 * beat, beat, 0.8, beat}, 0.004);
                bassNote(0, bass, 4);
                if (S.bpm <= 66) t.noise(at, 4 * beat, 0.05, {beat, beat, 0.8, beat}, 500, 900, false, static_cast<std::uint64_t>(bar) + 3);
                break;
            case Backing::BanjoRoll: {
                bassNote(0, bass, 1);
                bassNote(2, bass + 7, 1);
                static constexpr int roll[8] = {0, 1, 2, 1, 0, 2, 1, 2};
                for (int i = 0; i < 8; ++i) t.pluck(at + i * 0.5 * beat, noteFreq(c[roll[i]] + 12), beat * 0.8, 0.12, 0.8, 15);
                break;
            }
            case Backing::Walking:
                for (int b = 0; b < 4; ++b) {
                    // Scale steps, not semitones: in Mixolydian on 60, chord 0 gives 36, 40, 43
                    // and 45.
                    static constexpr int walk[4] = {0, 2, 4, 5};
                    bassNote(b, pitch(walk[b], chord) - 24, 1);
                }
                for (double b : {1.0, 2.5})
                    for (int i = 0; i < 3; ++i)
                        t.tone(at + swung(b) * beat, beat * 0.5, noteFreq(c[i] + 12), noteFreq(c[i] + 12), Wave::Triangle, 0.06, {0.002, 0.2, 0.3, 0.1});
                break;
            case Backing::Sparse:
                bassNote(0, bass, 3);
                if (bar % 2 == 1) t.pluck(at + 2 * beat, noteFreq(c[1]), 2 * beat, 0.15, 0.3, 17);
                break;
        }
    }

    void drums(Track& t, double at, int bar) {
        // Turns beats into seconds with swing applied, so the patterns below can be written in
        // straight time.
        auto b = [&](double beatPos) { return at + swung(beatPos) * beat; };
        switch (S.drums) {
            case Drums::None: break;
            case Drums::Train:
                // Hats between the beats are louder than those on them, which gives the chugging
                // feel.
                for (double x = 0; x < 4; x += 0.5) t.hat(b(x), std::fmod(x, 1.0) < 0.01 ? 0.15 : 0.25);
                t.kick(b(0), 0.5), t.kick(b(2), 0.5);
                t.snare(b(1), 0.22), t.snare(b(3), 0.22);
                break;
            case Drums::Rock:
                t.kick(b(0), 0.55), t.kick(b(2), 0.55);
                if (bar % 2) t.kick(b(2.5), 0.4);
                t.snare(b(1), 0.35), t.snare(b(3), 0.35);
                for (double x = 0; x < 4; x += 0.5) t.hat(b(x), 0.18);
                break;
            case Drums::Tribal:
                t.tom(b(0), 110, 0.6), t.tom(b(1.5), 110, 0.4), t.tom(b(2), 150, 0.5), t.tom(b(3), 90, 0.5);
                if (bar % 2) t.tom(b(3.5), 150, 0.4), t.tom(b(3.75), 150, 0.3);
                for (double x = 0; x < 4; x += 1) t.hat(b(x + 0.5), 0.12);
                break;
            case Drums::Battle:
                for (double x = 0; x < 4; x += 0.5) t.kick(b(x), 0.45);
                t.snare(b(1), 0.4), t.snare(b(3), 0.4);
                for (double x = 0; x < 4; x += 0.25) t.hat(b(x), 0.12);
                // A fill in the last bar of each four-bar phrase, the same phrases motifFor
                // counts.
                if (bar % 4 == 3) t.snare(b(3.5), 0.3), t.snare(b(3.75), 0.35);
                break;
            case Drums::Swing:
                for (double x : {0.0, 1.0, 1.5, 2.0, 3.0, 3.5}) t.hat(b(x), 0.16, x == 0.0 || x == 2.0);
                t.kick(b(0), 0.3), t.snare(b(1), 0.12), t.snare(b(3), 0.12);
                break;
            case Drums::March:
                t.tom(b(0), 80, 0.7), t.tom(b(2), 80, 0.6);
                // Four sixteenths that swell towards the next bar: 0.15, 0.225, 0.3, 0.375.
                for (double x = 3; x < 4; x += 0.25) t.snare(b(x), 0.15 + (x - 3) * 0.3);
                t.snare(b(1), 0.25);
                break;
        }
    }

    const Style& S;
    std::vector<int> scale;
    Rng rng;
    double beat = 0.5, total = 0;
    int bars = 16;
    Motif a1, a2, b1, b2, cadence;
};

}  // namespace

// slot counts from 0 and must stay below musicTrackCount(), since the table access does no range
// check.
void writeMusicTrack(AssetWriter& out, int slot) {
    const Style& s = styles()[static_cast<size_t>(slot)];
    Track t = Composer(s).render();
    out.audio("music", std::string("Music/") + s.name, encodeOgg(t.samples(), 2000 + slot, 0.0f), t.seconds());
}

int musicTrackCount() { return static_cast<int>(styles().size()); }

}  // namespace assetgen
