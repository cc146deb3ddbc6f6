// The sound effects, by id: each synthesised from tones, sweeps, noise and plucks so that it
// sounds like its name.
#include <iterator>
#include <string>

#include "Audio.h"
#include "AssetWriter.h"

namespace assetgen {

namespace {

using W = Wave;
// Envelopes shared by the helpers and recipes below, so changing one alters every sound that names
// it. The four numbers follow the field order of Env. A layer that needs its own shape passes a
// braced Env at the call instead, as Boom does.
constexpr Env kBlip{0.002, 0.04, 0.5, 0.03};
constexpr Env kHit{0.001, 0.08, 0.0, 0.05};
constexpr Env kSoft{0.03, 0.2, 0.6, 0.2};
constexpr Env kBell{0.002, 0.5, 0.0, 0.3};
constexpr Env kSwish{0.04, 0.1, 0.3, 0.08};

// Plays the notes back to back, each lasting one step, so n notes fill n * step seconds: six notes
// at 0.08 end at 0.48. Passing the same frequency twice holds the pitch instead of sweeping it. An
// empty list adds nothing.
void arpeggio(Track& t, double start, double step, std::initializer_list<int> notes, W w, double vol, Env e = kBlip) {
    double at = start;
    for (int n : notes) {
        t.tone(at, step, noteFreq(n), noteFreq(n), w, vol, e);
        at += step;
    }
}

void chime(Track& t, double start, int note, double vol, double len = 0.6) {
    t.tone(start, len, noteFreq(note), noteFreq(note), W::Sine, vol, kBell);
    t.tone(start, len * 0.6, noteFreq(note) * 2.76, noteFreq(note) * 2.76, W::Sine, vol * 0.3, kBell);
}

// The last argument derives a seed from the start time and first cutoff, so swishes in one sound
// differ without the caller numbering them: Counter's two get 1500 and 1640. Equal start and c0
// give equal seeds. The sum must not be negative, because converting a negative whole value to an
// unsigned type is undefined.
void swish(Track& t, double start, double dur, double vol, double c0, double c1) {
    t.noise(start, dur, vol, kSwish, c0, c1, false, static_cast<std::uint64_t>(start * 1000 + c0));
}

// A falling sine gives the weight, and a noise burst less than half as long gives the contact. The
// burst follows vol at 60 percent, so the balance holds at any loudness.
void thud(Track& t, double start, double vol, double f0 = 160, double f1 = 50) {
    t.tone(start, 0.15, f0, f1, W::Sine, vol, kHit);
    t.noise(start, 0.06, vol * 0.6, kHit, 1500, 400);
}

// Layers a short crack, a longer roar and a falling thump. body is the pitch where the thump ends,
// having started 2.5 times higher: 180 sweeps from 450 down to 180. tail sets both the length of
// the roar and part of two envelopes, so raising it stretches the whole decay.
void gunshot(Track& t, double start, double vol, double body, double tail) {
    t.noise(start, 0.03, vol, {0.0005, 0.02, 0.5, tail}, 9000, 2500, false, 21);
    t.noise(start, tail, vol * 0.5, {0.001, tail, 0.0, 0.05}, 1800, 300, false, 23);
    t.tone(start, 0.12, body * 2.5, body, W::Sine, vol * 0.8, kHit);
}

// make is a plain function pointer, so a recipe's lambda cannot capture anything; all it works
// with is the Track it is handed. Layer times are in seconds from the start of that track, and
// seconds should cover the last of them.
struct SoundRecipe {
    const char* name;
    double seconds;
    void (*make)(Track&);
};

// In id order; the position is the sound id.
constexpr SoundRecipe kSounds[] = {
    {"AbilityUp", 0.7, [](Track& t) { arpeggio(t, 0, 0.08, {60, 64, 67, 72, 76, 79}, W::Square, 0.3); }},
    {"Absorb", 0.7, [](Track& t) {
         t.tone(0, 0.5, 900, 200, W::Sine, 0.5, kSoft);
         t.noise(0, 0.5, 0.2, kSoft, 3000, 500);
     }},
    {"AxeSwing", 0.5, [](Track& t) {
         // The thud starts at 0.22, before the swish ends at 0.25, so the blow lands inside the
         // swing. Move both together when changing the timing.
         swish(t, 0, 0.25, 0.7, 600, 2400);
         thud(t, 0.22, 0.6, 200, 70);
     }},
    {"Bless", 1.3, [](Track& t) {
         chime(t, 0, 72, 0.4, 0.9);
         chime(t, 0.15, 76, 0.35, 0.9);
         chime(t, 0.3, 79, 0.35, 0.9);
         chime(t, 0.45, 84, 0.3, 0.8);
     }},
    {"BluntSwing", 0.5, [](Track& t) {
         swish(t, 0, 0.22, 0.6, 300, 1200);
         thud(t, 0.2, 0.8, 120, 45);
     }},
    {"Boom", 0.9, [](Track& t) {
         t.noise(0, 0.6, 0.9, {0.002, 0.3, 0.3, 0.3}, 1600, 200);
         t.tone(0, 0.5, 90, 30, W::Sine, 0.8, {0.002, 0.4, 0.2, 0.2});
     }},
    {"Bow", 0.5, [](Track& t) {
         t.pluck(0, 196, 0.35, 0.6, 0.8);
         swish(t, 0.03, 0.15, 0.3, 2000, 4000);
     }},
    {"Breath", 1.4, [](Track& t) {
         t.noise(0, 1.1, 0.8, {0.2, 0.3, 0.8, 0.3}, 400, 1800, false, 5);
         t.tone(0, 1.1, 70, 55, W::Saw, 0.3, {0.2, 0.3, 0.8, 0.3});
     }},
    {"Cancel", 0.3, [](Track& t) { arpeggio(t, 0, 0.08, {76, 69}, W::Square, 0.3); }},
    {"Casting", 0.9, [](Track& t) {
         // The two sweeps start at a ratio of 3 to 2 and both double, so they stay a fifth apart
         // all the way up.
         t.tone(0, 0.7, 400, 800, W::Sine, 0.4, kSoft, 0.02);
         t.tone(0, 0.7, 600, 1200, W::Triangle, 0.2, kSoft, 0.03);
     }},
    {"Cleanse", 1.0, [](Track& t) {
         arpeggio(t, 0, 0.07, {84, 88, 91, 96, 91, 96}, W::Sine, 0.35, kBell);
         t.noise(0, 0.6, 0.15, kSoft, 6000, 6000, true);
     }},
    {"Coins", 0.6, [](Track& t) {
         // Pings start every 0.09 seconds but last up to 0.12, so neighbours overlap. Each is 90
         // and 70 higher in its two tones, so the main one climbs 2100, 2190, 2280, 2370.
         for (int i = 0; i < 4; ++i) {
             double s = i * 0.09;
             t.tone(s, 0.12, 2100 + i * 90, 2100 + i * 90, W::Sine, 0.35, kBell);
             t.tone(s, 0.1, 3300 + i * 70, 3300 + i * 70, W::Sine, 0.2, kBell);
         }
     }},
    {"Confirm", 0.1, [](Track& t) {
         t.tone(0, 0.035, 1320, 1320, W::Square, 0.35, {0.001, 0.02, 0.4, 0.015});
     }},
    {"Counter", 0.5, [](Track& t) {
         swish(t, 0, 0.12, 0.5, 1500, 3500);
         swish(t, 0.14, 0.12, 0.5, 1500, 3500);
         t.tone(0.26, 0.2, 1800, 1800, W::Sine, 0.3, kBell);
     }},
    {"CriticalHit", 0.7, [](Track& t) {
         t.noise(0, 0.15, 0.9, kHit, 5000, 800);
         t.tone(0, 0.3, 600, 80, W::Square, 0.45, kHit);
         t.tone(0.02, 0.4, 1500, 1500, W::Sine, 0.3, kBell);
     }},
    {"Curse", 1.2, [](Track& t) {
         // 311 over 220 and 226 over 160 are both about 1.41, a tritone, so the pair stays
         // dissonant while it sinks.
         t.tone(0, 0.9, 220, 160, W::Saw, 0.35, kSoft, 0.03);
         t.tone(0, 0.9, 311, 226, W::Saw, 0.3, kSoft, 0.03);
     }},
    {"Death", 0.9, [](Track& t) { t.tone(0, 0.7, 420, 70, W::Square, 0.4, {0.005, 0.1, 0.8, 0.15}, 0.06); }},
    {"Dispel", 0.9, [](Track& t) {
         t.tone(0, 0.6, 1600, 300, W::Sine, 0.4, kSoft);
         t.noise(0, 0.6, 0.3, kSoft, 6000, 800);
     }},
    {"DragonStomp", 1.2, [](Track& t) {
         t.tone(0, 0.5, 70, 28, W::Sine, 1.0, {0.001, 0.4, 0.3, 0.3});
         t.noise(0, 0.9, 0.6, {0.005, 0.5, 0.3, 0.3}, 400, 100);
     }},
    {"Drain", 1.1, [](Track& t) { t.tone(0, 0.9, 700, 180, W::Triangle, 0.5, kSoft, 0.08); }},
    {"EarthQuake", 2.0, [](Track& t) {
         t.noise(0, 1.6, 0.9, {0.1, 0.5, 0.8, 0.4}, 250, 120, false, 9);
         for (int i = 0; i < 6; ++i) t.tone(i * 0.25, 0.2, 60, 35, W::Sine, 0.6, kHit);
     }},
    {"Equip", 0.3, [](Track& t) {
         t.noise(0, 0.03, 0.6, kHit, 4000, 2000);
         t.noise(0.07, 0.03, 0.5, kHit, 4000, 2000);
         t.tone(0.07, 0.12, 1250, 1250, W::Sine, 0.25, kBell);
     }},
    {"Error", 0.4, [](Track& t) { t.tone(0, 0.3, 110, 104, W::Saw, 0.6, {0.005, 0.05, 0.9, 0.04}); }},
    {"Fireball", 1.0, [](Track& t) {
         t.noise(0, 0.8, 0.8, {0.15, 0.3, 0.6, 0.2}, 500, 3000, false, 31);
         // Eight crackles, 0.1 seconds apart, over the roar. Seeds 40 to 47 keep them from being
         // one burst repeated.
         for (int i = 0; i < 8; ++i) t.noise(0.1 * i, 0.02, 0.4, kHit, 6000, 6000, true, 40 + static_cast<std::uint64_t>(i));
     }},
    {"GetSpecialItem", 1.4, [](Track& t) {
         // Four notes of 0.1 end at 0.4, exactly where the held pair begins; a change to the step
         // or note count must move that pair too.
         arpeggio(t, 0, 0.1, {67, 72, 76, 79}, W::Square, 0.3);
         t.tone(0.4, 0.7, noteFreq(84), noteFreq(84), W::Square, 0.3, {0.005, 0.1, 0.7, 0.3});
         t.tone(0.4, 0.7, noteFreq(76), noteFreq(76), W::Pulse, 0.2, {0.005, 0.1, 0.7, 0.3});
     }},
    {"Haste", 0.6, [](Track& t) {
         t.tone(0, 0.18, 300, 1500, W::Square, 0.3, kBlip);
         t.tone(0.2, 0.18, 400, 1800, W::Square, 0.3, kBlip);
     }},
    {"Heal", 1.2, [](Track& t) {
         arpeggio(t, 0, 0.12, {72, 76, 79, 84}, W::Sine, 0.4, kBell);
         t.tone(0, 0.9, noteFreq(60), noteFreq(60), W::Triangle, 0.2, kSoft);
     }},
    {"Hit", 0.3, [](Track& t) { thud(t, 0, 0.9, 180, 60); }},
    {"Holy", 1.5, [](Track& t) {
         for (int n : {72, 76, 79, 84})
             t.tone(0, 1.1, noteFreq(n), noteFreq(n), W::Sine, 0.22, {0.15, 0.3, 0.7, 0.3}, 0.01);
         t.noise(0, 1.0, 0.1, kSoft, 7000, 7000, true);
     }},
    {"Join", 0.6, [](Track& t) {
         // The second chime ends at 0.14 + 0.45 = 0.59, which nearly fills the 0.6 second track,
         // so lengthening it means raising the duration as well.
         chime(t, 0, 79, 0.4, 0.3);
         chime(t, 0.14, 84, 0.4, 0.45);
     }},
    {"LargeExplosion", 1.8, [](Track& t) {
         t.noise(0, 1.2, 1.0, {0.002, 0.5, 0.4, 0.5}, 2000, 150, false, 51);
         t.tone(0, 0.9, 80, 25, W::Sine, 0.9, {0.002, 0.6, 0.3, 0.3});
         t.noise(0.05, 0.4, 0.5, kHit, 5000, 1000, false, 52);
     }},
    {"LevelUp", 1.6, [](Track& t) {
         arpeggio(t, 0, 0.09, {60, 64, 67, 72, 67, 72, 76}, W::Square, 0.28);
         for (int n : {72, 76, 79}) t.tone(0.65, 0.7, noteFreq(n), noteFreq(n), W::Pulse, 0.18, {0.005, 0.1, 0.7, 0.25});
     }},
    {"Lightning", 1.1, [](Track& t) {
         t.tone(0, 0.15, 3000, 400, W::Saw, 0.4, kHit);
         // Volume falls by 0.06 per burst, from 0.8 to 0.26 at the tenth. The formula goes
         // negative from i = 14, so a longer loop needs a smaller step.
         for (int i = 0; i < 10; ++i)
             t.noise(0.04 * i, 0.03, 0.8 - i * 0.06, kHit, 8000, 3000, false, 60 + static_cast<std::uint64_t>(i));
         t.noise(0.1, 0.8, 0.5, {0.01, 0.6, 0.2, 0.2}, 600, 150, false, 71);
     }},
    {"Meteor", 1.5, [](Track& t) {
         // The whistle and its noise both end at 0.8, when the impact layers start. That time
         // appears in all four calls and has to change in all of them.
         t.tone(0, 0.8, 1600, 250, W::Sine, 0.35, {0.05, 0.2, 0.8, 0.02});
         t.noise(0, 0.8, 0.3, {0.1, 0.2, 0.8, 0.02}, 2000, 600);
         t.noise(0.8, 0.6, 1.0, {0.001, 0.4, 0.2, 0.2}, 1500, 150, false, 81);
         t.tone(0.8, 0.5, 90, 30, W::Sine, 0.9, kHit);
     }},
    {"Missile", 0.5, [](Track& t) { t.tone(0, 0.3, 1400, 250, W::Square, 0.35, {0.002, 0.1, 0.6, 0.1}); }},
    {"Monster", 0.9, [](Track& t) {
         t.tone(0, 0.6, 95, 75, W::Saw, 0.6, {0.05, 0.2, 0.8, 0.15}, 0.08);
         t.noise(0, 0.6, 0.35, {0.05, 0.2, 0.8, 0.15}, 700, 400, false, 91);
     }},
    {"OpenChest", 0.9, [](Track& t) {
         t.tone(0, 0.35, 260, 420, W::Saw, 0.25, kSwish, 0.1);
         t.noise(0.35, 0.04, 0.6, kHit, 2500, 1000);
         chime(t, 0.42, 84, 0.35, 0.4);
     }},
    {"OpenLock", 0.4, [](Track& t) {
         t.noise(0, 0.02, 0.7, kHit, 7000, 4000, true);
         t.tone(0, 0.05, 2400, 2400, W::Sine, 0.2, kHit);
         t.noise(0.15, 0.03, 0.8, kHit, 5000, 2000, true, 7);
         t.tone(0.15, 0.1, 1800, 1800, W::Sine, 0.3, kBell);
     }},
    {"Seal", 1.3, [](Track& t) {
         t.tone(0, 1.0, 130, 130, W::Sine, 0.6, kBell);
         t.tone(0, 0.8, 130 * 2.4, 130 * 2.4, W::Sine, 0.25, kBell);
         t.noise(0.1, 0.6, 0.1, kSoft, 7000, 7000, true);
     }},
    {"Shard", 0.5, [](Track& t) {
         t.tone(0, 0.3, 3100, 3100, W::Sine, 0.3, kBell);
         t.tone(0.03, 0.3, 4300, 4300, W::Sine, 0.25, kBell);
         t.noise(0, 0.05, 0.4, kHit, 9000, 9000, true);
     }},
    {"Shield", 1.0, [](Track& t) {
         t.tone(0, 0.8, 620, 620, W::Sine, 0.4, kBell);
         t.tone(0, 0.8, 1510, 1510, W::Sine, 0.25, kBell);
         t.tone(0, 0.8, 2350, 2350, W::Sine, 0.12, kBell);
     }},
    {"Slow", 1.0, [](Track& t) { t.tone(0, 0.8, 600, 180, W::Triangle, 0.5, kSoft, 0.05); }},
    {"Summon", 1.5, [](Track& t) {
         // Both sweeps rise fourfold, two octaves, keeping their 3 to 2 ratio. The chime enters at
         // 0.9, before they finish at 1.2.
         t.tone(0, 1.2, 150, 600, W::Saw, 0.25, {0.2, 0.3, 0.7, 0.2}, 0.04);
         t.tone(0, 1.2, 225, 900, W::Triangle, 0.25, {0.2, 0.3, 0.7, 0.2}, 0.04);
         chime(t, 0.9, 84, 0.3, 0.5);
     }},
    {"SwordSwing", 0.3, [](Track& t) { t.noise(0, 0.16, 0.7, {0.03, 0.08, 0.3, 0.05}, 2500, 6000, true, 101); }},
    {"TextPopup", 0.08, [](Track& t) { t.tone(0, 0.03, 1760, 1760, W::Square, 0.25, {0.001, 0.02, 0.3, 0.01}); }},
    {"Throw", 0.4, [](Track& t) {
         swish(t, 0, 0.15, 0.5, 2000, 5000);
         t.tone(0.02, 0.2, 1800, 1200, W::Sine, 0.15, kSwish);
     }},
    {"Typhoon", 1.8, [](Track& t) {
         t.noise(0, 1.5, 0.8, {0.3, 0.4, 0.8, 0.3}, 300, 2500, false, 111);
         t.noise(0.3, 1.0, 0.4, {0.3, 0.4, 0.8, 0.3}, 1800, 400, false, 112);
     }},
    {"Unarmed", 0.3, [](Track& t) {
         t.noise(0, 0.05, 0.8, kHit, 2500, 600);
         t.tone(0, 0.1, 130, 60, W::Sine, 0.8, kHit);
     }},
    {"Warp", 1.1, [](Track& t) {
         // The rise and fall meet at 1600 after 0.45 seconds, so the pitch turns without a jump,
         // while a steady 300 tone runs beneath both halves.
         t.tone(0, 0.45, 200, 1600, W::Sine, 0.4, kSoft, 0.05);
         t.tone(0.45, 0.45, 1600, 200, W::Sine, 0.4, kSoft, 0.05);
         t.tone(0, 0.9, 300, 300, W::Triangle, 0.15, kSoft, 0.1);
     }},
    {"DialogEnter", 0.25, [](Track& t) { arpeggio(t, 0, 0.06, {72, 79}, W::Pulse, 0.25); }},
    {"DialogExit", 0.25, [](Track& t) { arpeggio(t, 0, 0.06, {79, 72}, W::Pulse, 0.25); }},
    {"Berserk", 1.1, [](Track& t) {
         t.tone(0, 0.8, 80, 140, W::Saw, 0.5, {0.05, 0.2, 0.8, 0.15}, 0.1);
         t.tone(0.2, 0.6, 300, 900, W::Square, 0.25, kSoft);
         t.noise(0, 0.7, 0.3, kSoft, 800, 1500, false, 121);
     }},
    {"Cleave", 0.6, [](Track& t) {
         swish(t, 0, 0.35, 0.8, 400, 3000);
         thud(t, 0.3, 0.7, 150, 50);
     }},
    {"Pierce", 0.35, [](Track& t) {
         t.noise(0, 0.1, 0.7, {0.01, 0.05, 0.4, 0.04}, 4000, 7000, true, 131);
         t.tone(0.08, 0.06, 2600, 2000, W::Sine, 0.3, kHit);
     }},
    {"Pistol", 0.6, [](Track& t) { gunshot(t, 0, 1.0, 180, 0.3); }},
    {"Rifle", 1.0, [](Track& t) {
         gunshot(t, 0, 1.0, 120, 0.45);
         // echo takes no start time, unlike the layers, so it comes after the shot is in the
         // track.
         t.echo(0.18, 0.3);
     }},
    {"Shotgun", 1.0, [](Track& t) {
         t.noise(0, 0.05, 1.0, {0.0005, 0.05, 0.5, 0.3}, 6000, 1500, false, 141);
         t.noise(0, 0.4, 0.6, {0.001, 0.4, 0.0, 0.05}, 1200, 200, false, 142);
         t.tone(0, 0.15, 250, 60, W::Sine, 0.9, kHit);
         t.noise(0.55, 0.03, 0.5, kHit, 4000, 2000, true, 143);  // the pump
         t.noise(0.68, 0.03, 0.5, kHit, 3000, 1500, true, 144);
     }},
    {"Artillery", 2.0, [](Track& t) {
         t.noise(0, 0.1, 1.0, {0.0005, 0.1, 0.5, 0.6}, 3000, 400, false, 151);
         t.tone(0, 0.8, 70, 25, W::Sine, 1.0, {0.001, 0.7, 0.2, 0.3});
         t.noise(0.02, 1.2, 0.5, {0.01, 1.0, 0.0, 0.1}, 500, 80, false, 152);
         t.echo(0.35, 0.35);
     }},
};

}  // namespace

// Renders each recipe into a fresh Track, so nothing carries over between sounds. normalize runs
// after make and before the samples are encoded, so volumes in a recipe mainly set the balance
// between its layers.
void writeSounds(AssetWriter& out) {
    // Catches an added or dropped entry at compile time, but not a reordering, which would
    // silently give sounds each other's ids.
    static_assert(std::size(kSounds) == 58);
    // Each sound takes the next serial, 1000 to 1057 in table order, so inserting a recipe in the
    // middle shifts the serials of those after it.
    int serial = 1000;
    for (const SoundRecipe& r : kSounds) {
        Track t(r.seconds);
        r.make(t);
        t.normalize(0.85);
        out.audio("sound", std::string("Sound/") + r.name, encodeOgg(t.samples(), serial++, 0.3f), r.seconds);
    }
}

}  // namespace assetgen
