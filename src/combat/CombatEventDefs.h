/*
 * Numbers the kinds of step held in CombatEventClass::type, which CombatEventSystem::Play uses to
 * pick a handler. The values also carry an order: whatever Play does not name itself goes to
 * PlayGridEvent if it lies between TYPE_STOPALLFLASHINGHEXES and LAST_TYPE. A fresh event has type
 * 0, which is not listed and does nothing.
 */
#pragma once
// The kinds of a battle presentation step. 5 and 6 are unused numbers.
class CombatEventDefs {
public:
    static constexpr int TYPE_MOVEUNITTOHEX = 1;
    static constexpr int TYPE_SETPHASE = 2;
    static constexpr int TYPE_MOVEUNITPIXEL = 3;
    static constexpr int TYPE_SETUNITANIMATION = 4;
    // Has no handler, so the event needs its timed flag set to run out and leave the queue.
    static constexpr int TYPE_WAIT = 7;
    static constexpr int TYPE_MOVEHEXLENSE = 8;
    static constexpr int TYPE_SETUNITTURN = 9;
    // Lower end of the range that falls through to PlayGridEvent; a grid kind numbered below it
    // would be ignored.
    static constexpr int TYPE_STOPALLFLASHINGHEXES = 10;
    static constexpr int TYPE_HIGHLIGHTMOVEMENTAREA = 11;
    static constexpr int TYPE_HIGHLIGHTVALIDTARGETS = 12;
    static constexpr int TYPE_CENTERVIEWONPOS = 13;
    static constexpr int TYPE_SETHEXLENSEVISIBILITY = 14;
    static constexpr int TYPE_FLASHHEXES = 15;
    static constexpr int TYPE_CHANGEHEXLENSECOLOR = 16;
    static constexpr int TYPE_HIGHLIGHTSPELLRANGE = 17;
    static constexpr int TYPE_TARGETAREAWITHSPELL = 18;
    static constexpr int TYPE_REFRESHUNITBARS = 19;
    static constexpr int TYPE_FLOATHEXTEXT = 20;
    static constexpr int TYPE_TINTSCREENENTER = 21;
    static constexpr int TYPE_TINTSCREENEXIT = 22;
    static constexpr int TYPE_FLASHSCREEN = 23;
    static constexpr int TYPE_HEXANIMATION = 24;
    static constexpr int TYPE_WARPHEXLENSE = 25;
    static constexpr int TYPE_CHANGEHEXESCOLOR = 26;
    static constexpr int TYPE_SETUNITDETAILSVISIBILITY = 27;
    static constexpr int TYPE_SETUNITVISIBILITY = 28;
    static constexpr int TYPE_FLASHSPRITECOLOR = 29;
    static constexpr int TYPE_MOVINGSPELLEFFECT = 30;
    static constexpr int TYPE_PLAYSOUND = 31;
    static constexpr int TYPE_LEVELUPUNIT = 32;
    static constexpr int TYPE_MOVECOMBATGRID = 33;
    static constexpr int TYPE_DELETEUNIT = 34;
    static constexpr int TYPE_DIALOGWINDOW = 35;
    static constexpr int TYPE_SHAKECOMBATSCREEN = 36;
    static constexpr int TYPE_HEXBOMBANIM = 37;
    static constexpr int TYPE_REFRESHUNITBARSFAKE = 38;
    static constexpr int TYPE_SHAPESHIFTANIMATION = 39;
    static constexpr int TYPE_SETSPRITEPOS = 40;
    static constexpr int TYPE_FADEOUTSPRITE = 41;
    static constexpr int TYPE_FADEINSPRITE = 42;
    static constexpr int TYPE_RESETALLUNITSPRITEREND = 43;
    // Must follow the highest kind. A number above it that Play does not name gets no action, and
    // without a timer it would hold up the queue.
    static constexpr int LAST_TYPE = TYPE_RESETALLUNITSPRITEREND;

    // How long a dying unit takes to fade away, in seconds.
    static constexpr float TIMER_DEATH = 1.0f;
};
