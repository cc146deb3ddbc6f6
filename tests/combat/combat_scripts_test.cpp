// The presentation scripts, each checked as the kinds and key arguments it queues; texts and
// effects over a unit that walks first land on the hex it stands on when they play.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "model/EffectsClass.h"
#include "model/ItemClass.h"
#include "model/SpellInfoClass.h"
#include "tables/SkillLUTClass.h"

namespace {

using AT = ItemClass::AttackTypes;
using Action = UnitGFXClass::Action;
using Dir = UnitGFXClass::Direction;
using Result = CombatUnitClass::AttackResultClass;
using UnitList = CombatEventSystem::UnitList;

// Short names for the event kinds, so that an expected script reads as one row of a table and
// compares directly with the ints that Types() returns.
constexpr int SWING = CombatEventDefs::TYPE_SETUNITANIMATION;
constexpr int SOUND = CombatEventDefs::TYPE_PLAYSOUND;
constexpr int HEXFX = CombatEventDefs::TYPE_HEXANIMATION;
constexpr int SHOT = CombatEventDefs::TYPE_MOVINGSPELLEFFECT;
constexpr int TEXT = CombatEventDefs::TYPE_FLOATHEXTEXT;
constexpr int SLIDE = CombatEventDefs::TYPE_MOVEUNITPIXEL;
constexpr int BAR = CombatEventDefs::TYPE_REFRESHUNITBARSFAKE;
constexpr int FLASH = CombatEventDefs::TYPE_FLASHSPRITECOLOR;
constexpr int RESET = CombatEventDefs::TYPE_RESETALLUNITSPRITEREND;
// A pause is queued as kind 0, with its length in the event's time.
constexpr int WAIT = 0;

// Attacker and defender stand in the same column, at y 6 and y 3, so an attack from one on the
// other points straight down. The direction and angle checks below rest on this placement.
class ScriptTest : public BattleFixture {
public:
    void SetUp() override {
        BattleFixture::SetUp();
        attacker = Stand(6, 6, PartyAlignment::ally, "Attacker");
        defender = Stand(6, 3, PartyAlignment::enemy, "Defender");
        for (const UnitPtr& u : {attacker, defender}) u->Ptr_ShapeShift->Skill(SkillLUTClass::MOBILITY)->SetFloor(600);
        // Drops whatever placing the units may have queued, so that index 0 in a test is the first
        // event of the script under test.
        events().ClearEvents();
    }

    // Puts a new item with just its attack type set into the right hand. Assigning the pointer
    // frees the item held before, so a loop can arm the same unit again and again.
    static void Arm(CombatUnitClass& u, AT type) {
        auto& hand = u.Ptr_ShapeShift->RHand;
        hand->item = std::make_unique<ItemClass>();
        hand->item->attacktype = type;
        hand->number = 1;
    }
    // Adds an effect of the given type; the tests pass the shield type as well as the wall.
    static void Wall(CombatUnitClass& u, int type) { u.Ptr_ShapeShift->Effects->AddEffect(type, 100, 1000); }
    // Joins the parts in order, so that a long script can be written from shared pieces such as
    // the swing, the critical part and the shake.
    static std::vector<int> Cat(std::vector<std::vector<int>> parts) {
        std::vector<int> all;
        for (auto& p : parts) all.insert(all.end(), p.begin(), p.end());
        return all;
    }
    // The shake of a hurt unit is seven slides in a row, so a script that contains it moves each
    // later index up by seven.
    std::vector<int> Shake() { return std::vector<int>(7, SLIDE); }

    UnitPtr attacker;
    UnitPtr defender;
};

// Each row arms the attacker and queues one missed attack. The expected script is built from the
// row: one animation per swing action, the sound, the weapon's effect if it has one, then the
// dodge. A rifle gives 2 + 1 + 1 + 4 = 8 events, a sword 1 + 1 + 1 + 4 = 7, and a pistol, with no
// effect, 2 + 1 + 4 = 7.
TEST_F(ScriptTest, MissesSwingSoundAndShowTheWeaponThenDodge) {
    struct Row {
        AT type;
        // Either one action, or a draw followed by the shot. The length decides where the sound
        // and the effect stand in the queue.
        std::vector<Action> swing;
        int sound;
        int effectkind;  // hex animation, projectile, or none (0)
        // The first int of the effect event; not looked at when effectkind is 0.
        int effect;
    };
    const Row rows[] = {
        {AT::None, {Action::attack_punch}, 47, HEXFX, 4},
        {AT::Knuckles, {Action::attack_punch}, 47, HEXFX, 4},
        {AT::Claws, {Action::attack_punch}, 35, HEXFX, 7},
        {AT::Dagger, {Action::attack_punch}, 43, HEXFX, 1},
        {AT::Sword, {Action::attack_punch}, 43, HEXFX, 1},
        {AT::Club, {Action::attack_punch}, 4, HEXFX, 2},
        {AT::Axe, {Action::attack_punch}, 2, HEXFX, 0},
        {AT::Spear, {Action::attack_punch}, 2, SHOT, 3},
        {AT::Arrow, {Action::attack_bow}, 6, SHOT, 41},
        {AT::Ninja_Star, {Action::attack_punch}, 45, SHOT, 6},
        {AT::Pistol, {Action::draw_pistol, Action::attack_pistol}, 54, 0, 0},
        {AT::Rifle, {Action::draw_rifle, Action::attack_rifle}, 47, HEXFX, 4},
        {AT::Shotgun, {Action::draw_rifle, Action::attack_rifle}, 47, HEXFX, 4},
        {AT::Artillery, {Action::attack_punch}, 47, HEXFX, 4},
        {AT::Bomb, {Action::attack_punch}, 47, HEXFX, 4},
    };
    // Just the dodge chance is set. A result left otherwise as constructed counts as a miss, and
    // the chance goes into the dodge text.
    Result miss;
    miss.dodgechance = 35;
    for (const Row& r : rows) {
        // The queue is emptied for each row because the indexes below count from the row's first
        // event.
        events().ClearEvents();
        Arm(*attacker, r.type);
        events().AttackAnotherUnit(miss, attacker, defender, attacker->hex, defender->hex, 500, 0);
        std::vector<int> expected(r.swing.size(), SWING);
        expected.push_back(SOUND);
        if (r.effectkind != 0) expected.push_back(r.effectkind);
        // The dodge is the same whatever the weapon: one unit animation, the text and two slides.
        const std::vector<int> dodge{SWING, TEXT, SLIDE, SLIDE};
        expected.insert(expected.end(), dodge.begin(), dodge.end());
        const auto name = static_cast<int>(r.type);
        // This must stop the test on failure, because the indexes used below point at the right
        // events only when the kinds match.
        ASSERT_EQ(Types(), expected) << name;

        for (std::size_t i = 0; i < r.swing.size(); ++i) {
            EXPECT_EQ(At(i).action, r.swing[i]) << name;
            EXPECT_EQ(At(i).direction, Dir::down) << name;
            // For the pistol the first event expects true and the second false; a swing of one
            // action expects false.
            EXPECT_EQ(At(i).timed, r.swing.size() == 2 && i == 0) << name << " only the draw is held";
        }
        // The swing takes indexes 0 to s - 1, so the sound is at s and the effect at s + 1: 1 and
        // 2 for a sword, 2 and 3 for a rifle.
        const std::size_t s = r.swing.size();
        EXPECT_EQ(At(s).intvars.at(0), r.sound) << name;
        if (r.effectkind != 0) {
            EXPECT_EQ(At(s + 1).intvars.at(0), r.effect) << name;
        }
        if (r.effectkind == SHOT) {
            const CombatEventClass& shot = At(s + 1);
            // The arrow starts 0.6 off the hex position along y; the other projectiles start on
            // the position itself.
            const float raise = r.type == AT::Arrow ? 0.6f : 0.0f;
            // With truefalse set, the queue holds at the projectile until its time has run out, so
            // the dodge does not start while the shot is still on its way.
            EXPECT_TRUE(shot.truefalse && shot.setangle) << name;
            EXPECT_EQ(shot.positions.at(0), grid().GetPosForHex(attacker->hex) + platform::Vector2(0.0f, raise));
            EXPECT_NEAR(shot.angle, 180.0f, 0.01f) << name << ": shot straight down";
        }
        // Counted from the end, since the dodge is the last four events whatever comes before:
        // index 4 of 7 for a sword, 5 of 8 for a rifle.
        const CombatEventClass& text = At(expected.size() - 3);
        EXPECT_EQ(text.strings.at(0), "DODGE! 35%");
        EXPECT_EQ(text.hexes.at(0).Get(), defender->hex);
    }
}

// The same sword blow is queued with different results and at most one effect on the defender. The
// bar event stands at index 3 in each case, ahead of everything that shows the hit. A critical
// puts five more events after it, so each index of the hit script moves up by five.
TEST_F(ScriptTest, HitsShowTheBarBeforeTheBlowThenTheHitScript) {
    struct Case {
        const char* name;
        bool critical;
        int damage;
        int wall;  // an effect on the defender, or -1
        std::vector<int> expected;
    };
    // The sword's swing, sound and hex animation, as in its row of the test above.
    const std::vector<int> swing{SWING, SOUND, HEXFX};
    // Five events: a sound, the screen tint coming on, the text, a short pause and the tint going
    // off again.
    const std::vector<int> crit{SOUND, CombatEventDefs::TYPE_TINTSCREENENTER, TEXT, WAIT,
                                CombatEventDefs::TYPE_TINTSCREENEXIT};
    // Without damage there is neither flash nor shake, just a text, a pause and the reset. A wall
    // adds an animation and a sound before that text, while a shield leaves the script of this
    // blow as it would be without one.
    const Case cases[] = {
        {"hit", false, 30, -1, Cat({swing, {BAR, SOUND, FLASH, TEXT}, Shake(), {RESET}})},
        {"critical", true, 30, -1, Cat({swing, {BAR}, crit, {SOUND, FLASH, TEXT}, Shake(), {RESET}})},
        {"no damage", false, 0, -1, Cat({swing, {BAR, TEXT, WAIT, RESET}})},
        {"absorbed by a wall", false, 0, EffectsClass::TYPE_WALL, Cat({swing, {BAR, HEXFX, SOUND, TEXT, WAIT, RESET}})},
        {"a shield takes no blow", false, 0, EffectsClass::TYPE_SHIELD, Cat({swing, {BAR, TEXT, WAIT, RESET}})},
    };
    Arm(*attacker, AT::Sword);
    const int max = defender->Ptr_ShapeShift->SkillMax(SkillLUTClass::HEALTH);
    // A large maximum keeps the rounding of max / 4 harmless. At worst, 103 gives 25 taken off and
    // 75.7 percent left, still 75 as a whole number; a maximum of 7 would leave 6 of 7, or 85
    // percent.
    ASSERT_GT(max, 100);
    for (const Case& c : cases) {
        events().ClearEvents();
        // Clears the effect of the case before. Otherwise the wall would still be there in the
        // shield case and absorb the blow.
        defender->Ptr_ShapeShift->Effects->Init();
        if (c.wall >= 0) Wall(*defender, c.wall);
        Result hit;
        hit.washit = true;
        hit.wascritical = c.critical;
        hit.criticalchance = 12;
        hit.damage = c.damage;
        // The last two arguments are the health before the blow and the amount it loses, and they
        // feed the bar alone: max less a quarter is 75 percent, even in the cases where hit.damage
        // is 0. The text takes its number from hit.damage.
        events().AttackAnotherUnit(hit, attacker, defender, attacker->hex, defender->hex, max, max / 4);
        ASSERT_EQ(Types(), c.expected) << c.name;
        EXPECT_EQ(At(3).intvars.at(0), 75) << c.name << ": the bar shows the health after this blow";
        if (c.critical) {
            EXPECT_EQ(At(4).intvars.at(0), 14);
            EXPECT_EQ(At(6).strings.at(0), "CRITICAL! 12%");
            // The critical text floats over the attacker, unlike the dodge text, which floats over
            // the defender.
            EXPECT_EQ(At(6).hexes.at(0).Get(), attacker->hex);
            EXPECT_FLOAT_EQ(At(7).time, 0.03f);
        }
        if (c.damage > 0) {
            // The five events of the critical part turn index 4 into 9, and in the same way 5 into
            // 10, 6 into 11 and 13 into 18.
            const CombatEventClass& sound = At(c.critical ? 9 : 4);
            EXPECT_EQ(sound.intvars.at(0), 27) << c.name;
            const CombatEventClass& flash = At(c.critical ? 10 : 5);
            EXPECT_EQ(flash.colors, combat().PhysicalHitFlash) << c.name;
            EXPECT_EQ(flash.objects.at(0), defender->GetUnitGFXClassObject()) << c.name;
            EXPECT_EQ(At(c.critical ? 11 : 6).strings.at(0), "3") << c.name << ": damage shown a tenth";
            // The last of the seven slides: the shake begins at index 7, or at 12 after a
            // critical.
            EXPECT_EQ(At(c.critical ? 18 : 13).positions.at(0), platform::Vector2(0.035f, 0.0f)) << c.name;
        }
        // The absorb animation has number 27 and is followed by its own sound. The walker test
        // further down tells the absorb apart from weapon animations by this number.
        if (c.wall == EffectsClass::TYPE_WALL) {
            EXPECT_EQ(At(4).intvars.at(0), 27);
            EXPECT_EQ(At(5).intvars.at(0), 1);
        }
    }
}

// One blow on three units queues events that carry lists of units, so the hurt share a single set
// of seven slides and the dead share one sound and one fade. The swing and the sprite position in
// the death part are queued once per dead unit.
TEST_F(ScriptTest, AreaHitsShakeTheHurtAndFadeTheDeadTogether) {
    UnitPtr third = Stand(8, 6, PartyAlignment::enemy);
    struct Case {
        const char* name;
        // Entries here and in dies match the units list by index: defender, attacker, third.
        std::vector<int> damage;
        std::vector<bool> dies;
        std::vector<int> expected;
    };
    // One animation for each of the three units, then the events they share. The hex animation is
    // queued even when no unit absorbs, with an empty list of hexes, so the indexes after it stay
    // the same.
    const std::vector<int> head{SWING, SWING, SWING, HEXFX, CombatEventDefs::TYPE_REFRESHUNITBARS, TEXT};
    const std::vector<int> death{SOUND, SWING, CombatEventDefs::TYPE_SETSPRITEPOS, SWING,
                                 CombatEventDefs::TYPE_SETSPRITEPOS, CombatEventDefs::TYPE_FADEOUTSPRITE};
    const Case cases[] = {
        {"nobody hurt", {0, 0, 0}, {false, false, false}, Cat({head, Shake()})},
        {"two die", {40, 0, 90}, {true, false, true}, Cat({head, Shake(), death})},
    };
    const UnitList units{defender, attacker, third};
    for (const Case& c : cases) {
        events().ClearEvents();
        for (std::size_t i = 0; i < units.size(); ++i) {
            // The call takes no list of the dead; the alive flag tells it who dies. Both branches
            // write the flag, so that no case depends on the one before it.
            if (c.dies[i]) {
                units[i]->Ptr_ShapeShift->RemoveFlag(UnitClass::FLAG_IS_ALIVE);
            } else {
                units[i]->Ptr_ShapeShift->SetFlag(UnitClass::FLAG_IS_ALIVE);
            }
        }
        events().TakeHitMultiple(0, units, c.damage, 1.0f, {255, 255, 255, 255}, Dir::up);
        ASSERT_EQ(Types(), c.expected) << c.name;
        EXPECT_TRUE(At(3).hexes.empty()) << c.name << ": nobody absorbs";
        // Amounts are shown as a tenth: 40, 0 and 90 give "4", "0" and "9". An unhurt unit keeps
        // its entry, so the texts stay in step with the units.
        EXPECT_EQ(At(5).strings, (std::vector<std::string>{std::to_string(c.damage[0] / 10), "0",
                                                           std::to_string(c.damage[2] / 10)}));
        // The attacker takes 0 in both cases and so must not be in the list that shakes. With
        // nobody hurt the slides are still queued, with an empty list.
        const UnitList hurt = c.damage[0] > 0 ? UnitList{defender, third} : UnitList{};
        for (std::size_t i = 6; i < 13; ++i) EXPECT_EQ(At(i).units, hurt) << c.name;
        // The death part follows the last slide: sound at 13, then an animation and a sprite
        // position for each dead unit, and the common fade at 18.
        if (!c.expected.empty() && c.expected.back() == CombatEventDefs::TYPE_FADEOUTSPRITE) {
            EXPECT_EQ(At(13).intvars.at(0), 16);
            EXPECT_EQ(At(14).action, Action::death);
            EXPECT_EQ(At(14).direction, Dir::down) << "faces away from the blow";
            EXPECT_EQ(At(18).units, (UnitList{defender, third}));
            EXPECT_FLOAT_EQ(At(18).floatvars.at(0), 1.0f);
        }
    }
}

// This blow is of kind 1, where the shield absorbs and the wall does not, the reverse of the sword
// blow above. The attacker, with just a wall, is missing from the animation's hexes, and the
// defender, with both effects, is in there once. Its number is 28 instead of the wall's 27.
TEST_F(ScriptTest, AbsorbingUnitsShareOneSoundAndOneAnimation) {
    Wall(*attacker, EffectsClass::TYPE_WALL);
    Wall(*defender, EffectsClass::TYPE_WALL);
    Wall(*defender, EffectsClass::TYPE_SHIELD);
    events().TakeHitMultiple(1, {attacker, defender}, {10, 10}, 1.0f, {255, 255, 255, 255}, Dir::up);
    EXPECT_EQ(Types(), Cat({{SWING, SOUND, SWING, HEXFX, CombatEventDefs::TYPE_REFRESHUNITBARS, TEXT}, Shake()}));
    ASSERT_EQ(At(3).hexes.size(), 1u);
    EXPECT_EQ(At(3).hexes[0].Get(), defender->hex);
    EXPECT_EQ(At(3).intvars.at(0), 28);
}

// With no units, the events the units would share, such as the bar refresh and the text, must not
// be queued either.
TEST_F(ScriptTest, EmptyListsQueueNothing) {
    events().HealMultiple({}, {}, 1.0f, {255, 255, 255, 255});
    events().TakeHitMultiple(0, {}, {}, 1.0f, {255, 255, 255, 255}, Dir::up);
    events().ShapeShiftAnim({}, 51);
    EXPECT_EQ(events().CountEvents(), 0);
}

TEST_F(ScriptTest, HealsKeepTheFacingRefreshTheBarsAndFloatTheAmounts) {
    // A facing chosen here must come back in the animation event, which shows that the script
    // reads it from the sprite and does not set one of its own.
    attacker->Ref_UnitGFX->SetDirection(Dir::left);
    events().HealMultiple({attacker, defender}, {55, 120}, 1.0f, {0, 255, 0, 255});
    ASSERT_EQ(Types(), (std::vector<int>{SWING, SWING, CombatEventDefs::TYPE_REFRESHUNITBARS, TEXT}));
    EXPECT_EQ(At(0).direction, Dir::left);
    // The tenth is cut, not rounded: 55 shows as "5", and 120 as "12".
    EXPECT_EQ(At(3).strings, (std::vector<std::string>{"5", "12"}));
    EXPECT_EQ(At(3).colors.at(0), ByteColor(0, 255, 0, 255));
}

// The loop compares just the kinds of each script; some arguments of the death and the lean are
// checked after it. The walk from y 6 to y 4 has a move and an animation for each of its two
// hexes, between the events that prepare the view and those that restore it.
TEST_F(ScriptTest, ShortScripts) {
    struct Case {
        const char* name;
        // Gets the fixture as its argument, so the lambdas in the table need no capture.
        std::function<void(ScriptTest&)> build;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"death", [](ScriptTest& t) { t.events().KillUnitAnim(t.defender, Dir::up); },
         {SOUND, SWING, CombatEventDefs::TYPE_SETSPRITEPOS, CombatEventDefs::TYPE_FADEOUTSPRITE}},
        {"lean toward a target below",
         [](ScriptTest& t) { t.events().MoveUpTowardHex(t.attacker, t.attacker->hex, t.defender->hex, 1.0f); },
         {SWING, SLIDE}},
        {"back home", [](ScriptTest& t) { t.events().ReturnToHomeHex(t.attacker, 1.5f); }, {SWING, SLIDE}},
        {"leech",
         [](ScriptTest& t) { t.events().DisplayLeechText(0.1f, 7, t.attacker, t.defender); },
         {FLASH, TEXT, TEXT, CombatEventDefs::TYPE_REFRESHUNITBARS, WAIT, RESET}},
        {"aim a spell",
         [](ScriptTest& t) {
             auto info = std::make_shared<SpellInfoClass>();
             info->x = 2;
             info->y = 2;
             t.events().SelectSpellAreaHex(t.attacker, info);
         },
         {CombatEventDefs::TYPE_MOVEHEXLENSE, CombatEventDefs::TYPE_STOPALLFLASHINGHEXES,
          CombatEventDefs::TYPE_FLASHHEXES, CombatEventDefs::TYPE_TARGETAREAWITHSPELL}},
        {"walk of two hexes",
         [](ScriptTest& t) { t.events().MoveUnitToHex(t.attacker, Coords(6, 4), 1.0f); },
         {CombatEventDefs::TYPE_SETHEXLENSEVISIBILITY, CombatEventDefs::TYPE_HIGHLIGHTVALIDTARGETS,
          CombatEventDefs::TYPE_SETUNITDETAILSVISIBILITY, CombatEventDefs::TYPE_MOVEUNITTOHEX, SWING,
          CombatEventDefs::TYPE_MOVEUNITTOHEX, SWING, CombatEventDefs::TYPE_CENTERVIEWONPOS,
          CombatEventDefs::TYPE_STOPALLFLASHINGHEXES, CombatEventDefs::TYPE_HIGHLIGHTVALIDTARGETS,
          CombatEventDefs::TYPE_SETUNITDETAILSVISIBILITY}},
    };
    // The scripts are queued but not played, so the attacker still stands on its first hex when
    // the walk is built.
    for (const Case& c : cases) {
        events().ClearEvents();
        c.build(*this);
        EXPECT_EQ(Types(), c.expected) << c.name;
    }
    events().ClearEvents();
    events().KillUnitAnim(defender, Dir::upleft);
    // The dying unit faces the opposite of the direction passed in: up-left becomes down-right.
    EXPECT_EQ(At(1).direction, Dir::downright);
    EXPECT_FLOAT_EQ(At(1).time, 1.0f);
    EXPECT_FLOAT_EQ(At(3).floatvars.at(0), CombatEventDefs::TIMER_DEATH);
    events().ClearEvents();
    events().MoveUpTowardHex(attacker, attacker->hex, defender->hex, 1.0f);
    EXPECT_EQ(At(0).direction, Dir::down);
    // For a slide, time holds the speed and not a duration; the 1.0 passed in is doubled.
    EXPECT_FLOAT_EQ(At(1).time, 2.0f);
}

// A unit whose path cannot be found must not walk the path the finder kept from the last unit.
TEST_F(ScriptTest, UnreachableHexQueuesNoWalk) {
    // This walk does find a path and leaves it in the finder, where the second call would pick it
    // up if it ignored its own failed search.
    events().MoveUnitToHex(attacker, Coords(6, 4), 1.0f);
    events().ClearEvents();
    // The defender is walled in.
    for (const Coords& n : grid().HexAt(6, 3).AdjHexes) {
        // An object on a hex makes the hex refuse units. The validity check keeps HexAt from being
        // asked for a position off the grid.
        if (grid().IsValidHex(n.x, n.y)) grid().HexAt(n.x, n.y).PutObject(0, {0.0f, 0.25f}, nullptr);
    }
    events().MoveUnitToHex(defender, Coords(6, 0), 1.0f);
    // Other events may still be queued; what must be missing is a step of the walk.
    for (int t : Types()) EXPECT_NE(t, CombatEventDefs::TYPE_MOVEUNITTOHEX);
    PlayAll(1.0f, 100);
    EXPECT_EQ(defender->hex, Coords(6, 3));
}

// The shape change's flash ends on nothing by itself: an area hit gives the units their look back.
TEST_F(ScriptTest, AreaHitRestoresTheUnitLookAfterAShapeChange) {
    // RevertForm leaves a unit with this flag set. The hit queues the change for flagged units and
    // clears the flag, so the second hit below finds nothing to animate.
    defender->needsshapeshiftanim = true;
    events().TakeHitMultiple(0, {defender, attacker}, {20, 20}, 1.0f, {255, 255, 255, 255}, Dir::up);
    const std::vector<int> t = Types();
    // Has to hold first, because t.end() - 3 is not a valid position in a shorter list.
    ASSERT_GE(t.size(), 3u);
    EXPECT_EQ((std::vector<int>(t.end() - 3, t.end())),
              (std::vector<int>{SOUND, CombatEventDefs::TYPE_SHAPESHIFTANIMATION, RESET}));
    EXPECT_EQ(At(t.size() - 2).units, UnitList{defender});
    EXPECT_FALSE(defender->needsshapeshiftanim);

    events().ClearEvents();
    events().TakeHitMultiple(0, {defender, attacker}, {20, 20}, 1.0f, {255, 255, 255, 255}, Dir::up);
    EXPECT_NE(Types().back(), RESET) << "no shape change, no extra reset";
}

// A walk queued before an attack moves the attacker while the script plays: the critical text,
// the leech amount, the counter's absorb animation and its poison text all show over the hex the
// attacker stands on when each plays.
TEST_F(ScriptTest, TextsAndAbsorbOverAWalkerLandWhereItStandsThen) {
    // Copied, because the unit's hex is changed in place when the walk arrives and a reference
    // would move with it.
    const Coords from = attacker->hex;
    const Coords to(6, 4);
    Wall(*attacker, EffectsClass::TYPE_WALL);
    Arm(*attacker, AT::Sword);
    Arm(*defender, AT::Claws);
    // This just queues the walk. The scripts below are built while the attacker still stands on
    // its old hex, so a text bound to that place too early would show up under the wrong hex.
    events().MoveUnitToHex(attacker, to, 1.0f);
    Result crit;
    crit.washit = true;
    crit.wascritical = true;
    crit.criticalchance = 20;
    crit.damage = 50;
    events().AttackAnotherUnit(crit, attacker, defender, to, defender->hex, 800, 50);
    events().DisplayLeechText(0.0f, 9, attacker, defender);
    Result counter;
    counter.washit = true;
    counter.damage = 10;
    events().AttackAnotherUnit(counter, defender, attacker, defender->hex, to, 800, 10);
    events().DisplayPoisonText(0.0f, attacker);

    // Texts and hex animations become children of the hex object they play on, so the child counts
    // around a step tell where something appeared.
    platform::Object& there = *grid().HexAt(to.x, to.y).GetHexObj();
    platform::Object& before = *grid().HexAt(from.x, from.y).GetHexObj();
    std::vector<std::string> shownThere;
    int shownBefore = 0;
    while (events().CountEvents() > 0) {
        const CombatEventClass& head = *events().Queued().front();
        // Number 27 picks out the absorb. The sword's and the claws' own animations are hex
        // animations too and must not be counted.
        const bool places = head.type == TEXT || (head.type == HEXFX && head.intvars.at(0) == 27);
        const std::size_t n = there.childCount();
        const std::size_t m = before.childCount();
        // The event may leave the queue during the step, so its text is read before it.
        const std::string what = head.type == TEXT ? head.strings.at(0) : "absorb";
        Step(0.05f);
        if (!places) continue;
        // A rise in the count marks the frame in which the text or animation appears; later frames
        // of the same event add no entry.
        if (there.childCount() > n) shownThere.push_back(what);
        shownBefore += static_cast<int>(before.childCount() - m);
    }
    // The order is that of the queue. The "5" for the 50 damage is absent because it floats over
    // the defender, while the "1" is the counter's 10 damage on the attacker.
    EXPECT_EQ(shownThere, (std::vector<std::string>{"CRITICAL! 20%", "9", "absorb", "1", "POISONED!"}));
    EXPECT_EQ(shownBefore, 0);
    EXPECT_EQ(attacker->hex, to);
}

}  // namespace
