#pragma once
// A group of units on an overworld map: the player's party and every roaming or standing party.
// The members share one backpack.
#include <cstdint>
#include <memory>
#include <vector>

#include "model/BagClass.h"
#include "model/DVec2.h"
#include "model/MapClass.h"
#include "model/PartyAIClass.h"
#include "model/PartyAlignment.h"
#include "model/QuestClass.h"
#include "model/UnitClass.h"
#include "platform/Object.h"

class MapClass;
class UnitGFXClass;

// The name the save format records for the enum.
constexpr const char* nrbfEnumName(PartyAlignment) { return "PartyClass+PartyAlignment"; }

// Shared: maps, battles and windows hold parties, and the collision grid refers to them weakly.
class PartyClass : public std::enable_shared_from_this<PartyClass> {
public:
    enum class PartyType : std::uint8_t { noone = 0, player = 1, npc = 2, enemy = 3 };
    // Shared with battle units, which carry a side without a party.
    using PartyAlignment = ::PartyAlignment;

    float party_radius = 1.0f;  // diameter of the collision circle, in tiles
    DVec2 mappos{0.0, 0.0};     // tiles, y up
    // The map sprite, owned by the sprite registry; never saved, remade on every map load. Reads
    // as gone once the registry has destroyed it.
    platform::Handle<UnitGFXClass> Ptr_MapGFX;
    std::shared_ptr<QuestClass> Ptr_Quest;
    PartyType who = PartyType::noone;
    PartyAlignment alignment = PartyAlignment::friend_;
    PartyAIClass AI;
    std::int32_t UniqueID = -1;  // 1 the player's party, 0 a spawned encounter
    std::int32_t Dialog = 0;
    // Numbers from the map file, kept and saved.
    std::int32_t WinEvent = 0;
    std::int32_t LoseEvent = 0;
    std::int32_t MeetEvent = 0;
    std::int32_t Quest = 0;
    float distance = 0.0f;
    std::vector<std::shared_ptr<UnitClass>> members;
    BagClass Backpack;

    PartyClass() = default;

    // What a move touched: the map's own info entries (first the one under the party, then those
    // of the cells that stopped it) and the parties standing on those cells.
    class MoveInfo {
    public:
        MapClass::MoveCheck movecheck;
        std::vector<std::shared_ptr<MapClass::InfoLayerClass>> info;
        std::vector<std::shared_ptr<PartyClass>> parties;
        Coords infofoundat{-1, -1, 0};
    };

    // The member best in a skill: who -1 and level 0 when nobody living has it.
    class MemberSkillSearchClass {
    public:
        std::int16_t level = 0;
        int who = -1;
    };

    // Members from the party template group, then its items.
    void Create(int ID, PartyType w, int group, PartyAIClass::AIType ai, float d, PartyAlignment align, int MemberMin,
                int MemberMax, int UnitLVLMin, int UnitLVLMax, int ItemLVLMin, int ItemLVLMax, int SkillMax);

    DVec2 GetMapPos() const { return mappos; }
    // With flipy the position is in map-file rows of the current map.
    void SetMapPos(const DVec2& pos, bool flipy);

    // The graphic of the first living member; -1 when nobody lives.
    int GetLeaderGraphic() const;

    // The sum of a skill's current value over the living members that have it; with train each
    // of them trains it once.
    int GetCombinedPartySkill(std::uint8_t type, bool train) {
        int total = 0;
        for (const auto& m : members) {
            if (!m || !m->IsFlagOn(UnitClass::FLAG_IS_ALIVE) || !m->HasSkill(type, true)) continue;
            total += m->SkillCurrent(type);
            if (train) m->TrainSkill(type, 0);
        }
        return total;
    }

    // Whether the party carries an item of the type (ID 0 or less: any) in its backpack, or worn
    // by a member with that ID when equippedOK. With remove, every matching backpack stack gives
    // one item and every matching worn item is taken off. Emptied stacks leave the backpack.
    bool FindItemOnParty(ItemClass::Types type, int ID, bool equippedOK, bool remove);

    // These reach the overworld engine and the sprite registry; defined in src/overworld/.
    void UpdateLeaderGraphic();
    void InitGFX(int which);
    void RemoveUnitGFX() { Ptr_MapGFX.reset(); }
    UnitGFXClass* GetUnitGFXPtr() const { return Ptr_MapGFX.get(); }
    void AddToCollisionGrid(const MapClass& Map);
    // Steps by amount, stopped at blocked cells; the player's party also learns what it touched.
    MoveInfo MoveBy(DVec2 amount, MapClass& map);
    // Ties keep the earlier member.
    MemberSkillSearchClass FindMemberWithTheHighestSkillOf(std::uint8_t type) const;
    // That member's current value, 0 when nobody has it; with train that member trains it.
    int UsePartySkill(std::uint8_t type, bool train);
    void UpdateGFX(float time);
    void UpdateAI(float time, MapClass& Map);

    static constexpr const char* nrbfName = "PartyClass";
    friend constexpr const char* nrbfEnumName(PartyType) { return "PartyClass+PartyType"; }
    template <class V>
    void nrbfMembers(V& v) {
        v("party_radius", party_radius);
        v("mappos", mappos);
        v("Ptr_Quest", Ptr_Quest);
        v("who", who);
        v("alignment", alignment);
        v("AI", AI);
        v("UniqueID", UniqueID);
        v("Dialog", Dialog);
        v("WinEvent", WinEvent);
        v("LoseEvent", LoseEvent);
        v("MeetEvent", MeetEvent);
        v("Quest", Quest);
        v("distance", distance);
        v("members", members);
        v("Backpack", Backpack);
    }
};
