// Carrying out a move: each kind for real on a small field, and the same moves simulated on
// copies leaving the field, the backpack and the event queue as they were.
#include <gtest/gtest.h>

#include <vector>

#include "SpellUnits.h"
#include "battlefield/CombPathfindClass.h"
#include "battlefield/GridFixture.h"
#include "combat/CombatAIClass.h"
#include "combat/CombatEventSystem.h"
#include "combat/CombatMoveClass.h"
#include "model/PartyClass.h"

namespace {

using Defs = CombatEventDefs;
using M = CombatMoveDefs;
using UnitPtr = std::shared_ptr<CombatUnitClass>;

// Sets out three units with 1000 health each: the mover at 3,3, a friend at 3,4 brought down to
// 600, and an enemy at 3,1. Tests hand a move to ExecuteMove with true to simulate it or false to
// carry it out.
class ExecuteMoveTest : public GridTest, public SpellUnits {
protected:
    void SetUp() override {
        Build(7, 7);
        engine.Grid = grid;
        engine.Pathfind->InitPathFindingNodes(7, 7);
        engine.CombatEventHandler->Init();
        ai.Ptr_CombatEngine = &engine;
        party = std::make_shared<PartyClass>();
        potions = std::make_shared<ItemSlotClass>();
        potions->item = std::make_unique<ItemClass>();
        potions->item->type = ItemClass::Types::Potion;
        potions->number = 3;
        // The backpack and the fixture share this one stack, so potions->number shows directly
        // whether a use took from it.
        party->Backpack.itemlist.push_back(potions);
        // The mover (index 0), a wounded friend beside it and an enemy two hexes off.
        mover = Put(3, 3, PartyAlignment::ally);
        mover->Ptr_ShapeShift->IncreaseOrLearnSkill(S::HEAL, 0);
        mover->Ptr_ShapeShift->Skill(S::HEAL)->SetFloor(300);
        Set(*mover->Ptr_ShapeShift, S::MOBILITY, 400);
        friend_ = Put(3, 4, PartyAlignment::ally);
        // Leaves 600 of 1000 health, so that a heal has something to restore and shows up in the
        // numbers.
        friend_->Ptr_ShapeShift->Skill(S::HEALTH)->SetDamage(400);
        foe = Put(3, 1, PartyAlignment::enemy);
    }

    // Units are appended, so the order of the calls fixes their indexes, and the mover must come
    // first to be 0. They all get the same party, the enemy included; the side alone tells them
    // apart.
    UnitPtr Put(int x, int y, PartyAlignment side) {
        auto u = std::make_shared<CombatUnitClass>();
        u->Create(false, Body(), side, nullptr, nullptr, party);
        u->SetOnHex(x, y, *grid);
        engine.Units.push_back(u);
        return u;
    }

    // The default -1, -1 lies off the grid and stands for no hex, as in a defend.
    CombatMoveClass Move(int type, Coords hex = Coords(-1, -1), Coords target = Coords(-1, -1)) {
        CombatMoveClass m;
        m.type = type;
        m.hex = hex;
        m.target = target;
        return m;
    }
    // Builds a heal through the AI's own Skill and then sets the type, so one helper serves both
    // spells and items. For an item the cast also names the potion stack that a real use draws on.
    CombatMoveClass Cast(int type, Coords at, bool item = false) {
        SpellInfoClass c = SpellUnits::Cast(S::HEAL, 200);
        c.area = 200;
        c.magic = 30;
        if (item) {
            c.type = SpellInfoClass::TYPE_ITEM;
            c.item = potions;
        }
        CombatMoveClass m = ai.Skill(c, at.x, at.y);
        m.type = type;
        return m;
    }

    // What a move could change on the field.
    struct Snapshot {
        std::vector<Coords> hexes;
        std::vector<int> health, energy, haste;
        std::vector<bool> defending;
        int potions;
        // Compares member by member. The vectors follow the order of the units, so an extra unit
        // or two swapped ones make the snapshots differ too, unless the swapped ones are alike in
        // all these values.
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot Take() {
        Snapshot s;
        for (const auto& u : engine.Units) {
            s.hexes.push_back(u->hex);
            s.health.push_back(Current(*u->Ptr_ShapeShift, S::HEALTH));
            s.energy.push_back(Current(*u->Ptr_ShapeShift, S::ENERGY));
            s.haste.push_back(u->Ptr_ShapeShift->EffectStrength(E::TYPE_HASTE));
            s.defending.push_back(u->isdefending);
        }
        s.potions = potions->number;
        return s;
    }
    // The queued events' types in the order they would play.
    std::vector<int> Kinds() const {
        std::vector<int> k;
        for (const auto& e : engine.CombatEventHandler->Queued()) k.push_back(e->type);
        return k;
    }

    CombatAIClass ai;
    std::shared_ptr<PartyClass> party;
    std::shared_ptr<ItemSlotClass> potions;
    UnitPtr mover, friend_, foe;
};

TEST_F(ExecuteMoveTest, ASimulationLeavesTheFieldTheBackpackAndTheQueueAsTheyWere) {
    struct Row {
        const char* name;
        CombatMoveClass move;
    };
    const Row rows[] = {
        {"move", Move(M::TYPE_MOVE, Coords(4, 2))},
        {"attack", Move(M::TYPE_ATTACK, Coords(3, 2), Coords(3, 1))},
        {"defend", Move(M::TYPE_DEFEND)},
        {"spell", Cast(M::TYPE_SKILL, Coords(3, 4))},
        {"item", Cast(M::TYPE_ITEM, Coords(3, 4), true)},
    };
    // Each row is copied, because ExecuteMove takes a move it may write to and the table is const.
    for (Row r : rows) {
        SCOPED_TRACE(r.name);
        const Snapshot before = Take();
        // Kept beside the snapshot, because a copy left in a unit's place could have the same
        // numbers but not the same pointer.
        const auto units = engine.Units;
        ai.ExecuteMove(true, r.move, 0);
        EXPECT_EQ(Take(), before);
        EXPECT_EQ(engine.Units, units);
        EXPECT_EQ(engine.CombatEventHandler->CountEvents(), 0);
    }
}

TEST_F(ExecuteMoveTest, ASimulatedAttackStandsOnItsHexAndRecordsTheDistance) {
    CombatMoveClass m = Move(M::TYPE_ATTACK, Coords(3, 2), Coords(3, 1));
    ai.ExecuteMove(true, m, 0);
    EXPECT_FALSE(m.hitsally);
    // The mover really stands at 3,3, so the distance must be reckoned from the move's own hex,
    // 3,2.
    EXPECT_FLOAT_EQ(m.distancefromtarget, grid->FindDistanceBetween2Hexes(Coords(3, 2), Coords(3, 1)));
    // Nobody on the target hex: nothing is attacked and the fields keep their values.
    CombatMoveClass empty = Move(M::TYPE_ATTACK, Coords(3, 2), Coords(0, 0));
    // No real distance is negative, so a value still at -5 proves that nothing was written.
    empty.distancefromtarget = -5.0f;
    ai.ExecuteMove(true, empty, 0);
    EXPECT_FLOAT_EQ(empty.distancefromtarget, -5.0f);
}

// The steps run one after another on the same field. The queue is emptied between them so that
// each check sees the events of its own step, and the unit's position carries over from one to the
// next.
TEST_F(ExecuteMoveTest, EachKindCarriedOutForRealChangesTheBattleAndQueuesItsScript) {
    CombatMoveClass walk = Move(M::TYPE_MOVE, Coords(4, 2));
    ai.ExecuteMove(false, walk, 0);
    auto kinds = Kinds();
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), Defs::TYPE_MOVEUNITTOHEX), kinds.end());

    engine.CombatEventHandler->ClearEvents();
    // An object on the hex makes it unreachable for the move that follows.
    grid->HexAt(5, 5).PutObject(0, {0.0f, 0.25f}, nullptr);
    CombatMoveClass blocked = Move(M::TYPE_MOVE, Coords(5, 5));
    ai.ExecuteMove(false, blocked, 0);
    EXPECT_EQ(engine.CombatEventHandler->CountEvents(), 0) << "an unreachable hex does nothing";

    CombatMoveClass defend = Move(M::TYPE_DEFEND);
    ai.ExecuteMove(false, defend, 0);
    EXPECT_TRUE(mover->isdefending);
    EXPECT_GT(engine.CombatEventHandler->CountEvents(), 0);

    engine.CombatEventHandler->ClearEvents();
    // The walk took the mover elsewhere. This puts it on the hex the attack names, next to the foe
    // at 3,1.
    mover->SetOnHex(3, 2, *grid);
    CombatMoveClass attack = Move(M::TYPE_ATTACK, Coords(3, 2), Coords(3, 1));
    {
        // The inner block limits the pinned rolls to this attack, so the item use below does not
        // draw on them.
        platform::ScopedPins hit({1, 100, 100, 100, 100, 100});
        ai.ExecuteMove(false, attack, 0);
    }
    // The foe began at 1000 and nothing earlier touched it, so a lower value means that the attack
    // landed.
    EXPECT_LT(Current(*foe->Ptr_ShapeShift, S::HEALTH), 1000);
    EXPECT_FLOAT_EQ(attack.distancefromtarget, grid->FindDistanceBetween2Hexes(Coords(3, 2), Coords(3, 1)));

    engine.CombatEventHandler->ClearEvents();
    CombatMoveClass item = Cast(M::TYPE_ITEM, Coords(3, 4), true);
    ai.ExecuteMove(false, item, 0);
    // The stack began at 3 and the earlier steps used none.
    EXPECT_EQ(potions->number, 2) << "a real item use takes from the stack the cast names";
    // The friend was at 600 before, so anything above that comes from the potion's heal.
    EXPECT_GT(Current(*friend_->Ptr_ShapeShift, S::HEALTH), 600);
}

TEST_F(ExecuteMoveTest, ARealCastShowsItsAimFirstUnlessItNeedsNone) {
    struct Row {
        int targets;
        bool aims;
    };
    for (Row r : {Row{S::TARGETS_ALLIES_IN_RANGE, true}, Row{S::TARGETS_ALL_IN_RANGE, true},
                  Row{S::TARGETS_SELF, false}, Row{S::TARGETS_ALLIES_IGNORE_RANGE, false},
                  Row{S::TARGETS_ENEMIES_AROUND_HEX, false}}) {
        SCOPED_TRACE(r.targets);
        // Changes the heal's targeting in the fixture's own table, so the same cast at the same
        // hex is tried under each kind.
        Line(S::HEAL).targets = r.targets;
        engine.CombatEventHandler->ClearEvents();
        CombatMoveClass m = Cast(M::TYPE_SKILL, Coords(3, 4));
        ai.ExecuteMove(false, m, 0);
        const auto& q = engine.CombatEventHandler->Queued();
        ASSERT_GE(q.size(), 6u);
        // Without an aim, it is enough that the script does not open with the range highlight.
        if (!r.aims) {
            EXPECT_NE(q[0]->type, Defs::TYPE_HIGHLIGHTSPELLRANGE);
            continue;
        }
        // The aim's events in playing order. The ones at 1 and 6 are checked for their time of 0.2
        // as well.
        const std::vector<int> aim{Defs::TYPE_HIGHLIGHTSPELLRANGE, 0, Defs::TYPE_MOVEHEXLENSE,
                                   Defs::TYPE_STOPALLFLASHINGHEXES, Defs::TYPE_FLASHHEXES,
                                   Defs::TYPE_TARGETAREAWITHSPELL, 0};
        for (std::size_t i = 0; i < aim.size(); ++i) EXPECT_EQ(q[i]->type, aim[i]) << i;
        EXPECT_EQ(q[0]->units.at(0), mover);
        // Compares pointers: the highlight must carry the very cast held by the move, not an equal
        // one.
        EXPECT_EQ(q[0]->spellinfo, m.spell);
        EXPECT_FLOAT_EQ(q[1]->time, 0.2f);
        EXPECT_FLOAT_EQ(q[6]->time, 0.2f);
    }
}

}  // namespace
