// A cast in battle, real and simulated: facing, costs, kills, bodies, made units, training, the
// weapon-skill path and the order of what is shown.
#include <algorithm>
#include <string>
#include <vector>

#include "SpellUnits.h"
#include "battlefield/GridFixture.h"
#include "combat/CombatEventSystem.h"
#include "combat/CombatMoveClass.h"
#include "model/PartyClass.h"
#include "model/SkillRowOf.h"

namespace {

using Defs = CombatEventDefs;
using UnitPtr = std::shared_ptr<CombatUnitClass>;
using UnitList = CombatEngine::UnitList;
using Dir = UnitGFXClass::Direction;

// One floating text reduced to what the training tests compare. The delay is compared exactly,
// which holds because the expected delays are 0, 0.5 and 1.0, all exact in a float; a step such as
// 0.1 would need a tolerance.
struct Text {
    std::string text;
    float delay;
    Coords over;
    bool operator==(const Text& o) const { return text == o.text && delay == o.delay && over.SameCell(o.over); }
};
// Lives in the same namespace as Text so that googletest finds it by argument lookup and prints a
// failed vector comparison as readable lines instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Text& t) {
    return os << t.text << " @" << t.delay << " (" << t.over.x << "," << t.over.y << ")";
}

// Tests place units with Put, cast with Use and then read the event queue back. A simulated cast
// works on a second list from Copies, so one test can compare the real units with the simulated
// ones after the same spell.
class UseSpellTest : public GridTest, public SpellUnits {
protected:
    void SetUp() override {
        // The field has 36 hexes. The script test relies on this: with one hex in the area, 35 are
        // left to be dimmed.
        Build(6, 6);
        engine.Grid = grid;
        engine.CombatEventHandler->Init();
        party = std::make_shared<PartyClass>();
    }

    // Appends to engine.Units, so the order of the Put calls fixes each unit's index there and in
    // the list Copies makes. Without a body of its own the unit gets the default one, which the
    // tests below count as 1000 health and 500 energy.
    UnitPtr Put(int x, int y, PartyAlignment side, std::shared_ptr<UnitClass> body = nullptr) {
        auto u = std::make_shared<CombatUnitClass>();
        u->Create(false, body ? body : Body(), side, nullptr, nullptr, party);
        u->SetOnHex(x, y, *grid);
        engine.Units.push_back(u);
        return u;
    }
    // What the AI simulates on: a unit on the same hex with a body of its own and no party member.
    UnitPtr CopyOf(const CombatUnitClass& u) {
        auto c = std::make_shared<CombatUnitClass>();
        // The new body gets the maxima of the current shape, not of the original member, so a
        // shapeshifted unit is copied as the shape it wears.
        auto body = Body(u.Ptr_ShapeShift->SkillMax(S::HEALTH), u.Ptr_ShapeShift->SkillMax(S::ENERGY));
        // Health damage is carried over, so a unit with 30 of 1000 left is copied with 30 left.
        // Energy damage and the other skills are not: the copy starts from the energy maximum.
        body->Skill(S::HEALTH)->SetDamage(static_cast<std::int16_t>(u.Ptr_ShapeShift->Skill(S::HEALTH)->GetDamage()));
        body->level = u.Ptr_ShapeShift->level;
        c->Create(true, body, u.alignment, nullptr, nullptr, u.Ref_PartyPtr);
        // Clearing this is what makes the unit a copy without a member: nothing done to it can
        // reach the member's kills or training, and a revert has no body to go back to.
        c->Ptr_OriginalUnit = nullptr;
        c->hex = Coords(u.hex.x, u.hex.y);
        return c;
    }
    UnitList Copies() {
        UnitList list;
        // Keeps the order of engine.Units, so copies[i] stands for engine.Units[i]. The copies are
        // a snapshot: changes made to the real units afterwards do not show in them.
        for (const auto& u : engine.Units) list.push_back(CopyOf(*u));
        return list;
    }

    // The cast is taken by value and copied again into the move, so the caller's spell keeps its
    // own coordinates and can be used for several calls. A simulated call must pass its own list:
    // with none given the cast works on engine.Units itself, and a simulated summon would join the
    // real battle.
    void Use(const UnitPtr& caster, SpellInfoClass cast, Coords at, bool simulation = false, UnitList* list = nullptr) {
        cast.x = at.x;
        cast.y = at.y;
        CombatMoveClass move;
        move.spell = std::make_shared<SpellInfoClass>(cast);
        caster->UseSpell(SaveDataClassDifficulty::easy, simulation, list ? *list : engine.Units, move, 1.0f, party);
    }
    // The defaults give the narrowest cast: an area of 100 covers the target hex alone, while 200
    // also covers its six neighbours. With magic at 0 the cast costs no energy, so tests that
    // check costs must pass a value.
    SpellInfoClass Spell(int id, int power, int area = 100, int magic = 0) {
        SpellInfoClass c = Cast(id, power);
        c.area = area;
        c.magic = magic;
        return c;
    }

    // The unit knows the skill; with rises it is sure to rise a step at its next training.
    static void Trainable(UnitClass& u, int id, bool rises = true) {
        u.IncreaseOrLearnSkill(id, 0);
        // A range of 0 to 0 leaves no room for a rise, which lets a test hold one skill still
        // while the others rise.
        u.Skill(id)->SetLevelUpRange(0, rises ? 5000 : 0);
        // The floor of 100 is the baseline for the training checks: a skill that was trained reads
        // above 100 afterwards, one that was left alone still reads exactly 100.
        u.Skill(id)->SetFloor(100);
    }

    // Returns the live queue by reference. That lets the tests pair Queued().begin() with
    // Queued().end() from separate calls; a returned copy would make them iterators of two
    // different containers. Clearing the events ends the life of iterators taken before.
    const std::deque<std::shared_ptr<CombatEventClass>>& Queued() const { return engine.CombatEventHandler->Queued(); }
    std::vector<int> Kinds() const {
        std::vector<int> k;
        for (const auto& e : Queued()) k.push_back(e->type);
        return k;
    }
    int Count(int type) const {
        auto k = Kinds();
        return static_cast<int>(std::count(k.begin(), k.end(), type));
    }
    // Collects the skill rises in queue order, whichever unit they float over. The delay is the
    // second float of the event and the place its first hex.
    std::vector<Text> RiseTexts() const {
        std::vector<Text> t;
        for (const auto& e : Queued()) {
            if (e->type != Defs::TYPE_FLOATHEXTEXT || e->strings.empty()) continue;
            const std::string& s = e->strings[0];
            // The suffix is four characters long, so the size check drops a text that has no skill
            // name in front of it.
            if (s.size() > 4 && s.ends_with(" UP!")) t.push_back({s, e->floatvars.at(1), e->hexes.at(0).Get()});
        }
        return t;
    }
    // The colours of the amounts shown after the closing reset of the unit sprites.
    std::vector<ByteColor> OutcomeTextColours() const {
        // Texts queued before the reset are skipped, and so are skill rises, since a trained skill
        // would otherwise add a colour that has nothing to do with the spell's outcome.
        std::vector<ByteColor> c;
        bool after = false;
        for (const auto& e : Queued()) {
            if (e->type == Defs::TYPE_RESETALLUNITSPRITEREND) after = true;
            if (after && e->type == Defs::TYPE_FLOATHEXTEXT && !RiseText(*e)) c.push_back(e->colors.at(0));
        }
        return c;
    }
    static bool RiseText(const CombatEventClass& e) { return !e.strings.empty() && e.strings[0].ends_with(" UP!"); }
    // Builds the expected text from the skill table, so renaming a skill there does not break the
    // training tests.
    static std::string Up(int id) { return SkillRowOf(id).name + " UP!"; }
    // The stack is shared on purpose: the tests put the same pointer in the backpack and in the
    // cast, so a use is visible from both sides.
    static std::shared_ptr<ItemSlotClass> Potions(int count) {
        auto stack = std::make_shared<ItemSlotClass>();
        stack->item = std::make_unique<ItemClass>();
        stack->item->type = ItemClass::Types::Potion;
        stack->number = count;
        return stack;
    }

    // Must exist before the first Put, because each unit is created with it; Use hands the same
    // party to the cast, which takes spent items from its backpack.
    std::shared_ptr<PartyClass> party;
};

TEST_F(UseSpellTest, TheCasterFacesItsTargetAndUpOnItsOwnHex) {
    auto caster = Put(2, 2, PartyAlignment::ally);
    struct Row {
        Coords at;
        Dir facing;
    };
    // The caster stands on (2,2), so a larger y means up, a smaller y down and a larger x right.
    // On its own hex there is no direction to derive, and up is the fixed answer.
    for (Row r : {Row{Coords(2, 2), Dir::up}, Row{Coords(2, 4), Dir::up}, Row{Coords(2, 0), Dir::down},
                  Row{Coords(4, 2), Dir::right}}) {
        SCOPED_TRACE(::testing::Message() << r.at.x << "," << r.at.y);
        // The search below takes the first pose in the queue. Without clearing, later rows would
        // find the pose of the first row and compare the wrong facing.
        engine.CombatEventHandler->ClearEvents();
        Use(caster, Spell(S::BLESS, 50), r.at);
        auto pose = std::find_if(Queued().begin(), Queued().end(),
                                 [](const auto& e) { return e->type == Defs::TYPE_SETUNITANIMATION; });
        // Stops here when no pose was queued, since the checks that follow dereference the
        // iterator.
        ASSERT_NE(pose, Queued().end());
        EXPECT_EQ((*pose)->direction, r.facing);
        EXPECT_EQ((*pose)->action, UnitGFXClass::Action::attack_casting);
        EXPECT_FLOAT_EQ((*pose)->time, 2.0f);
    }
}

TEST_F(UseSpellTest, ItemsCostAStackInRealCastsAndSpellsCostEnergyOnTheCastingBody) {
    struct Row {
        const char* name;
        bool item, simulation;
        int stack, energy, copyenergy;
        bool queues;
    };
    // The spell costs 40, so the body that casts goes from 500 to 460 and the other stays at 500.
    // An item costs no energy in either mode; it takes one from the stack of three, and only when
    // the cast is real.
    for (Row r : {Row{"real spell", false, false, 3, 460, 500, true}, Row{"simulated spell", false, true, 3, 500, 460, false},
                  Row{"real item", true, false, 2, 500, 500, true}, Row{"simulated item", true, true, 3, 500, 500, false}}) {
        SCOPED_TRACE(r.name);
        // Put appends, so the units of the previous row must go first: copies[0] has to be the
        // copy of this row's caster.
        engine.Units.clear();
        engine.CombatEventHandler->ClearEvents();
        party->Backpack.itemlist.clear();
        auto stack = Potions(3);
        party->Backpack.itemlist.push_back(stack);
        auto caster = Put(2, 2, PartyAlignment::ally);
        Trainable(*caster->Ptr_OriginalUnit, S::HEAL);
        Trainable(*caster->Ptr_OriginalUnit, S::ALCHEMY);
        // Copied before the cast, so both bodies start at 500 and the two energy columns show
        // which of them paid.
        UnitList copies = Copies();
        SpellInfoClass cast = Spell(S::HEAL, 50, 100, 40);
        if (r.item) {
            cast.type = SpellInfoClass::TYPE_ITEM;
            cast.item = stack;
        }
        Use(r.simulation ? copies[0] : caster, cast, Coords(2, 2), r.simulation, r.simulation ? &copies : nullptr);
        EXPECT_EQ(stack->number, r.stack);
        // Two or three potions are left in each row, so the stack keeps its place in the backpack.
        // Only an emptied stack is taken out, as the next test shows.
        EXPECT_EQ(party->Backpack.itemlist.size(), 1u);
        EXPECT_EQ(Current(*caster->Ptr_ShapeShift, S::ENERGY), r.energy);
        EXPECT_EQ(Current(*copies[0]->Ptr_ShapeShift, S::ENERGY), r.copyenergy);
        EXPECT_EQ(engine.CombatEventHandler->CountEvents() > 0, r.queues);
        // Only a real cast trains.
        bool trained = caster->Ptr_OriginalUnit->Skill(r.item ? S::ALCHEMY : S::HEAL)->GetFloor() > 100;
        // The skill checked depends on the row: an item trains alchemy, a spell trains its own
        // skill. The simulated rows prove that casting with the copy leaves the real member's
        // skills as they were.
        EXPECT_EQ(trained, !r.simulation);
    }
}

TEST_F(UseSpellTest, ASpentItemStackRemovesNothingMore) {
    auto caster = Put(2, 2, PartyAlignment::ally);
    auto stack = Potions(1);
    party->Backpack.itemlist.push_back(stack);
    SpellInfoClass cast = Spell(S::HEAL, 50);
    cast.type = SpellInfoClass::TYPE_ITEM;
    cast.item = stack;
    Use(caster, cast, Coords(2, 2));
    // The last potion takes the stack out of the backpack, but the cast still shares ownership of
    // it, so the second use works on a live stack whose number is 0.
    EXPECT_TRUE(party->Backpack.itemlist.empty());
    Use(caster, cast, Coords(2, 2));
    // The number must stop at 0; a second subtraction would leave -1.
    EXPECT_EQ(stack->number, 0);
}

TEST_F(UseSpellTest, KillsAreCountedForRealUnlessOnlyABorrowedBodyFell) {
    struct Row {
        const char* name;
        bool borrowed, simulation;
        int kills, experience;
    };
    // The three rows end in a fallen body each, but only the first is a kill for the caster. In
    // the second a borrowed body falls and the enemy lives on in its own; in the third only the
    // copy falls.
    for (Row r : {Row{"real", false, false, 1, 116}, Row{"borrowed body", true, false, 0, 0},
                  Row{"simulated", false, true, 0, 0}}) {
        SCOPED_TRACE(r.name);
        engine.Units.clear();
        auto caster = Put(2, 2, PartyAlignment::ally);
        auto own = Body(1000, 500, "Enemy");
        own->level = 7;
        auto enemy = Put(2, 3, PartyAlignment::enemy, own);
        if (r.borrowed) {
            // Only the worn shape is swapped; the original stays the body with 1000 health. The
            // borrowed one has 30, less than the fire's 60, so it falls while the body underneath
            // is unhurt.
            enemy->Ptr_ShapeShift = Body(30, 0, "Enemy");
            enemy->Ptr_ShapeShift->Effects->AddEffect(E::TYPE_SHAPESHIFT, 100, 100);
        } else {
            // Leaves 30 of 1000 health, again less than the fire's 60, so this one cast kills.
            own->Skill(S::HEALTH)->SetDamage(970);
        }
        // Must come after the damage above, or the copied enemy would start at 1000 health and
        // survive the simulated fire.
        UnitList copies = Copies();
        Use(r.simulation ? copies[0] : caster, Spell(S::FIRE, 60), Coords(2, 3), r.simulation,
            r.simulation ? &copies : nullptr);
        EXPECT_EQ(caster->Ptr_OriginalUnit->kills, r.kills);
        EXPECT_EQ(caster->bonusexperience, r.experience);
        EXPECT_EQ(copies[0]->bonusexperience, 0);
        if (r.borrowed) {
            // When the borrowed body falls, the unit goes back to its own body, which is still
            // alive.
            EXPECT_EQ(enemy->Ptr_ShapeShift, own);
            EXPECT_TRUE(own->IsFlagOn(UnitClass::FLAG_IS_ALIVE));
        }
        if (r.simulation) {
            EXPECT_TRUE(own->IsFlagOn(UnitClass::FLAG_IS_ALIVE));
            // The simulated kill is real for the copy. This shows that the zeros in the simulated
            // row come from the mode and not from a spell too weak to kill.
            EXPECT_FALSE(copies[1]->Ptr_ShapeShift->IsFlagOn(UnitClass::FLAG_IS_ALIVE));
        }
    }
}

TEST_F(UseSpellTest, BodiesChangeInBothModesButACopyKeepsItsBodyWithoutAMember) {
    // Fixes the random draws at zero, so the outcome of the shape changes does not vary between
    // runs.
    platform::ScopedPins pins(std::vector<int>(2000, 0));
    auto caster = Put(2, 2, PartyAlignment::ally);
    auto own = caster->Ptr_OriginalUnit;

    UnitList copies = Copies();
    // Holding the old body keeps it alive, so its address cannot be reused by the new one and the
    // inequality below is a true comparison.
    auto copybody = copies[0]->Ptr_ShapeShift;
    Use(copies[0], Spell(S::SHAPESHIFT_BEAR, 300), Coords(2, 2), true, &copies);
    EXPECT_NE(copies[0]->Ptr_ShapeShift, copybody);
    // The expected class is looked up by name in the fixture's own class table. There the bear
    // skill leads to Wolf, so the skill's name is no guide to the class.
    EXPECT_EQ(copies[0]->Ptr_ShapeShift->unitclass, classes.FindClass("Wolf"));
    EXPECT_EQ(caster->Ptr_ShapeShift, own);
    // Checked before the real cast so that the single shapeshift animation counted below can only
    // come from that cast.
    EXPECT_EQ(engine.CombatEventHandler->CountEvents(), 0);

    Use(caster, Spell(S::SHAPESHIFT_BEAR, 300), Coords(2, 2));
    ASSERT_NE(caster->Ptr_ShapeShift, own);
    EXPECT_EQ(caster->Ptr_ShapeShift->unitclass, classes.FindClass("Wolf"));
    EXPECT_EQ(Count(Defs::TYPE_SHAPESHIFTANIMATION), 1);

    // Reverting needs no shape effect on the borrowed body.
    caster->Ptr_ShapeShift->Effects->ClearEffect(E::TYPE_SHAPESHIFT);
    Use(caster, Spell(S::REVERT_FORM, 10), Coords(2, 2));
    EXPECT_EQ(caster->Ptr_ShapeShift, own);

    auto borrowed = copies[0]->Ptr_ShapeShift;
    Use(copies[0], Spell(S::REVERT_FORM, 10), Coords(2, 2), true, &copies);
    // The copy has no original body to return to, so the same revert that worked on the real
    // caster leaves it in the borrowed shape.
    EXPECT_EQ(copies[0]->Ptr_ShapeShift, borrowed);
}

TEST_F(UseSpellTest, SummonsJoinTheListInBothModesAndAreRevealedOnlyForReal) {
    platform::ScopedPins pins(std::vector<int>(2000, 0));
    auto caster = Put(2, 2, PartyAlignment::ally);

    UnitList copies = Copies();
    Use(copies[0], Spell(S::SUMMON, 200), Coords(3, 3), true, &copies);
    // Asserted before copies[1] is read. The made unit goes into the list that was passed in,
    // which is why engine.Units still holds one.
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_TRUE(copies[1]->hex.SameCell(Coords(3, 3)));
    EXPECT_EQ(engine.Units.size(), 1u);
    EXPECT_EQ(copies[0]->summonedunitcount, 0);
    EXPECT_EQ(engine.CombatEventHandler->CountEvents(), 0);

    Use(caster, Spell(S::SUMMON, 200), Coords(3, 3));
    ASSERT_EQ(engine.Units.size(), 2u);
    // Copied rather than bound by reference: a later cast may grow engine.Units and move its
    // elements, which would leave a reference dangling.
    const UnitPtr made = engine.Units[1];
    EXPECT_TRUE(made->hex.SameCell(Coords(3, 3)));
    EXPECT_TRUE(made->is_summoned);
    EXPECT_EQ(caster->summonedunitcount, 2);
    auto reveal = std::find_if(Queued().begin(), Queued().end(),
                               [](const auto& e) { return e->type == Defs::TYPE_SETUNITVISIBILITY; });
    ASSERT_NE(reveal, Queued().end());
    EXPECT_EQ((*reveal)->units, UnitList{made});

    // A target hex already taken leaves the area without an empty hex: nothing is made or revealed.
    engine.CombatEventHandler->ClearEvents();
    // The area of 100 covers (3,3) alone, and the unit made above stands on it. The cast therefore
    // fails to place anyone, and the caster's counter keeps its value.
    Use(caster, Spell(S::SUMMON, 200), Coords(3, 3));
    EXPECT_EQ(engine.Units.size(), 2u);
    EXPECT_EQ(Count(Defs::TYPE_SETUNITVISIBILITY), 0);
    EXPECT_EQ(caster->summonedunitcount, 2);
}

TEST_F(UseSpellTest, ARealReviveBringsBackTheFallenUnitItNamesAndAnyOtherOnlyPays) {
    auto caster = Put(2, 2, PartyAlignment::ally);
    auto fallen = std::make_shared<CombatUnitClass>();
    fallen->Create(false, Body(800, 300, "Fallen"), PartyAlignment::ally, nullptr, nullptr, party);
    // The unit is made dead by hand, since no combat felled it: damage equal to its full 800
    // health, then the alive flag removed, then a place in the graveyard.
    fallen->Ptr_ShapeShift->Skill(S::HEALTH)->SetDamage(800);
    fallen->Ptr_ShapeShift->RemoveFlag(UnitClass::FLAG_IS_ALIVE);
    engine.Graveyard.push_back(fallen);

    SpellInfoClass revive = Spell(S::REVIVE, 60, 100, 50);
    Use(caster, revive, Coords(3, 3));
    // The price is paid although nobody is named and nobody returns: 500 less 50 leaves 450.
    EXPECT_EQ(Current(*caster->Ptr_ShapeShift, S::ENERGY), 450);
    EXPECT_EQ(engine.Units.size(), 1u);
    EXPECT_EQ(engine.Graveyard.size(), 1u);
    // The script still plays, without a reveal.
    EXPECT_EQ(Count(Defs::TYPE_SETUNITVISIBILITY), 0);
    EXPECT_TRUE(std::any_of(Queued().begin(), Queued().end(), [](const auto& e) {
        return e->type == Defs::TYPE_HEXANIMATION && e->intvars == std::vector<int>{13};
    }));

    // A plain pointer that owns nothing; the graveyard and the local variable keep the unit alive.
    // It tells the cast which fallen unit is meant.
    revive.Ptr_CombatUnit = fallen.get();
    UnitList copies = Copies();
    // Even with the unit named, a simulated revive moves nobody: the graveyard keeps its entry and
    // the copied list stays at one.
    Use(copies[0], revive, Coords(3, 3), true, &copies);
    EXPECT_EQ(engine.Graveyard.size(), 1u);
    EXPECT_EQ(copies.size(), 1u);

    engine.CombatEventHandler->ClearEvents();
    Use(caster, revive, Coords(3, 3));
    ASSERT_EQ(engine.Units.size(), 2u);
    // The very object from the graveyard returns to the battle, not a new unit made after it.
    EXPECT_EQ(engine.Units[1], fallen);
    EXPECT_TRUE(fallen->hex.SameCell(Coords(3, 3)));
    // The unit had 0 health (800 less 800), and the power of 60 brings it to 61, one point above
    // the power.
    EXPECT_EQ(Current(*fallen->Ptr_ShapeShift, S::HEALTH), 61);
    EXPECT_EQ(Count(Defs::TYPE_SETUNITVISIBILITY), 1);
}

TEST_F(UseSpellTest, TheCasterTrainsWhatItUsedWithItsRisesStaggered) {
    // Makes fire draw extra power from sorcery, which is why a fire cast trains sorcery as well as
    // fire and energy.
    Line(S::FIRE).poweraddfromskill = S::SORCERY;
    struct Row {
        const char* name;
        bool fire, sorcery, energy;
        std::vector<std::pair<int, float>> texts;
    };
    // The order is the spell, the skill that adds power, then energy. Only skills that rise take a
    // slot of half a second: when fire does not rise, sorcery moves from 0.5 to 0 and energy from
    // 1.0 to 0.5.
    const std::vector<Row> rows{
        {"all three", true, true, true, {{S::FIRE, 0.0f}, {S::SORCERY, 0.5f}, {S::ENERGY, 1.0f}}},
        {"the spell does not rise", false, true, true, {{S::SORCERY, 0.0f}, {S::ENERGY, 0.5f}}},
        {"only energy", false, false, true, {{S::ENERGY, 0.0f}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        engine.Units.clear();
        engine.CombatEventHandler->ClearEvents();
        auto caster = Put(2, 2, PartyAlignment::ally);
        Trainable(*caster->Ptr_OriginalUnit, S::FIRE, r.fire);
        Trainable(*caster->Ptr_OriginalUnit, S::SORCERY, r.sorcery);
        Trainable(*caster->Ptr_OriginalUnit, S::ENERGY, r.energy);
        // Aimed at an empty hex so that no target can add rises of its own. The cast costs no
        // energy here, and energy is trained all the same.
        Use(caster, Spell(S::FIRE, 30), Coords(4, 4));
        std::vector<Text> expected;
        for (auto [id, delay] : r.texts) expected.push_back({Up(id), delay, Coords(2, 2)});
        EXPECT_EQ(RiseTexts(), expected);
    }
}

TEST_F(UseSpellTest, AnItemTrainsAlchemyAndAThrownExplosiveDoesNotSayIt) {
    for (int id : {S::HEAL, S::ATTACK_EXPLOSIVE}) {
        SCOPED_TRACE(id);
        engine.Units.clear();
        engine.CombatEventHandler->ClearEvents();
        auto caster = Put(2, 2, PartyAlignment::ally);
        Trainable(*caster->Ptr_OriginalUnit, S::ALCHEMY);
        Trainable(*caster->Ptr_OriginalUnit, id);
        SpellInfoClass cast = Spell(id, 30);
        cast.type = SpellInfoClass::TYPE_ITEM;
        Use(caster, cast, Coords(4, 4));
        EXPECT_GT(caster->Ptr_OriginalUnit->Skill(S::ALCHEMY)->GetFloor(), 100);
        // The item trains alchemy in place of the skill it carries, so that skill stays at its
        // baseline.
        EXPECT_EQ(caster->Ptr_OriginalUnit->Skill(id)->GetFloor(), 100);
        std::vector<Text> expected;
        // The explosive raises alchemy just as the potion does, shown by the floor above, but no
        // text announces it.
        if (id == S::HEAL) expected.push_back({Up(S::ALCHEMY), 0.0f, Coords(2, 2)});
        EXPECT_EQ(RiseTexts(), expected);
    }
}

TEST_F(UseSpellTest, AWeaponSkillLeavesTheBlowsToTheWeaponAttack) {
    auto caster = Put(2, 2, PartyAlignment::ally);
    auto enemy = Put(2, 3, PartyAlignment::enemy);
    Trainable(*caster->Ptr_OriginalUnit, S::CLEAVE);
    Use(caster, Spell(S::CLEAVE, 500, 100, 30), Coords(2, 2));
    EXPECT_EQ(Current(*caster->Ptr_ShapeShift, S::ENERGY), 470);
    std::vector<int> kinds = Kinds();
    // Keeps at most the first four kinds. The minimum matters because resize would pad a shorter
    // queue with zeros, and 0 is itself the kind of a pause.
    kinds.resize(std::min<std::size_t>(kinds.size(), 4));
    EXPECT_EQ(kinds, (std::vector<int>{Defs::TYPE_FLOATHEXTEXT, Defs::TYPE_SETHEXLENSEVISIBILITY,
                                       Defs::TYPE_STOPALLFLASHINGHEXES, Defs::TYPE_CENTERVIEWONPOS}));
    // No casting pose: the spell path stopped.
    EXPECT_FALSE(std::any_of(Queued().begin(), Queued().end(), [](const auto& e) {
        return e->type == Defs::TYPE_SETUNITANIMATION && e->action == UnitGFXClass::Action::attack_casting;
    }));
}

// The whole script of a real heal on one ally, in order.
TEST_F(UseSpellTest, ARealCastOpensPosesAimsTintsShowsAndCloses) {
    auto caster = Put(2, 2, PartyAlignment::ally);
    auto ally = Put(2, 3, PartyAlignment::ally);
    ally->Ptr_ShapeShift->Skill(S::HEALTH)->SetDamage(300);
    Use(caster, Spell(S::HEAL, 60), Coords(2, 3));
    // Compares the whole script, so any event added, dropped or moved fails here. The numbered
    // lookups below count on the same order: an event inserted in the middle shifts every index
    // after it.
    EXPECT_EQ(Kinds(), (std::vector<int>{
                           Defs::TYPE_SETHEXLENSEVISIBILITY, Defs::TYPE_STOPALLFLASHINGHEXES, Defs::TYPE_CENTERVIEWONPOS,
                           Defs::TYPE_SETUNITANIMATION, Defs::TYPE_HEXANIMATION, Defs::TYPE_PLAYSOUND, 0,
                           Defs::TYPE_WARPHEXLENSE, Defs::TYPE_MOVEHEXLENSE, Defs::TYPE_CHANGEHEXESCOLOR,
                           Defs::TYPE_TINTSCREENENTER,
                           // the heal's own script
                           Defs::TYPE_FLASHSPRITECOLOR, Defs::TYPE_PLAYSOUND, Defs::TYPE_HEXANIMATION,
                           0, Defs::TYPE_RESETALLUNITSPRITEREND,
                           // the heal's amounts
                           Defs::TYPE_SETUNITANIMATION, Defs::TYPE_REFRESHUNITBARS, Defs::TYPE_FLOATHEXTEXT,
                           Defs::TYPE_TINTSCREENEXIT, Defs::TYPE_CHANGEHEXESCOLOR, 0}));
    const auto& q = Queued();
    EXPECT_EQ(q[4]->intvars, std::vector<int>{8});
    EXPECT_EQ(q[5]->intvars, std::vector<int>{9});
    EXPECT_FLOAT_EQ(q[6]->time, 0.2f);
    // Every hex but the area is dimmed, and lit again at the close.
    EXPECT_EQ(q[9]->hexes.size(), 35u);
    EXPECT_EQ(q[9]->colors, (std::vector<ByteColor>{{40, 30, 80, 175}}));
    EXPECT_EQ(q[10]->colors, (std::vector<ByteColor>{Line(S::HEAL).screentintcolor}));
    EXPECT_EQ(q[11]->colors, Line(S::HEAL).unitflashcolors);
    EXPECT_FLOAT_EQ(q[14]->time, 0.5f);
    EXPECT_EQ(q[20]->hexes.size(), 35u);
    // The closing colour differs from the dimming one only in its last byte, 175 against 0, and it
    // must reach the same 35 hexes or some would stay dark.
    EXPECT_EQ(q[20]->colors, (std::vector<ByteColor>{{40, 30, 80, 0}}));
    EXPECT_FLOAT_EQ(q[21]->time, 0.2f);
    // The ally had 700 of 1000 health left, and the heal adds its full power of 60.
    EXPECT_EQ(Current(*ally->Ptr_ShapeShift, S::HEALTH), 760);
}

TEST_F(UseSpellTest, RowsWithoutATintColourNeitherTintNorClose) {
    auto caster = Put(2, 2, PartyAlignment::ally);
    Put(2, 3, PartyAlignment::enemy);
    // The rock is a row the colour table never writes.
    SpellInfoClass rock = Spell(S::ATTACK_ROCK, 30);
    rock.type = SpellInfoClass::TYPE_ITEM;
    Line(S::ATTACK_ROCK).targets = S::TARGETS_ALL_IN_RANGE;
    Use(caster, rock, Coords(2, 3));
    EXPECT_GT(engine.CombatEventHandler->CountEvents(), 0);
    EXPECT_EQ(Count(Defs::TYPE_TINTSCREENENTER), 0);
    EXPECT_EQ(Count(Defs::TYPE_TINTSCREENEXIT), 0);
    EXPECT_EQ(Count(Defs::TYPE_CHANGEHEXESCOLOR), 0);
}

TEST_F(UseSpellTest, EmptyHexesLeaveOnlyWhatIsShown) {
    auto caster = Put(2, 2, PartyAlignment::ally);
    auto a = Put(2, 3, PartyAlignment::ally);
    auto b = Put(2, 4, PartyAlignment::ally);
    for (bool narrow : {true, false}) {
        SCOPED_TRACE(narrow);
        engine.CombatEventHandler->ClearEvents();
        Line(S::HEAL).donteffectemptyhexes = narrow;
        // Without falloff the ally one hex from the centre gets the same 60 as the one on it.
        Line(S::HEAL).powerfalloffperhex = 0;
        // Sets the damage anew in each round; otherwise the second round would start from 760 and
        // end at 820.
        a->Ptr_ShapeShift->Skill(S::HEALTH)->SetDamage(300);
        b->Ptr_ShapeShift->Skill(S::HEALTH)->SetDamage(300);
        Use(caster, Spell(S::HEAL, 60, 200), Coords(2, 3));
        EXPECT_EQ(Current(*a->Ptr_ShapeShift, S::HEALTH), 760);
        EXPECT_EQ(Current(*b->Ptr_ShapeShift, S::HEALTH), 760);
        auto glow = std::find_if(Queued().begin(), Queued().end(), [](const auto& e) {
            return e->type == Defs::TYPE_HEXANIMATION && e->intvars == std::vector<int>{13};
        });
        ASSERT_NE(glow, Queued().end());
        // The area of 200 holds seven hexes, the centre and its six neighbours. Three of them are
        // occupied, counting the caster's. The row's flag changes only which hexes glow: both
        // allies are healed alike either way.
        EXPECT_EQ((*glow)->hexes.size(), narrow ? 3u : 7u);
    }
}

TEST_F(UseSpellTest, EachCategoryShowsItsOutcome) {
    const ByteColor white{255, 255, 255, 255}, green{140, 255, 200, 255}, violet{100, 0, 255, 255},
        blue{100, 150, 255, 255};
    struct Row {
        int id;
        std::vector<ByteColor> colours;
        int bars;
    };
    // White marks lost health, green gained health, violet lost energy and blue gained energy.
    // Drain and syphon show two amounts and refresh two sets of bars, the target's and then the
    // caster's. A blessing has no amount to show but still refreshes the bars once.
    for (const Row& r : {Row{S::FIRE, {white}, 1}, Row{S::DRAIN, {white, green}, 2}, Row{S::SYPHON, {violet, blue}, 2},
                         Row{S::HEAL, {green}, 1}, Row{S::RESTOREMAGIC, {blue}, 1}, Row{S::BLESS, {}, 1}}) {
        SCOPED_TRACE(Line(r.id).name);
        engine.Units.clear();
        engine.CombatEventHandler->ClearEvents();
        auto caster = Put(2, 2, PartyAlignment::ally);
        // The caster lacks 200 health and 200 energy, so what a drain or a syphon brings in has
        // room to count.
        caster->Ptr_ShapeShift->Skill(S::HEALTH)->SetDamage(200);
        caster->Ptr_ShapeShift->Skill(S::ENERGY)->SetDamage(200);
        auto enemy = Put(2, 3, PartyAlignment::enemy);
        enemy->Ptr_ShapeShift->Skill(S::ENERGY)->SetDamage(100);
        // Lets the one enemy serve as target for every row, including the heal and the blessing.
        Line(r.id).targets = S::TARGETS_ALL_IN_RANGE;
        Use(caster, Spell(r.id, 60), Coords(2, 3));
        EXPECT_EQ(OutcomeTextColours(), r.colours);
        EXPECT_EQ(Count(Defs::TYPE_REFRESHUNITBARS), r.bars);
    }
}

TEST_F(UseSpellTest, ADrainShowsTheCasterGainingTheFirstTargetsShare) {
    auto caster = Put(2, 2, PartyAlignment::ally);
    caster->Ptr_ShapeShift->Skill(S::HEALTH)->SetDamage(500);
    // Leaves this target 10 health, so the drain can take only 10 of its 60 there.
    Put(2, 3, PartyAlignment::enemy)->Ptr_ShapeShift->Skill(S::HEALTH)->SetDamage(990);
    Put(2, 4, PartyAlignment::enemy);
    Line(S::DRAIN).powerfalloffperhex = 0;
    Use(caster, Spell(S::DRAIN, 60, 200), Coords(2, 3));
    // 10 from the first target, 60 from the second; the text shows the first.
    EXPECT_EQ(Current(*caster->Ptr_ShapeShift, S::HEALTH), 570);
    // Searches from the back, because the caster's gain is the last text queued, after the losses
    // of the targets.
    auto text = std::find_if(Queued().rbegin(), Queued().rend(),
                             [](const auto& e) { return e->type == Defs::TYPE_FLOATHEXTEXT; });
    ASSERT_NE(text, Queued().rend());
    const CombatEventClass& last = **text;
    // Amounts are shown as a tenth of the stored value: the 10 taken from the first target reads
    // 1. The full gain of 70 would read 7.
    EXPECT_EQ(last.strings, std::vector<std::string>{"1"});
    EXPECT_TRUE(last.hexes.at(0).Get().SameCell(Coords(2, 2)));
}

TEST_F(UseSpellTest, TargetsOfOtherSidesLearnToResistButNotFromAHeal) {
    struct Row {
        int id;
        std::vector<int> enemytexts;
    };
    // Resistance comes first, then the pool the spell took from: health for fire and drain, energy
    // for a syphon. A curse takes from neither, and a heal teaches nothing even when it lands on
    // an enemy.
    for (const Row& r : {Row{S::FIRE, {S::RESISTANCE, S::HEALTH}}, Row{S::DRAIN, {S::RESISTANCE, S::HEALTH}},
                         Row{S::SYPHON, {S::RESISTANCE, S::ENERGY}}, Row{S::CURSE, {S::RESISTANCE}},
                         Row{S::HEAL, {}}}) {
        SCOPED_TRACE(Line(r.id).name);
        engine.Units.clear();
        engine.CombatEventHandler->ClearEvents();
        auto caster = Put(2, 2, PartyAlignment::ally);
        auto enemy = Put(2, 3, PartyAlignment::enemy);
        auto ally = Put(2, 4, PartyAlignment::ally);
        for (const auto& u : {enemy, ally, caster}) {
            for (int id : {S::RESISTANCE, S::HEALTH, S::ENERGY}) Trainable(*u->Ptr_OriginalUnit, id);
        }
        // The loop above also set the caster's health and energy floors to 100, so both are put
        // back to the usual 1000 and 500 before it casts.
        Set(*caster->Ptr_ShapeShift, S::HEALTH, 1000);
        Set(*caster->Ptr_ShapeShift, S::ENERGY, 500);
        Line(r.id).targets = S::TARGETS_ALL_IN_RANGE;
        // The area of 200 around (2,3) also covers the caster on (2,2); this keeps it from being a
        // target of its own spell.
        Line(r.id).ignorecaster = true;
        Use(caster, Spell(r.id, 30, 200), Coords(2, 3));
        std::vector<Text> expected;
        float d = 0.0f;
        for (int id : r.enemytexts) {
            expected.push_back({Up(id), d, Coords(2, 3)});
            d += 0.5f;
        }
        std::vector<Text> over;
        for (const Text& t : RiseTexts()) {
            // Drops the caster's own rises, which come from casting. Texts over the ally are kept,
            // so a rise on its hex would fail the comparison.
            if (!t.over.SameCell(Coords(2, 2))) over.push_back(t);
        }
        EXPECT_EQ(over, expected);
        // The ally stands in the area and is open to the spell as well, so it is its side that
        // keeps it from learning.
        EXPECT_EQ(ally->Ptr_OriginalUnit->Skill(S::RESISTANCE)->GetFloor(), 100);
    }
}

}  // namespace
