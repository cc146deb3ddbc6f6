#pragma once
// A game state a while into play, made in code: the hero and a hired hand, items in the backpack,
// the tavern visited, the lake loaded and current with an opened chest, a quest given by a party
// and outlaws about; and a new game. Both need the game's tables (a booted scene).
#include <memory>
#include <string>

#include "model/ItemClass.h"
#include "model/SaveDataClass.h"

namespace played {

inline std::shared_ptr<ItemSlotClass> Stack(ItemClass::Types type, const std::string& name, int number) {
    auto slot = std::make_shared<ItemSlotClass>();
    slot->item = std::make_unique<ItemClass>();
    slot->item->type = type;
    slot->item->name = name;
    slot->item->basecost = 25;
    slot->number = number;
    return slot;
}

inline std::shared_ptr<PartyClass> Party(PartyClass::PartyType who, int id, double x, double y, const std::string& leader) {
    auto p = std::make_shared<PartyClass>();
    p->who = who;
    p->UniqueID = id;
    p->mappos = DVec2(x, y);
    auto u = std::make_shared<UnitClass>();
    u->Create(leader, 1, 1);
    p->members.push_back(std::move(u));
    return p;
}

// A lake of width x height cells with every layer but the scroll layers in use.
inline void LoadLake(MapClass& m, int width, int height) {
    m.loaded(true);
    m.visited = true;
    m.town_name = "LAKE";
    m.mapwidth = width;
    m.mapheight = height;
    m.gfxwidth = 16;
    m.gfxheight = 16;
    m.playerstartpos = Coords(2, 3);
    for (MapLayerClass* l : {&m.tilelayer, &m.waterlayer, &m.objectlayer, &m.frontlayer}) {
        l->used(true);
        l->tiles.emplace(width, height, std::int16_t{0});
    }
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y) m.tilelayer.tiles->at(x, y) = static_cast<std::int16_t>(2 + (x + y) % 3);
    m.foglayer.emplace(width, height, std::uint8_t{0});
    m.foglayer->at(1, 1) = 1;
}

// A new game on its first map: the hero alone on the lake.
inline std::shared_ptr<SaveDataClass> MakeNew() {
    auto s = std::make_shared<SaveDataClass>();
    s->Init("Dusty", SaveDataClass::Difficulty::normal, 1, false);
    s->currentmap = 4;
    LoadLake(s->Maps[4], 10, 12);
    s->PlayerParty->mappos = DVec2(2.5, 8.5);
    s->Maps[4].AddPartyToMap(s->PlayerParty);
    return s;
}

inline std::shared_ptr<SaveDataClass> Make(int lakeHeight = 12) {
    auto s = std::make_shared<SaveDataClass>();
    s->Init("Dusty", SaveDataClass::Difficulty::normal, 1, false);
    s->steps_taken = 412;
    s->enemies_killed = 3;
    s->Gold.Give(275, 0);

    PartyClass& me = *s->PlayerParty;
    auto hired = std::make_shared<UnitClass>();
    hired->Create("Hired Hand", 2, 2);
    me.members.push_back(hired);
    me.Backpack.itemlist.push_back(Stack(ItemClass::Types::Potion, "Snake Oil", 3));
    me.mappos = DVec2(4.5, 2.5);

    s->Maps[2].visited = true;
    s->currentmap = 4;
    MapClass& lake = s->Maps[4];
    LoadLake(lake, 10, lakeHeight);

    auto opened = std::make_shared<MapClass::InfoLayerClass>();  // a chest already opened: emptied
    opened->type = MapClass::InfoLayerClass::InfoType::none;
    opened->index = 0;
    opened->tile_locx = 3;
    opened->tile_locy = 4;
    opened->tile_width = opened->tile_height = 1;
    auto chest = std::make_shared<MapClass::InfoLayerClass>();
    chest->type = MapClass::InfoLayerClass::InfoType::chest;
    chest->index = 1;
    chest->tile_locx = 6;
    chest->tile_locy = 1;
    chest->tile_width = chest->tile_height = 1;
    chest->Treasure = Stack(ItemClass::Types::Ring, "Silver Ring", 1);
    lake.infolayer = {opened, chest};

    auto outlaws = Party(PartyClass::PartyType::enemy, 7, 1.5, 6.5, "Outlaw");
    outlaws->alignment = PartyClass::PartyAlignment::enemy;
    auto giver = Party(PartyClass::PartyType::npc, 8, 7.5, 3.5, "Sheriff");
    giver->Ptr_Quest = std::make_shared<QuestClass>();
    giver->Ptr_Quest->type = QuestClass::Type::defeatparties;
    giver->Ptr_Quest->map = 4;
    giver->Ptr_Quest->parties = {7};
    giver->Ptr_Quest->reward->experience = 40;
    lake.AddPartyToMap(s->PlayerParty);
    lake.AddPartyToMap(outlaws);
    lake.AddPartyToMap(giver);
    return s;
}

}  // namespace played
