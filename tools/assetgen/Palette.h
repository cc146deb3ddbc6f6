/*
 * Builds named colour constants at compile time: rgb packs four ints into an Rgba, and three of
 * those fill each Ramp. Within a ramp the tones run from lightest to darkest, and no channel rises
 * from one tone to the next, so drawing code can rely on position for shading. The constants hold
 * no mutable state and need no set-up call, and being constexpr they can sit in a header that
 * several source files include. withAlpha derives a translucent variant without touching the named
 * colour.
 */
#pragma once
// The one palette of the art set: dusty Western earth tones plus a few bright magic colours.
// Every colour is a ramp of three tones so shapes shade the same way everywhere.
#include "Image.h"

namespace assetgen::pal {

// Alpha defaults to opaque. The casts are required because an int parameter may not narrow
// implicitly inside braces. They do not clamp: values wrap modulo 256, so 256 becomes 0 and -1
// becomes 255. Keep arguments within 0 to 255.
constexpr Rgba rgb(int r, int g, int b, int a = 255) {
    return {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b),
            static_cast<std::uint8_t>(a)};
}

constexpr Rgba kOutline = rgb(34, 22, 26);
// Zero alpha makes this transparent; the colour channels are zero too, so withAlpha(kClear, 255)
// gives pure black, not the tinted kBlack.
constexpr Rgba kClear = rgb(0, 0, 0, 0);
constexpr Rgba kWhite = rgb(255, 255, 255);
constexpr Rgba kBlack = rgb(14, 10, 14);

// The braces are positional: light, middle, dark. Swapping two tones still compiles but inverts
// the shading wherever the ramp is used.
constexpr Ramp kSkinLight{rgb(255, 214, 170), rgb(234, 178, 134), rgb(196, 134, 100)};
constexpr Ramp kSkinTan{rgb(228, 168, 118), rgb(198, 132, 88), rgb(150, 94, 64)};
constexpr Ramp kSkinDark{rgb(170, 112, 78), rgb(132, 82, 56), rgb(96, 58, 42)};
constexpr Ramp kSpirit{rgb(214, 236, 240), rgb(156, 196, 210), rgb(96, 132, 160)};

constexpr Ramp kHairBlack{rgb(74, 62, 70), rgb(44, 36, 44), rgb(28, 22, 30)};
constexpr Ramp kHairBrown{rgb(150, 96, 56), rgb(112, 68, 40), rgb(78, 46, 30)};
constexpr Ramp kHairBlond{rgb(250, 222, 130), rgb(222, 182, 86), rgb(170, 128, 58)};
constexpr Ramp kHairRed{rgb(222, 118, 64), rgb(180, 78, 42), rgb(130, 52, 32)};
constexpr Ramp kHairGrey{rgb(218, 214, 206), rgb(168, 162, 156), rgb(120, 114, 112)};

constexpr Ramp kRed{rgb(236, 98, 80), rgb(186, 52, 48), rgb(128, 30, 36)};
constexpr Ramp kBlue{rgb(112, 156, 222), rgb(64, 104, 178), rgb(40, 64, 124)};
constexpr Ramp kNavy{rgb(78, 92, 146), rgb(50, 58, 104), rgb(32, 36, 70)};
constexpr Ramp kGreen{rgb(136, 184, 92), rgb(88, 136, 60), rgb(54, 92, 44)};
constexpr Ramp kOlive{rgb(160, 156, 90), rgb(118, 114, 62), rgb(80, 76, 42)};
constexpr Ramp kCream{rgb(252, 244, 220), rgb(226, 212, 180), rgb(178, 160, 132)};
constexpr Ramp kLinen{rgb(240, 232, 236), rgb(206, 198, 206), rgb(150, 142, 156)};
constexpr Ramp kPurple{rgb(170, 120, 200), rgb(122, 78, 156), rgb(80, 48, 110)};
constexpr Ramp kMustard{rgb(242, 196, 88), rgb(204, 150, 50), rgb(150, 100, 36)};
constexpr Ramp kTeal{rgb(98, 188, 180), rgb(52, 138, 134), rgb(32, 92, 94)};

constexpr Ramp kLeather{rgb(176, 116, 70), rgb(136, 84, 50), rgb(94, 56, 36)};
constexpr Ramp kDarkLeather{rgb(110, 74, 56), rgb(78, 50, 40), rgb(52, 34, 30)};
constexpr Ramp kBuckskin{rgb(226, 186, 126), rgb(192, 148, 92), rgb(146, 106, 66)};
constexpr Ramp kDenim{rgb(104, 124, 170), rgb(70, 88, 134), rgb(46, 58, 96)};
constexpr Ramp kCharcoal{rgb(96, 92, 100), rgb(64, 60, 70), rgb(42, 38, 48)};
constexpr Ramp kKhaki{rgb(200, 184, 136), rgb(160, 144, 100), rgb(116, 102, 72)};

constexpr Ramp kSteel{rgb(226, 232, 238), rgb(160, 170, 184), rgb(100, 108, 124)};
constexpr Ramp kGold{rgb(255, 236, 130), rgb(232, 184, 56), rgb(168, 118, 30)};
constexpr Ramp kWood{rgb(186, 130, 76), rgb(146, 96, 54), rgb(102, 64, 38)};
constexpr Ramp kDarkWood{rgb(122, 84, 58), rgb(90, 60, 42), rgb(62, 40, 32)};
constexpr Ramp kBone{rgb(250, 246, 226), rgb(222, 212, 184), rgb(168, 156, 132)};
constexpr Ramp kStone{rgb(178, 170, 160), rgb(136, 128, 122), rgb(94, 88, 86)};

constexpr Ramp kGrass{rgb(142, 178, 84), rgb(108, 148, 64), rgb(76, 112, 50)};
constexpr Ramp kDryGrass{rgb(204, 190, 108), rgb(174, 156, 82), rgb(136, 118, 62)};
constexpr Ramp kDirt{rgb(196, 146, 98), rgb(164, 116, 76), rgb(126, 86, 58)};
constexpr Ramp kSand{rgb(242, 218, 156), rgb(222, 190, 126), rgb(184, 150, 96)};
constexpr Ramp kRock{rgb(168, 152, 146), rgb(128, 114, 112), rgb(90, 80, 82)};
constexpr Ramp kMud{rgb(132, 104, 84), rgb(104, 80, 64), rgb(76, 58, 50)};
constexpr Ramp kCactus{rgb(130, 186, 106), rgb(78, 142, 80), rgb(46, 98, 62)};
constexpr Ramp kLeaf{rgb(104, 160, 76), rgb(64, 118, 58), rgb(40, 80, 46)};
constexpr Ramp kWater{rgb(136, 198, 230), rgb(82, 150, 204), rgb(52, 104, 160)};
constexpr Ramp kDeepWater{rgb(70, 126, 188), rgb(44, 88, 150), rgb(30, 58, 108)};

// The hue shifts as well as the brightness: green drops 244, 170, 72 while red stays at 255, 252,
// 214, so the ramp goes from yellow through orange to red.
constexpr Ramp kFire{rgb(255, 244, 150), rgb(252, 170, 50), rgb(214, 72, 36)};
constexpr Ramp kIce{rgb(236, 250, 255), rgb(160, 220, 250), rgb(88, 150, 220)};
constexpr Ramp kHoly{rgb(255, 255, 230), rgb(255, 232, 140), rgb(230, 180, 70)};
constexpr Ramp kMagic{rgb(230, 190, 255), rgb(176, 110, 240), rgb(110, 60, 190)};
constexpr Ramp kPoison{rgb(200, 240, 120), rgb(140, 200, 70), rgb(80, 140, 50)};
constexpr Ramp kDrain{rgb(226, 120, 170), rgb(170, 50, 110), rgb(100, 24, 70)};

constexpr Ramp kUiPanel{rgb(236, 214, 168), rgb(214, 186, 136), rgb(170, 138, 96)};
constexpr Ramp kUiFrame{rgb(170, 112, 64), rgb(122, 76, 44), rgb(80, 48, 32)};
constexpr Ramp kUiButton{rgb(218, 150, 82), rgb(184, 112, 56), rgb(132, 74, 40)};
constexpr Ramp kUiDisabled{rgb(176, 168, 160), rgb(140, 132, 126), rgb(100, 94, 92)};

// Works on its own copy, so passing a palette constant is fine. Red, green and blue are not
// premultiplied: withAlpha(kWhite, 128) is (255, 255, 255, 128). The alpha wraps like the channels
// in rgb, so 256 turns fully transparent.
inline Rgba withAlpha(Rgba c, int a) {
    c.a = static_cast<std::uint8_t>(a);
    return c;
}

}  // namespace assetgen::pal
