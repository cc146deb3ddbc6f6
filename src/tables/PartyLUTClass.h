#pragma once
// The party templates: for a template number, the unit classes a roaming party is drawn from
// (with a weight and a most-per-party each) and the items it carries. Built once at start-up;
// only the spawn counters change afterwards. Never saved.
#include <cstdint>
#include <memory>
#include <vector>

#include "model/Coords.h"
#include "model/ItemClass.h"

class PartyClass;
class UnitClass;

class PartyLUTClass {
public:
    static constexpr int TABLE_MAX = 500;

    // Special member numbers (MemberInfo::ID); only bear, buffalo, snake and gunslinger act.
    static constexpr int ID_BEAR = 1;
    static constexpr int ID_BUFFALO = 2;
    static constexpr int ID_SNAKE = 3;
    static constexpr int ID_GREENHORN = 4;
    static constexpr int ID_REDHORN = 5;
    static constexpr int ID_BLUEHORN = 6;
    static constexpr int ID_GUNSLINGER = 7;
    static constexpr int ID_WHEAD = 40;
    static constexpr int ID_WRHAND = 41;
    static constexpr int ID_WLHAND = 42;

    class PartyInfo {
    public:
        class MemberInfo {
        public:
            int ID = 0;
            short unitclass = 0;
            // Draw weight; above 99 the member is drawn alone while it has spawns left.
            int chancetospawn = 0;
            int vulnerability = 0;
            // Reset by each FillParty and counted down as the member is drawn.
            int spawnsleft = 0;
            int spawnnumber = 1;
            Coords combathex{-1, -1, 0};
        };

        class ItemInfo {
        public:
            ItemClass::Types type = ItemClass::Types::None;
            std::uint8_t cat = 0;  // 0: a random kind
            std::uint8_t lvl = 0;
            std::uint8_t num = 0;
            void SetItem(ItemClass::Types t, int l, int n) {
                type = t;
                lvl = static_cast<std::uint8_t>(l);
                num = static_cast<std::uint8_t>(n);
            }
        };

        std::vector<MemberInfo> units;
        std::vector<ItemInfo> items;
    };

    std::vector<PartyInfo> Table;

    PartyLUTClass();
    void Init();

    // Appends the units drawn from template index to Ptr_members. skillmax is read by nobody.
    void FillParty(int index, int memmin, int memmax, int lvlmin, int lvlmax, int itemmin, int itemmax,
                   int skillmax, std::vector<std::shared_ptr<UnitClass>>& Ptr_members);
    // Adds the template's items to the party's backpack.
    void FillPartyItems(int index, PartyClass& ptr_party);
    std::shared_ptr<UnitClass> MakeUnitForID(const PartyInfo::MemberInfo& minfo, int lvlmin, int lvlmax, int itemmin,
                                             int itemmax, int skillmax);

private:
    // A template number from a map file; false outside the filled range 1..499.
    static bool IsTemplate(int index) { return index >= 1 && index < TABLE_MAX; }
};
