/*
 * Builds parties from numbered templates. Init expands the constant rows into Table; FillParty
 * then draws members by weight through DrawPool and has MakeUnitForID create, equip and level each
 * one, while FillPartyItems puts the template's items in a backpack. The per-member counter
 * spawnsleft lives in the shared table and is reset at the start of each fill. The unit class
 * table should be ready before Init, which looks up class ids in it by name.
 */
#include "tables/PartyLUTClass.h"

#include <algorithm>
#include <string>

#include "model/PartyClass.h"
#include "model/SaveDataClass.h"
#include "model/UnitClass.h"
#include "overworld/MapEngine.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "shell/GameEngine.h"
#include "tables/SkillLUTClass.h"
#include "tables/UnitClassLUTClass.h"

namespace {

using platform::Log;
using T = ItemClass::Types;

// One possible member of template tmpl; most caps how often it can appear in a single fill.
struct MemberRow {
    int tmpl;
    const char* unitclass;
    int weight;
    int most;
};

// Weights are relative within a template: those of template 1 add up to 90, so a Healer comes up
// in 10 of 90 draws while no member has run out. A weight of 100 makes a member the sole choice.
constexpr MemberRow kMembers[] = {
    {1, "Cowboy", 20, 5},     {1, "Ranger", 20, 5},     {1, "Brawler", 20, 5},    {1, "Scout", 20, 5},
    {1, "Healer", 10, 5},     {2, "Grizzly", 100, 5},   {3, "Turkey", 100, 5},    {4, "Cowboy", 20, 10},
    {4, "Ranger", 20, 10},    {4, "Brawler", 20, 10},   {4, "Scout", 20, 10},     {4, "Healer", 20, 10},
    {7, "Bartender", 100, 5}, {8, "Sheriff", 100, 5},
};

struct ItemRow {
    int tmpl;
    T type;
    int lvl;
    int num;
};

constexpr ItemRow kItems[] = {
    {1, T::Explosive, 1, 1},
};

constexpr int kLowestHealth = 50;

int Uniform(int lo, int hi) { return platform::Random::shared().range(lo, hi + 1); }

// Units made from templates level by the running game's difficulty.
SaveDataClassDifficulty RunningDifficulty() {
    // Without a map or save data the difficulty falls back to normal.
    const MapEngine* map = GameEngine::Ptr_MapEngine;
    return map && map->SaveData ? map->SaveData->difficulty : SaveDataClassDifficulty::normal;
}

// The members in draw order, each as often as its weight; a member of weight above 99 alone.
std::vector<std::size_t> DrawPool(const std::vector<PartyLUTClass::PartyInfo::MemberInfo>& units) {
    std::vector<std::size_t> pool;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const auto& m = units[i];
        // Tested before the weight, so a member that always wins gives way to the others once it
        // is used up.
        if (m.spawnsleft < 1) continue;
        if (m.chancetospawn > 99) {
            // Replaces the entries gathered so far, and the break lets the first such member win.
            pool.assign(1, i);
            break;
        }
        // Also guards the cast below, where a negative weight would turn into a huge count.
        if (m.chancetospawn < 1) continue;
        pool.insert(pool.end(), static_cast<std::size_t>(m.chancetospawn), i);
    }
    return pool;
}

}  // namespace

// The table has its full size from the start, so a lookup before Init finds an empty template.
PartyLUTClass::PartyLUTClass() : Table(TABLE_MAX) {}

void PartyLUTClass::Init() {
    // Starting from empty templates keeps a second Init from adding the same rows twice.
    Table.assign(TABLE_MAX, PartyInfo{});
    const UnitClassLUTClass* classes = GameEngine::Ptr_UnitTemplates;
    for (const MemberRow& r : kMembers) {
        PartyInfo::MemberInfo m;
        // Without the class table each member falls back to class 0.
        m.unitclass = classes ? classes->FindClass(r.unitclass) : 0;
        m.chancetospawn = r.weight;
        m.vulnerability = 1;
        m.spawnnumber = r.most;
        Table[static_cast<std::size_t>(r.tmpl)].units.push_back(m);
    }
    for (const ItemRow& r : kItems) {
        PartyInfo::ItemInfo it;
        it.SetItem(r.type, r.lvl, r.num);
        Table[static_cast<std::size_t>(r.tmpl)].items.push_back(it);
    }
}

// Appends to Ptr_members and keeps the units already there.
void PartyLUTClass::FillParty(int index, int memmin, int memmax, int lvlmin, int lvlmax, int itemmin, int itemmax,
                              int skillmax, std::vector<std::shared_ptr<UnitClass>>& Ptr_members) {
    Log::line("FillParty index = " + std::to_string(index) + " min " + std::to_string(memmin) + " max " +
              std::to_string(memmax) + " members = " + std::to_string(Ptr_members.size()));
    // The number comes from a map file: beyond the table it is an empty template.
    if (!IsTemplate(index)) return;
    int n = Uniform(memmin, memmax);
    auto& units = Table[static_cast<std::size_t>(index)].units;
    for (auto& m : units) m.spawnsleft = m.spawnnumber;
    for (int k = 0; k < n; ++k) {
        // Rebuilt for each draw because spawnsleft changes. The party can end up smaller than n:
        // template 2 with n = 8 stops after its 5 Grizzlies.
        std::vector<std::size_t> pool = DrawPool(units);
        if (pool.empty()) return;
        // A reference, so the decrement at the end of the loop reaches the table and counts for
        // the next draw.
        PartyInfo::MemberInfo& m = units[pool[static_cast<std::size_t>(Uniform(0, static_cast<int>(pool.size()) - 1))]];
        auto unit = MakeUnitForID(m, lvlmin, lvlmax, itemmin, itemmax, skillmax);
        unit->combatposx = static_cast<std::int16_t>(m.combathex.x);
        unit->combatposy = static_cast<std::int16_t>(m.combathex.y);
        Ptr_members.push_back(std::move(unit));
        --m.spawnsleft;
    }
}

void PartyLUTClass::FillPartyItems(int index, PartyClass& ptr_party) {
    if (!IsTemplate(index)) {
        Log::warning("FillPartyItems: no party template " + std::to_string(index));
        return;
    }
    for (const PartyInfo::ItemInfo& it : Table[static_cast<std::size_t>(index)].items) {
        ItemSlotClass stack;
        stack.Put_Item(it.type, it.cat, it.lvl, it.num, false, 5);
        ptr_party.Backpack.AddItem(stack, it.num, false);
    }
}

// The order matters: equipment follows Create, the special skill is given before levelling, and
// the health check comes last so it sees the levelled value. Without the class table the unit is
// created as DEFAULT and is neither equipped nor levelled.
std::shared_ptr<UnitClass> PartyLUTClass::MakeUnitForID(const PartyInfo::MemberInfo& minfo, int lvlmin, int lvlmax,
                                                        int itemmin, int itemmax, int /*skillmax*/) {
    using S = SkillLUTClass;
    Log::line("makeunit for id minfo.unitclass " + std::to_string(minfo.unitclass));
    auto unit = std::make_shared<UnitClass>();
    const UnitClassLUTClass* classes = GameEngine::Ptr_UnitTemplates;
    unit->Create(classes ? classes->Row(minfo.unitclass).unitclass : std::string("DEFAULT"), minfo.unitclass, 0);
    if (classes) classes->AutoEquipUnit(*unit, itemmin, itemmax, true, true);
    int L = Uniform(lvlmin, lvlmax);
    switch (minfo.ID) {
        case ID_BEAR: unit->name = "Bear"; break;
        case ID_BUFFALO: unit->name = "Buffalo"; break;
        case ID_SNAKE: unit->name = "Snake"; break;
        case ID_GUNSLINGER: unit->IncreaseOrLearnSkill(S::AIM, 500); break;
        default: break;
    }
    // L is the target level, so a roll of 1 asks for no level-ups.
    if (classes) classes->AutoLevelUnit(*unit, L - 1, RunningDifficulty());
    // Raises the floor by what is missing to 50: a current value of 35 with a floor of 30 gives 30
    // + 50 - 35 = 45. The clamp keeps the result within the 16-bit cast.
    if (SkillClass* health = unit->Skill(S::HEALTH)) {
        int current = health->GetCurrent();
        if (current < kLowestHealth)
            health->SetFloor(static_cast<std::int16_t>(std::clamp(health->GetFloor() + kLowestHealth - current, 0, 10000)));
    }
    return unit;
}
