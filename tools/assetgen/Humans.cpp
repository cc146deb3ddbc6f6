// Human unit sheets, composed from parts: hat, hair, skin, shirt, vest or coat, trousers, boots
// and the weapon the class carries. A sheet's six digits pick the colour variants.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "Palette.h"
#include "Units.h"

namespace assetgen {

namespace {

// Shapes only; the colours come from Look. Hat::None makes hatOn() return at once, and each other
// value has its own branch there.
enum class Hat { None, Cowboy, Lawman, Parson, FurCap, Feather, Bandana, Headdress, Bowler };
// Order matters: lookFor() casts a draw of 0 or 1 straight to this type, so Short and Long must
// stay the first two. Bald and Slick are set by class alone, for brawlers and the bartender.
enum class Hair { Short, Long, Bald, Slick };
// Where each item is painted differs. Knuckles belong to the weapon hand in arm(), the two long
// weapons to carried(), and the holster, satchel and tomahawk to frontCarry().
enum class Carry { None, Holster, RifleBack, BowBack, Tomahawk, Knuckles, Satchel };

// What one unit wears, fixed before drawing starts and shared by all its frames. A Ramp holds the
// shades of one material, and the flags switch parts on in the drawing methods.
struct Look {
    Ramp skin = pal::kSkinLight, hair = pal::kHairBrown, shirt = pal::kLinen, pants = pal::kDenim,
         boots = pal::kLeather, hat = pal::kLeather, vest = pal::kLeather, scarf = pal::kRed;
    // The shape of the hat, while the field hat above is its colour. The vest colour does double
    // duty as well: when coat is set, it paints the coat and its sleeves.
    Hat hat_ = Hat::None;
    Hair hairStyle = Hair::Short;
    bool vestOn = false, coat = false, apron = false, badge = false, sleeveless = false, fringe = false;
    bool cross = false, bowtie = false, neckerchief = false, beard = false, mustache = false, glowEyes = false;
    bool suspenders = false, necklace = false, burly = false;
    Carry carry = Carry::None;
};

// Class numbers as the sheet table uses them.
enum Cls { Onaki, Cowboy, Healer, Brawler, Scout, Ranger, Bartender, Sheriff, BrawlerScout };

// The draws in lookFor() carry the lengths of these tables as plain numbers: 3, 5, 10, 5 and 5. An
// entry added here is not picked until its number is raised, and raising a number also reshuffles
// the colours of sheets that already exist.
constexpr const Ramp* kSkins[] = {&pal::kSkinLight, &pal::kSkinTan, &pal::kSkinDark};
constexpr const Ramp* kHairs[] = {&pal::kHairBrown, &pal::kHairBlack, &pal::kHairBlond, &pal::kHairRed, &pal::kHairGrey};
// Serves scarves too: scouts and rangers draw theirs from these ten colours.
constexpr const Ramp* kShirts[] = {&pal::kRed, &pal::kBlue, &pal::kLinen, &pal::kMustard, &pal::kGreen,
                                   &pal::kPurple, &pal::kTeal, &pal::kCream, &pal::kNavy, &pal::kOlive};
// The order counts, as the healer takes index 1 or 2 from here, khaki or charcoal.
constexpr const Ramp* kPants[] = {&pal::kDenim, &pal::kKhaki, &pal::kCharcoal, &pal::kDarkLeather, &pal::kOlive};
constexpr const Ramp* kHats[] = {&pal::kLeather, &pal::kDarkLeather, &pal::kKhaki, &pal::kCharcoal, &pal::kBuckskin};

// The six digits choose the variants; they are mixed first, so sheets whose names differ in one
// digit still differ in several parts.
Look lookFor(const char* d, int cls) {
    // FNV-1a hash over exactly six characters, so the string must have at least that many. The
    // same digits give the same number on each run, which keeps a sheet's look stable between
    // builds.
    std::uint32_t h = 2166136261u;
    for (int i = 0; i < 6; ++i) h = (h ^ static_cast<std::uint32_t>(d[i])) * 16777619u;
    // Folds high bits into the low ones, because the first draws below read the low end of the
    // number.
    h ^= h >> 13;
    // Draws a number from 0 to n - 1 out of the bits from shift upward. With h = 1000, pick(0, 3)
    // gives 1000 % 3 = 1, tan skin, and pick(2, 5) gives 250 % 5 = 0, brown hair. The bit ranges
    // overlap, so the draws are not fully independent. Changing a shift changes the look of
    // existing sheets.
    auto pick = [&](int shift, int n) { return static_cast<int>((h >> shift) % static_cast<std::uint32_t>(n)); };
    Look L;
    L.skin = *kSkins[pick(0, 3)];
    L.hair = *kHairs[pick(2, 5)];
    // Only 0 or 1 can come out here, so a class that wants a bald or slick head sets it in the
    // switch.
    L.hairStyle = static_cast<Hair>(pick(5, 2));
    L.shirt = *kShirts[pick(6, 10)];
    L.pants = *kPants[pick(10, 5)];
    L.hat = *kHats[pick(13, 5)];
    L.vest = pick(16, 2) ? pal::kLeather : pal::kDarkLeather;
    L.beard = pick(17, 3) == 0;
    L.mustache = pick(19, 2) == 1;
    // Runs after the general draws and overwrites them, so a field a class does not mention keeps
    // its drawn value: a cowboy keeps his drawn shirt, trousers and hat colour. Class draws start
    // at bit 21, above the shifts used so far. A number with no case would leave a bareheaded
    // figure that carries nothing.
    switch (cls) {
        case Cowboy:
            L.hat_ = Hat::Cowboy, L.vestOn = true, L.neckerchief = true, L.carry = Carry::Holster;
            L.scarf = pick(21, 2) ? pal::kRed : pal::kBlue;
            break;
        case Sheriff:  // serves the cowboy hero too: a lawman with hat, badge and six-gun
            L.hat_ = Hat::Lawman, L.hat = pal::kCharcoal, L.vestOn = true, L.vest = pal::kCharcoal, L.badge = true;
            L.shirt = pal::kCream, L.neckerchief = true, L.scarf = pal::kRed, L.mustache = true;
            L.pants = pal::kDarkLeather, L.boots = pal::kDarkLeather, L.carry = Carry::Holster, L.beard = false;
            break;
        case Healer:
            L.hat_ = pick(21, 2) ? Hat::Parson : Hat::None, L.hat = pal::kCharcoal, L.shirt = pal::kCream;
            L.coat = true, L.cross = true, L.carry = Carry::Satchel;
            // This is the coat colour, since coat is set. Linen stands in the list twice, so two
            // of the four draws give it.
            L.vest = *std::array{&pal::kLinen, &pal::kCream, &pal::kKhaki, &pal::kLinen}[static_cast<size_t>(pick(22, 4))];
            L.hairStyle = pick(24, 2) ? Hair::Long : Hair::Short;
            // Adding 1 skips denim and leaves khaki or charcoal.
            L.pants = *kPants[pick(25, 2) + 1];
            break;
        case Brawler:
            // With sleeveless set, sleeve() returns the skin colour, so the shirt shows on the
            // torso alone. The burly flag widens the torso by one pixel on each side in the Figure
            // constructor.
            L.sleeveless = true, L.suspenders = true, L.burly = true, L.carry = Carry::Knuckles;
            L.shirt = *std::array{&pal::kLinen, &pal::kRed, &pal::kBlue, &pal::kMustard, &pal::kGreen}[static_cast<size_t>(pick(21, 5))];
            L.hairStyle = pick(24, 3) == 0 ? Hair::Bald : Hair::Short;
            L.hat_ = pick(26, 2) ? Hat::Bowler : Hat::None, L.hat = pal::kCharcoal, L.beard = pick(27, 2) == 0;
            L.boots = pal::kDarkLeather;
            break;
        case BrawlerScout:  // a brawler and a scout both: bare arms, buckskin and a headband
            L.sleeveless = true, L.shirt = pal::kBuckskin, L.fringe = true, L.hat_ = Hat::Bandana, L.scarf = pal::kRed;
            L.carry = Carry::Knuckles, L.pants = pal::kDarkLeather, L.boots = pal::kBuckskin, L.necklace = true;
            break;
        case Scout:
            L.shirt = pal::kBuckskin, L.fringe = true, L.carry = Carry::BowBack, L.boots = pal::kBuckskin;
            // The scarf colour matters for the feather hat, whose headband uses it. The fur cap is
            // painted in fixed browns.
            L.hat_ = pick(21, 2) ? Hat::FurCap : Hat::Feather, L.hat = pal::kHairBrown, L.scarf = *kShirts[pick(22, 10)];
            L.pants = pick(26, 2) ? pal::kLeather : pal::kDarkLeather, L.hairStyle = Hair::Long;
            break;
        case Ranger:
            L.hat_ = Hat::Cowboy, L.coat = true, L.vest = pick(21, 2) ? pal::kKhaki : pal::kLeather;
            L.neckerchief = true, L.scarf = *kShirts[pick(22, 10)], L.carry = Carry::RifleBack;
            break;
        case Bartender:
            L.shirt = pal::kLinen, L.vestOn = true, L.vest = pal::kCharcoal, L.bowtie = true, L.apron = true;
            L.hairStyle = Hair::Slick, L.mustache = true, L.beard = false, L.hair = pal::kHairBlack;
            L.pants = pal::kCharcoal, L.boots = pal::kDarkLeather, L.carry = Carry::None;
            break;
        case Onaki:  // a summoned spirit warrior; also stands for the raised dead
            L.skin = pal::kSpirit, L.glowEyes = true, L.hat_ = Hat::Headdress, L.hairStyle = Hair::Long;
            L.hair = pal::kHairBlack, L.shirt = pal::kSpirit, L.sleeveless = true, L.necklace = true;
            L.pants = pal::kBuckskin, L.boots = pal::kBuckskin, L.fringe = true, L.carry = Carry::Tomahawk;
            // Beard and mustache were drawn at random above and must be cleared here, because
            // faceFeatures() puts the spirit's mouth on the row a mustache would take.
            L.mustache = false, L.beard = false;
            break;
    }
    return L;
}

// Everything the drawing code needs to know about a facing. All five facings look straight on or
// to the right of the picture.
struct View {
    int front;     // 1 face to the viewer, 0 profile, -1 back
    float faceDx;  // how far the face turns toward the right
    float halfW;   // half width of the torso
    // Direction of aim in picture pixels, with y growing downward. It is only roughly of length
    // one: (0.3, 1) is about 1.04 long, so reaches computed from it are approximate.
    float dirX, dirY;
};

View viewOf(Facing f) {
    switch (f) {
        // Facing down still aims a little to the right, which keeps the weapon arm at the side of
        // the body instead of across it. Facing up does the same.
        case Facing::Down: return {1, 0, 4, 0.3f, 1};
        case Facing::DownRight: return {1, 1.5f, 3.5f, 0.85f, 0.55f};
        case Facing::Right: return {0, 3, 3, 1, 0};
        case Facing::UpRight: return {-1, 1.5f, 3.5f, 0.85f, -0.55f};
        case Facing::Up: return {-1, 0, 4, 0.3f, -1};
    }
    // Reached only by a value outside the five cases; it gives a plain front view.
    return {1, 0, 4, 0, 1};
}

struct Pt {
    float x, y;
};

// Draws one unit in one pose, facing and step on a 32 x 32 picture. The parts are painted over one
// another, so the order of calls in draw() decides what covers what. It keeps a reference to the
// Look, which must outlive the figure.
class Figure {
public:
    Figure(const Look& l, Facing f, Pose p, int step) : L(l), pose(p), step(step), v(viewOf(f)) {
        if (L.burly) v.halfW += 1;  // brawlers are broad
    }

    // Meant for one call per figure: the parts are painted onto the member picture, which is not
    // cleared first, so a second call would paint over the first result.
    Image draw() {
        // The body sinks one pixel on the two stride steps. Everything above the feet adds this
        // offset through top(), while the boots keep their own rows, so the legs seem to bend.
        bob = (pose == Pose::Walk && (step == 1 || step == 3)) ? 1 : 0;
        // Must come before any arm or weapon, since they all read the shoulders and hands it sets.
        planArms();
        bool away = v.front < 0;
        // Painted first, so that legs, torso and head cover whatever part of the arm and weapon
        // they overlap.
        if (away) weaponArm();  // the weapon is in front of a unit seen from behind
        backCarry();
        // In profile one arm is hidden behind the body, so it goes down before legs and torso. The
        // near arm follows later as the weapon arm.
        if (v.front == 0) farArm();
        legs();
        torso();
        // In the front views this arm lies over the torso but under the head. From behind it waits
        // until after the head.
        if (!away && v.front != 0) otherArm();
        head();
        if (away) otherArm();
        if (!away) weaponArm();
        frontCarry();
        // Comes after all body parts and gear, so that one dark line runs round the whole figure.
        img.outline(pal::kOutline);
        // Comes after the outline so the flash has no dark edge. The position stays at -1 unless a
        // firing weapon has set it, and that is what the test reads.
        if (flash.x > 0) muzzleFlash();
        return img;
    }

private:
    Mask m() const { return Mask(32, 32); }
    float cx() const { return 16; }
    int top() const { return bob; }

    // Hand positions for the pose; the weapon hand is the one on the right of the picture.
    void planArms() {
        float sy = 16.5f + top();
        // In profile the shoulder moves in from the chest edge: facing right it sits at 16 + 3 - 2
        // = 17. In other views it lies half a pixel outside the torso.
        shoulderR = {cx() + v.halfW + (v.front == 0 ? -2.0f : 0.5f), sy};
        shoulderL = {cx() - v.halfW - 0.5f, sy};
        float swing = (pose == Pose::Walk) ? (step == 1 ? 1.5f : step == 3 ? -1.5f : 0) : 0;
        // Seen from the side the hand swings along x. Seen from front or back the swing is toward
        // or away from the viewer, so it becomes a smaller move in height.
        handR = {shoulderR.x + (v.front == 0 ? swing : 0.5f), sy + 6 + (v.front == 0 ? 0 : swing * 0.6f)};
        handL = {shoulderL.x - 0.5f, sy + 6 - (v.front == 0 ? 0 : swing * 0.6f)};
        float dx = v.dirX, dy = v.dirY;
        // A point the given distance from the weapon shoulder in the direction of aim. Facing
        // right, 8 gives (25, 16.5) for a unit of normal width.
        auto along = [&](float len) { return Pt{shoulderR.x + dx * len, shoulderR.y + dy * len}; };
        switch (pose) {
            case Pose::Punch:
                handR = along(8);
                handL = {cx() - 1, sy + 3};
                break;
            // A rifle held ready crosses the chest in the same place for each facing, so these
            // hands ignore the aim. They have to match the fixed line in weaponInHand().
            case Pose::RifleDrawn:
                handR = {cx() + 3, sy + 5};
                handL = {cx() - 2, sy + 2};
                break;
            // Both hands lie on the line of aim, the left one four units further out to support
            // the barrel.
            case Pose::RifleAttack:
                handR = along(5);
                handL = along(9);
                break;
            case Pose::PistolDrawn:
                handR = {shoulderR.x + dx * 4, shoulderR.y + 5 + dy * 1.5f};
                break;
            case Pose::PistolAttack:
                handR = along(8);
                break;
            // The right hand holds the bow far out, and the left stays near the shoulder to draw
            // the string. bow() builds its shape from these two points.
            case Pose::Bow:
                handR = along(8);
                handL = along(2);
                break;
            case Pose::Casting:
                handR = {shoulderR.x + 2, sy - 9};
                handL = {shoulderL.x - 2, sy - 9};
                break;
            // Walking keeps the swinging arms set above.
            default: break;
        }
    }

    // Bare arms win over a coat, and a coat wins over the shirt. The coat has no colour of its own
    // and borrows the vest's.
    Ramp sleeve() const { return (L.sleeveless ? L.skin : (L.coat ? L.vest : L.shirt)); }

    // Paints the sleeve from shoulder to hand first and the hand over its end. The knuckles go on
    // the weapon hand alone, while casting adds a spark at each hand because both arms pass
    // through here.
    void arm(Pt s, Pt h, bool weaponHand = false) {
        Mask a = m();
        a.line(s.x, s.y, h.x, h.y, 3);
        img.paintRimmed(a, sleeve());
        Mask hand = m();
        hand.ellipse(h.x, h.y, 1.6f, 1.6f);
        img.paint(hand, L.skin);
        if (L.carry == Carry::Knuckles && weaponHand) {
            img.set(static_cast<int>(h.x), static_cast<int>(h.y) - 1, pal::kGold.hi);
            img.set(static_cast<int>(h.x) + 1, static_cast<int>(h.y) - 1, pal::kGold.mid);
        }
        if (pose == Pose::Casting) sparkle(h);
    }

    // A small star centred two pixels above the hand, so the hand itself stays mostly visible.
    void sparkle(Pt h) {
        int x = static_cast<int>(h.x), y = static_cast<int>(h.y) - 2;
        img.set(x, y - 1, pal::kMagic.hi);
        img.set(x - 1, y, pal::kMagic.mid);
        img.set(x + 1, y, pal::kMagic.mid);
        img.set(x, y, pal::kWhite);
        img.set(x, y + 1, pal::kMagic.mid);
    }

    // Uses a shoulder near the middle of the body instead of shoulderL. When walking it moves
    // against the near arm: at step 1 the near hand goes 1.5 to the right and this one 1.5 to the
    // left.
    void farArm() {
        Pt s{cx() - 1, 16.5f + top()};
        Pt h = (pose == Pose::Walk) ? Pt{s.x - (step == 1 ? 1.5f : step == 3 ? -1.5f : 0), s.y + 6} : handL;
        if (pose == Pose::RifleAttack || pose == Pose::Bow || pose == Pose::RifleDrawn) h = handL;
        arm(s, h);
    }

    void otherArm() {
        // A profile has already drawn this arm in farArm().
        if (v.front == 0) return;
        arm(shoulderL, handL);
    }

    // Sandwiches the arm between two layers: a bow goes under it so the hand seems to grip the
    // wood, while guns go over the hand.
    void weaponArm() {
        weaponBehindHand();
        arm(shoulderR, handR, true);
        weaponInHand();
    }

    void weaponBehindHand() {
        if (pose == Pose::Bow) bow();
    }

    void weaponInHand() {
        float dx = v.dirX, dy = v.dirY;
        switch (pose) {
            // Runs from (12, 24.5) up to (22, 12.5) for each facing, plus the walking offset,
            // which is zero in this pose.
            case Pose::RifleDrawn: rifle({cx() - 4, 16.5f + top() + 8}, {cx() + 6, 16.5f + top() - 4}, false); break;
            case Pose::RifleAttack:
                // Stepping back 5 from the hand lands on the shoulder, since the hand was placed 5
                // along the aim. Facing down, the butt is at (20.5, 16.5) and the muzzle at (25,
                // 31.5). If the reach in planArms() changes, this number must change with it.
                rifle({handR.x - dx * 5, handR.y - dy * 5}, {handR.x + dx * 10, handR.y + dy * 10}, true);
                break;
            // The vertical part runs from 0.5 facing up to 1.1 facing down, so a drawn but idle
            // pistol points downward in each view.
            case Pose::PistolDrawn: pistol(handR, dx * 0.6f, 0.8f + dy * 0.3f, false); break;
            case Pose::PistolAttack: pistol(handR, dx, dy, true); break;
            default: break;
        }
    }

    // Takes the butt and the muzzle. The first 45 percent of the line becomes the thicker wooden
    // stock and the rest the thin barrel. Firing records the muzzle for draw() to light up once
    // the outline is done.
    void rifle(Pt a, Pt b, bool fire) {
        Mask stock = m(), barrel = m();
        float mx = a.x + (b.x - a.x) * 0.45f, my = a.y + (b.y - a.y) * 0.45f;
        stock.line(a.x, a.y, mx, my, 2.2f);
        barrel.line(mx, my, b.x, b.y, 1.2f);
        img.paint(stock, pal::kWood);
        img.paint(barrel, pal::kSteel);
        if (fire) flash = b;
    }

    void pistol(Pt h, float dx, float dy, bool fire) {
        Mask g = m();
        // The barrel is four times the direction vector. Facing right from a hand at (25, 16.5),
        // the tip is at (29, 16.5) and the flash one step further at (30, 16.5).
        Pt tip{h.x + dx * 4, h.y + dy * 4};
        g.line(h.x, h.y, tip.x, tip.y, 1.5f);
        img.paint(g, pal::kSteel);
        img.set(static_cast<int>(h.x), static_cast<int>(h.y) + 1, pal::kWood.lo);
        if (fire) flash = {tip.x + dx, tip.y + dy};
    }

    void bow() {
        // The aim turned by a quarter, which gives the line the limbs spread along.
        float px = -v.dirY, py = v.dirX;  // across the shot
        Pt c = handR;
        Mask b = m();
        // Each limb reaches 6 to the side and 1.5 back toward the archer, which bends the bow.
        // Facing right with the grip at (25, 16.5), the tips are at (23.5, 22.5) and (23.5, 10.5).
        b.line(c.x + px * 6 - v.dirX * 1.5f, c.y + py * 6 - v.dirY * 1.5f, c.x, c.y, 1.5f);
        b.line(c.x, c.y, c.x - px * 6 - v.dirX * 1.5f, c.y - py * 6 - v.dirY * 1.5f, 1.5f);
        img.paint(b, pal::kWood);
        // The same tips again, now as ends of the string, so a change to the limbs has to be made
        // here too.
        Pt s1{c.x + px * 6 - v.dirX * 1.5f, c.y + py * 6 - v.dirY * 1.5f};
        Pt s2{c.x - px * 6 - v.dirX * 1.5f, c.y - py * 6 - v.dirY * 1.5f};
        // Two further back than the drawing hand. As that hand is 2 along the aim, the string is
        // pulled right to the shoulder and the arrow starts there.
        Pt pull{handL.x - v.dirX * 2, handL.y - v.dirY * 2};
        img.line(static_cast<int>(s1.x), static_cast<int>(s1.y), static_cast<int>(pull.x), static_cast<int>(pull.y), pal::kLinen.mid);
        img.line(static_cast<int>(s2.x), static_cast<int>(s2.y), static_cast<int>(pull.x), static_cast<int>(pull.y), pal::kLinen.mid);
        img.line(static_cast<int>(pull.x), static_cast<int>(pull.y), static_cast<int>(c.x + v.dirX * 3),
                 static_cast<int>(c.y + v.dirY * 3), pal::kSteel.hi);
    }

    void muzzleFlash() {
        int x = static_cast<int>(flash.x), y = static_cast<int>(flash.y);
        // The middle pixel is painted here too and then replaced by the brighter one below, so the
        // order gives a bright core, a cross round it and four dim tips.
        for (auto [ox, oy] : {std::pair{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}}) img.set(x + ox, y + oy, pal::kFire.mid);
        img.set(x, y, pal::kFire.hi);
        for (auto [ox, oy] : {std::pair{2, 0}, {-2, 0}, {0, 2}, {0, -2}}) img.set(x + ox, y + oy, pal::kFire.lo);
    }

    void legs() {
        int hip = 23 + top();
        Mask lg = m(), bt = m();
        if (v.front == 0) {
            // At step 1 the feet go 3 apart to either side, at x 12.5 and 19.5. At step 3 the sign
            // flips and the legs cross, ending at 18.5 and 13.5. Outside walking they stand
            // slightly apart.
            float spread = (pose == Pose::Walk) ? (step == 1 ? 3.0f : step == 3 ? -3.0f : 0) : 1.0f;
            lg.line(cx() - 0.5f, hip, cx() - 0.5f - spread, 28, 3);
            lg.line(cx() + 0.5f, hip, cx() + 0.5f + spread, 28, 3);
            bt.rect(static_cast<int>(cx() - 2 - spread), 28, static_cast<int>(cx() + 1 - spread), 29);
            bt.rect(static_cast<int>(cx() - 1 + spread), 28, static_cast<int>(cx() + 2 + spread), 29);
        } else {
            // Seen from front or back a stride is shown by raising one foot a pixel, the left at
            // step 1 and the right at step 3.
            int liftL = (pose == Pose::Walk && step == 1) ? 1 : 0, liftR = (pose == Pose::Walk && step == 3) ? 1 : 0;
            // The cast drops the fraction, so a diagonal turn of 1.5 gives 0.75 and then 0.
            // Diagonal legs therefore stand in the same columns as straight ones.
            int o = static_cast<int>(v.faceDx * 0.5f);
            lg.rect(12 + o, hip, 15 + o, 27 - liftL);
            lg.rect(16 + o, hip, 19 + o, 27 - liftR);
            bt.rect(11 + o, 27 - liftL, 15 + o, 29 - liftL);
            bt.rect(16 + o, 27 - liftR, 20 + o, 29 - liftR);
        }
        img.paintRimmed(lg, L.pants);
        // Boots come second because they share a row with the trousers and must cover it.
        img.paint(bt, L.boots);
    }

    // Layers the clothes from the inside out: shirt, then coat or vest, apron, suspenders, fringe,
    // belt, and last the small things at chest and neck. The belt comes after the apron, so it
    // shows across it.
    void torso() {
        int t = 15 + top(), b = 23 + top();
        float hw = v.halfW;
        Mask body = m();
        body.rect(static_cast<int>(cx() - hw), t, static_cast<int>(cx() + hw - 1), b);
        img.paint(body, L.shirt);
        // Truncation sets the width: a half width of 4 gives columns 12 to 19, 3.5 gives 12 to 18,
        // and a burly unit facing down gets 11 to 20.
        int x0 = static_cast<int>(cx() - hw), x1 = static_cast<int>(cx() + hw - 1);
        // A coat takes the place of a vest, so a look with both flags shows the coat. It hangs
        // three rows below the belt and covers the tops of the legs, which were painted before.
        if (L.coat) {
            Mask c = m();
            c.rect(x0, t, x1, b + 3);
            // Leaves a two-pixel gap down the middle of the front, where the shirt painted earlier
            // shows through.
            if (v.front > 0) c.cut(Mask(32, 32).rect(static_cast<int>(cx()) - 1, t, static_cast<int>(cx()), b + 3));
            img.paint(c, L.vest);
            if (L.cross && v.front >= 0) {
                // The small cross sits on the breast at the left of the picture, or at mid-body in
                // profile. Seen from behind, a larger one fills the back.
                int ax = v.front == 0 ? static_cast<int>(cx()) : x0 + 1;
                img.rect(ax, t + 2, ax + 2, t + 2, pal::kRed.mid);
                img.rect(ax + 1, t + 1, ax + 1, t + 3, pal::kRed.mid);
            }
            if (L.cross && v.front < 0) {
                img.rect(static_cast<int>(cx()) - 2, t + 3, static_cast<int>(cx()) + 1, t + 4, pal::kRed.mid);
                img.rect(static_cast<int>(cx()) - 1, t + 2, static_cast<int>(cx()), t + 5, pal::kRed.mid);
            }
        } else if (L.vestOn) {
            Mask vm = m();
            vm.rect(x0, t, x1, b - 1);
            if (v.front > 0) vm.cut(Mask(32, 32).rect(static_cast<int>(cx() - 1 + v.faceDx * 0.5f), t, static_cast<int>(cx() + v.faceDx * 0.5f), b - 1));
            img.paint(vm, L.vest);
        }
        if (L.apron && v.front >= 0) {
            Mask a = m();
            // Four rows longer than the torso, so it hangs over the trousers.
            a.rect(x0 + 1, t + 4, x1 - 1, b + 4);
            img.paint(a, pal::kLinen);
        }
        if (L.suspenders && v.front != 0) {
            img.rect(x0 + 1, t, x0 + 1, b - 1, pal::kRed.lo);
            img.rect(x1 - 1, t, x1 - 1, b - 1, pal::kRed.lo);
        }
        if (L.fringe) {
            for (int x = x0; x <= x1; x += 2) img.set(x, b + 1, L.shirt.lo);
        }
        // belt
        img.rect(x0, b, x1, b, pal::kDarkLeather.lo);
        if (v.front >= 0) img.set(static_cast<int>(cx() + v.faceDx * 0.5f), b, pal::kGold.mid);
        if (L.badge && v.front >= 0) {
            // Moves with the turn of the face. Facing down, 13.5 becomes column 13. The single top
            // pixel, row of three and two feet make a star.
            int bx = static_cast<int>(cx() - 2.5f + v.faceDx), by = t + 3;
            img.set(bx, by - 1, pal::kGold.hi);
            img.rect(bx - 1, by, bx + 1, by, pal::kGold.mid);
            img.set(bx - 1, by + 1, pal::kGold.lo);
            img.set(bx + 1, by + 1, pal::kGold.lo);
        }
        if (L.necklace && v.front >= 0)
            for (int x = static_cast<int>(cx() - 2 + v.faceDx * 0.5f); x <= static_cast<int>(cx() + 1 + v.faceDx * 0.5f); ++x)
                img.set(x, t + 1 + (x % 2), pal::kBone.hi);
        if (L.neckerchief && v.front >= 0) {
            // The knot follows the face by part of its turn: in profile 16 + 1.8 becomes column
            // 17. A row of four over a row of two forms the triangle.
            int nx = static_cast<int>(cx() + v.faceDx * 0.6f);
            img.rect(nx - 2, t, nx + 1, t, L.scarf.mid);
            img.rect(nx - 1, t + 1, nx, t + 1, L.scarf.lo);
        }
        if (L.bowtie && v.front >= 0) {
            int nx = static_cast<int>(cx() + v.faceDx * 0.6f);
            img.rect(nx - 2, t, nx + 1, t + 1, pal::kRed.mid);
            img.set(nx - 1, t, pal::kRed.lo);
        }
    }

    // Must follow torso() so that long hair falls over the shoulders. Inside, long hair goes under
    // the face, the hair cap over it, then the features, and the hat on top.
    void head() {
        int t = top();
        float hx = cx() + v.faceDx * 0.4f, hy = 10 + t;
        Ramp hairR = L.hair;
        // hair behind the head (long hair falls on the shoulders)
        if (L.hairStyle == Hair::Long) {
            Mask lh = m();
            lh.rect(static_cast<int>(hx - 5), static_cast<int>(hy), static_cast<int>(hx + 4), static_cast<int>(hy + 5));
            // Leaves two columns on each side of the face. Facing down, columns 11 to 20 lose 13
            // to 18, so strands remain at 11, 12, 19 and 20.
            if (v.front > 0) lh.cut(Mask(32, 32).rect(static_cast<int>(hx - 3), static_cast<int>(hy), static_cast<int>(hx + 2), static_cast<int>(hy + 5)));
            // In profile the hair is removed from the middle of the head onward, so it hangs
            // behind the neck only. From behind nothing is cut and it covers the neck.
            if (v.front == 0) lh.cut(Mask(32, 32).rect(static_cast<int>(hx), static_cast<int>(hy), 31, static_cast<int>(hy + 5)));
            img.paint(lh, hairR);
        }
        Mask hd = m();
        hd.ellipse(hx, hy, 5.2f, 5.0f);
        img.paint(hd, L.skin);
        // hair cap
        if (L.hairStyle != Hair::Bald || v.front < 0) {
            Mask hc = m();
            if (v.front < 0) {
                hc.ellipse(hx, hy - 0.5f, 5.2f, 4.6f);
                // Removes the upper part of the cap down to just below the middle of the head.
                if (L.hairStyle == Hair::Bald) hc.cut(Mask(32, 32).rect(0, 0, 31, static_cast<int>(hy + 1)));
            } else if (v.front == 0) {
                hc.ellipse(hx - 1, hy - 2, 4.5f, 3.2f);
                hc.rect(static_cast<int>(hx - 5), static_cast<int>(hy - 2), static_cast<int>(hx - 2), static_cast<int>(hy + 2));
            } else {
                hc.ellipse(hx, hy - 3, 5.0f, 2.6f);
                // A one-pixel gap in the cap lets the skin show as a parting.
                if (L.hairStyle == Hair::Slick) hc.cut(Mask(32, 32).rect(static_cast<int>(hx), static_cast<int>(hy - 6), static_cast<int>(hx), static_cast<int>(hy - 3)));
            }
            img.paint(hc, hairR);
        }
        if (v.front >= 0) faceFeatures(hx, hy);
        hatOn(hx, hy);
    }

    // Called for front and profile views only. The positions are whole pixels counted from the eye
    // row: mustache two rows down, beard three and four.
    void faceFeatures(float hx, float hy) {
        Rgba eye = L.glowEyes ? pal::rgb(120, 255, 240) : pal::kOutline;
        int ey = static_cast<int>(hy + 0.5f);
        if (v.front > 0) {
            // The eyes are set at -2 and +1 so that two pixels lie between them. Facing down that
            // is 14 and 17; turned down-right it is 15 and 18.
            int ex = static_cast<int>(hx + v.faceDx * 0.6f);
            img.set(ex - 2, ey, eye);
            img.set(ex + 1, ey, eye);
            if (L.glowEyes) img.set(ex - 2, ey - 1, pal::kWhite), img.set(ex + 1, ey - 1, pal::kWhite);
            if (L.mustache) img.rect(ex - 2, ey + 2, ex + 1, ey + 2, L.hair.lo);
            if (L.beard) img.rect(ex - 3, ey + 3, ex + 2, ey + 4, L.hair.mid);
            if (L.glowEyes) img.rect(ex - 1, ey + 2, ex, ey + 2, L.skin.lo);
        } else {
            int ex = static_cast<int>(hx + 2.5f);
            img.set(ex, ey, eye);
            img.set(static_cast<int>(hx + 5), ey + 1, L.skin.mid);  // nose
            if (L.mustache) img.rect(ex, ey + 2, ex + 2, ey + 2, L.hair.lo);
            if (L.beard) img.rect(ex - 2, ey + 3, ex + 1, ey + 4, L.hair.mid);
        }
    }

    // Drawn last on the head, so it covers the top of the hair. Heights count upward from by,
    // which is row 6 when the body is not bobbing, so a hat has about six rows before the picture
    // ends.
    void hatOn(float hx, float hy) {
        int cxI = static_cast<int>(hx);
        int by = static_cast<int>(hy - 3.5f);
        Mask crown = m(), brim = m();
        switch (L.hat_) {
            case Hat::None: return;
            case Hat::Cowboy:
            case Hat::Lawman: {
                int wide = L.hat_ == Hat::Lawman ? 8 : 7;
                // From the side the brim is a flat bar, and from other views an ellipse. A
                // lawman's is one pixel wider on each side.
                if (v.front == 0) brim.rect(cxI - wide + 1, by, cxI + wide - 1, by + 1);
                else brim.ellipse(hx, by + 0.5f, wide + 0.5f, 2.0f);
                crown.rect(cxI - 4, by - 4, cxI + 3, by);
                crown.cut(Mask(32, 32).rect(cxI - 1, by - 4, cxI, by - 4));  // the dent
                img.paint(brim, L.hat);
                img.paint(crown, L.hat);
                img.rect(cxI - 4, by - 1, cxI + 3, by - 1, L.hat_ == Hat::Lawman ? pal::kGold.lo : L.hat.lo);
                break;
            }
            case Hat::Parson:
                brim.ellipse(hx, by + 0.5f, 7.5f, 1.6f);
                crown.rect(cxI - 4, by - 2, cxI + 3, by);
                img.paint(brim, L.hat);
                img.paint(crown, L.hat);
                break;
            case Hat::Bowler:
                brim.ellipse(hx, by + 0.5f, 5.5f, 1.3f);
                crown.ellipse(hx, by - 1, 4.0f, 3.5f);
                img.paint(brim, L.hat);
                img.paint(crown, L.hat);
                break;
            case Hat::FurCap: {
                crown.ellipse(hx, by, 5.4f, 3.2f);
                img.paint(crown, pal::kHairBrown);
                for (int x = cxI - 4; x <= cxI + 4; x += 2) img.set(x, by + 2, pal::kHairBrown.lo);
                Mask tail = m();  // the striped tail falls on one side
                // The profile faces right, so the tail hangs at the left, behind the head. Other
                // views show it on the right.
                float tx = v.front == 0 ? hx - 5 : hx + 5;
                tail.line(tx, by, tx, by + 8, 2.5f);
                img.paint(tail, pal::kHairBrown);
                img.set(static_cast<int>(tx), by + 3, pal::kCream.mid);
                img.set(static_cast<int>(tx), by + 6, pal::kCream.mid);
                break;
            }
            case Hat::Feather: {
                img.rect(cxI - 5, by + 1, cxI + 4, by + 1, L.scarf.mid);
                Mask f = m();
                float fx = v.front == 0 ? hx - 4 : hx + 3;
                // With by at 6 the tip is already on row 0, so the feather cannot grow taller
                // inside this picture.
                f.line(fx, by, fx + 1, by - 6, 2);
                img.paint(f, pal::kCream);
                img.set(static_cast<int>(fx) + 1, by - 6, pal::kRed.mid);
                break;
            }
            case Hat::Bandana:
                img.rect(cxI - 5, by, cxI + 4, by + 1, L.scarf.mid);
                img.rect(cxI - 5, by + 1, cxI + 4, by + 1, L.scarf.lo);
                // The knot hangs at the back of the head, so it is left out when the face is
                // turned to the viewer.
                if (v.front <= 0) img.rect(cxI - 6, by + 2, cxI - 5, by + 4, L.scarf.lo);
                break;
            case Hat::Headdress: {
                img.rect(cxI - 5, by + 1, cxI + 4, by + 1, pal::kRed.mid);
                // From front or back, five feathers spread as a fan; in profile, three that all
                // lean backward.
                int n = v.front == 0 ? 3 : 5;
                for (int i = 0; i < n; ++i) {
                    Mask f = m();
                    float fx = v.front == 0 ? hx - 4 + i * 1.5f : hx - 4 + i * 2;
                    float lean = v.front == 0 ? -2.0f - i : (i - 2) * 1.0f;
                    // The middle feather is the tallest and each step away from it is 0.8 lower.
                    // From the front with by at 6, the first starts at x 12, leans 2 to the left
                    // and ends at 2.6, while the middle one stands upright and ends at 1.
                    f.line(fx, by, fx + lean, by - 5 + std::abs(i - n / 2) * 0.8f, 1.6f);
                    img.paint(f, pal::kCream);
                    img.set(static_cast<int>(fx + lean), static_cast<int>(by - 5 + std::abs(i - n / 2) * 0.8f), pal::kRed.lo);
                }
                break;
            }
        }
    }

    void backCarry() {
        // With the back to the viewer the weapon must lie over the body, so frontCarry() paints it
        // at the end instead.
        if (v.front < 0) return;  // drawn over the back afterwards
        carried(false);
    }

    void frontCarry() {
        if (v.front < 0) carried(true);
        // The holster is left out while the pistol is in the hand, so the gun does not appear
        // twice.
        if (L.carry == Carry::Holster && v.front >= 0 && pose != Pose::PistolDrawn && pose != Pose::PistolAttack) {
            int hx = static_cast<int>(cx() + v.halfW - 1), hy = 23 + top();
            img.rect(hx, hy, hx + 1, hy + 3, pal::kDarkLeather.mid);
            img.set(hx, hy, pal::kWood.hi);
        }
        if (L.carry == Carry::Satchel && v.front >= 0) {
            int sx = static_cast<int>(cx() - v.halfW - 1), sy = 21 + top();
            Mask s = m();
            s.rect(sx, sy, sx + 3, sy + 3);
            img.paint(s, pal::kLeather);
            img.set(sx + 1, sy + 1, pal::kRed.mid), img.set(sx + 2, sy + 1, pal::kRed.mid);
            img.line(sx + 3, sy, static_cast<int>(cx() + 2), 15 + top(), pal::kDarkLeather.mid);
        }
        // The tomahawk shows in the walking pose only. It is painted after the weapon arm, so it
        // lies over the hand.
        if (L.carry == Carry::Tomahawk && pose == Pose::Walk) {
            Mask h = m();
            Pt hd = handR;
            h.line(hd.x, hd.y + 1, hd.x + 1, hd.y - 6, 1.5f);
            img.paint(h, pal::kWood);
            Mask b = m();
            b.rect(static_cast<int>(hd.x) + 1, static_cast<int>(hd.y) - 7, static_cast<int>(hd.x) + 3, static_cast<int>(hd.y) - 5);
            img.paint(b, pal::kStone);
        }
    }

    // Long weapons on the back: seen across the back from behind, sticking out otherwise.
    void carried(bool fromBehind) {
        // A rifle or bow leaves the back in all poses but walking, which keeps it from showing on
        // the back and in the hands at once.
        if (pose != Pose::Walk && (L.carry == Carry::RifleBack || L.carry == Carry::BowBack)) return;
        int t = top();
        if (L.carry == Carry::RifleBack) {
            Mask r = m();
            // The line is longer than the torso is wide. Painted before the body it shows only at
            // its ends, so it is thinner and darker there than when seen from behind.
            r.line(cx() - 6, 25 + t, cx() + 5, 9 + t, fromBehind ? 2.2f : 1.6f);
            img.paint(r, fromBehind ? pal::kWood : pal::kDarkWood);
        } else if (L.carry == Carry::BowBack) {
            Mask b = m();
            b.line(cx() - 5, 12 + t, cx() - 2, 17 + t, 1.5f);
            b.line(cx() - 2, 17 + t, cx() + 4, 24 + t, 1.5f);
            img.paint(b, pal::kWood);
            if (fromBehind) img.line(static_cast<int>(cx() - 5), 12 + t, static_cast<int>(cx() + 4), 24 + t, pal::kLinen.mid);
            if (fromBehind) {
                Mask q = m();
                q.rect(static_cast<int>(cx()) + 1, 12 + t, static_cast<int>(cx()) + 3, 19 + t);
                img.paint(q, pal::kLeather);
                img.set(static_cast<int>(cx()) + 2, 11 + t, pal::kRed.mid);
            }
        }
    }

    const Look& L;
    Pose pose;
    int step;
    View v;
    int bob = 0;
    Pt shoulderR{}, shoulderL{}, handR{}, handL{}, flash{-1, -1};
    Image img{32, 32};
};

// There is no drawing of a fallen body: a standing figure at walk step 0 is turned on its side.
// Front chooses both the facing and the turn, so the two deaths fall in opposite directions.
Image lying(const Look& L, bool front) {
    Figure f(L, front ? Facing::Down : Facing::Up, Pose::Walk, 0);
    Image stand = f.draw();
    Image rot = stand.rotated90(front ? 3 : 1);
    Image out(32, 32);
    // Moves the body down to the ground. The middle column of the standing figure ends up on row
    // 22 or 23, near where the feet of a standing unit are.
    out.blit(rot, 0, 7);
    return out;
}

}  // namespace

std::vector<Frame> humanSheet(const char* digits, int unitClass) {
    // Done once per sheet so that all frames show the same person. The lambda and the figures
    // refer to this local, which lives until unitSheet() returns.
    Look L = lookFor(digits, unitClass);
    return unitSheet([&](Pose p, Facing f, int step) {
        // The death poses ignore facing and step, as lying() sets its own.
        if (p == Pose::DeathBack) return lying(L, false);
        if (p == Pose::DeathFront) return lying(L, true);
        return Figure(L, f, p, step).draw();
    });
}

namespace {

// The digits serve twice, as seed for the look and as file name, so renaming a sheet also changes
// its colours. The table has 21 rows; the bear and the turkey make up the 23.
struct HumanRow {
    const char* path;
    Cls cls;
};

// The 23 distinct sheets and what they dress as; slot 6 loads "Humans/511004" again.
constexpr HumanRow kHumans[] = {
    {"533124", Scout},   {"033024", Brawler}, {"047104", Healer},  {"047004", Onaki},
    {"511004", BrawlerScout}, {"222214", Cowboy}, {"174204", Healer}, {"052011", Brawler},
    {"163102", Healer},  {"211211", Sheriff}, {"533024", Scout},   {"063102", Healer},
    {"111124", Ranger},  {"033004", Brawler}, {"263102", Healer},  {"363102", Healer},
    {"511024", Scout},   {"111011", Ranger},  {"022001", Brawler}, {"211021", Ranger},
    {"063322", Bartender},
};

}  // namespace

void writeUnits(AssetWriter& out) {
    // Sheets are kept after writing because the lineup at the end needs frames from all of them.
    std::vector<std::vector<Frame>> all;
    for (const HumanRow& r : kHumans) {
        all.push_back(humanSheet(r.path, r.cls));
        out.sheet("Units", "unit", std::string("Humans/") + r.path, all.back());
    }
    all.push_back(grizzlySheet());
    out.sheet("Units", "unit", "Animals/GrizzlyBear", all.back());
    all.push_back(turkeySheet());
    out.sheet("Units", "unit", "Animals/WildTurkey", all.back());
    // Every sheet side by side in four poses, to compare the classes at a glance.
    constexpr int poses[] = {0, 16, 8, 4, 42, 56};
    // Each cell is a 32-pixel frame with a gap of 2, plus a border of 2. For 23 sheets and six
    // rows that makes 784 x 206. The rows are walking down, down-right, right and up, then frame
    // 42 = 20 + 4 * 5 + 2, the pistol attack to the right, and the fall from down.
    Image lineup(static_cast<int>(all.size()) * 34 + 2, 6 * 34 + 2, pal::rgb(58, 52, 60));
    for (size_t s = 0; s < all.size(); ++s)
        for (int p = 0; p < 6; ++p) lineup.blit(all[s][static_cast<size_t>(poses[p])].img, 2 + static_cast<int>(s) * 34, 2 + p * 34);
    out.preview("UnitLineup", lineup.scaled(2));
    // This text describes the frame order that unitSheet() produces, so it has to be changed along
    // with it.
    out.note("unitFrames", {{"count", kUnitFrames}, {"size", kUnitFrameSize},
                            {"walk", "0-3 down, 4-7 up, 8-11 right, 12-15 up-right, 16-19 down-right"},
                            {"poses", "blocks of five from 20: punch, rifle drawn, rifle attack, pistol drawn, "
                                      "pistol attack, bow, casting; each down, down-right, right, up-right, up"},
                            {"death", "55 fallen from up/left, 56 fallen from down"}});
}

}  // namespace assetgen
