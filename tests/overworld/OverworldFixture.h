/*
 * Gives overworld tests a running headless game whose tiles, maps and parties are made in code.
 * SetUp boots the game and replaces the tile table; a test then lays out a map with Ground, adds
 * to it with Info and Party, calls Enter to put the player there, and advances time with Frames.
 * The helpers share the engine and save data found through the GameEngine registry, so they work
 * only after the first frame has run.
 */
#pragma once
// The booted game with a small map built in code: a tileset of a few tiles, a ground of one
// tile, the player's party standing on it in map mode.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include "model/MapClass.h"
#include "model/PartyClass.h"
#include "model/SaveDataClass.h"
#include "overworld/MapEngine.h"
#include "overworld/MapInfoGridClass.h"
#include "overworld/MapWindow.h"
#include "overworld/PartyCollisionGridClass.h"
#include "overworld/TileLUTCLass.h"
#include "platform/Material.h"
#include "platform/Texture.h"
#include "shell/GameEngine.h"
#include "shell/HeadlessGame.h"
#include "shell/MenuClass.h"
#include "tables/UnitClassLUTClass.h"

class Overworld : public ::testing::Test {
protected:
    using Pass = TileLUTCLass::PassType;
    using Water = TileLUTCLass::WaterType;

    // Tile ids of the test tileset.
    static constexpr int GRASS = 1;
    static constexpr int WALL = 2;
    static constexpr int SHALLOW = 3;
    static constexpr int DEEP = 4;
    static constexpr int CHEST = 5;
    static constexpr int CHEST_OPEN = 6;
    // Matches the sheet of 4 x 4 tiles made in SetUp; ids run from 0 to 15.
    static constexpr int TILES = 16;

    void SetUp() override {
        // This must come first: the accessors below dereference registry pointers without a null
        // check, and the class templates are needed for the Init that follows.
        game.Frames(1);  // start-up
        MapEngine& e = engine();
        e.SaveData->Init("Wes", SaveDataClass::Difficulty::easy, GameEngine::Ptr_UnitTemplates->FindClass("Cowboy"), false);
        auto& lut = *e.TileLUT;
        lut.tilewidth = lut.tileheight = e.tilesizex;
        // The table is replaced before the first SetTile, which indexes into it and hands out
        // references that a later replacement would leave dangling.
        lut.Tiles = std::vector<TileLUTCLass::TileInfoClass>(TILES);
        SetTile(GRASS, Pass::everyone);
        SetTile(WALL, Pass::noone);
        SetTile(SHALLOW, Pass::everyone, Water::shallow);
        SetTile(DEEP, Pass::everyone, Water::deep);
        SetTile(CHEST, Pass::noone).SwitchTile = CHEST_OPEN;
        SetTile(CHEST_OPEN, Pass::noone);
        // A sheet of 4 x 4 tiles.
        const int px = 4 * e.tilesizex;
        Sheet(px, px);
    }

    MapEngine& engine() { return *GameEngine::Ptr_MapEngine; }
    MapWindow& view() { return *engine().Map_Window; }
    PartyClass& player() { return *engine().SaveData->PlayerParty; }
    MenuClass& menu() { return *GameEngine::Ptr_MenuControl; }
    int mode() { return static_cast<int>(menu().currentMenu); }

    // Returns the table's own entry, so a caller can set further fields on it, as SetUp does for
    // the chest's SwitchTile.
    TileLUTCLass::TileInfoClass& SetTile(int id, Pass pass, Water water = Water::none) {
        auto& t = (*engine().TileLUT->Tiles)[static_cast<std::size_t>(id)];
        t.ID = id;
        t.Pass = pass;
        t.Water = water;
        return t;
    }

    void Sheet(int w, int h) {
        view().TileMaterial->mainTexture =
            platform::Texture::fromPixels(w, h, std::vector<platform::Color32>(static_cast<std::size_t>(w * h), {90, 140, 60, 255}));
    }

    // Map m, w x h cells of grass, read and explored.
    MapClass& Ground(int m, int w, int h) {
        MapClass& map = engine().SaveData->Maps[static_cast<std::size_t>(m)];
        // Starts from an empty map, so entries and parties from an earlier use of this slot are
        // gone.
        map = MapClass();
        map.mapwidth = w;
        map.mapheight = h;
        map.tilelayer.Create(w, h);
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < h; ++y) map.tilelayer.SetTileAt(GRASS, x, y, false);
        map.objectlayer.Create(w, h);
        map.waterlayer.Create(w, h);
        map.foglayer = MapClass::FogGrid(w, h, 1);
        map.loaded(true);
        return map;
    }

    // The entry covers one cell. The returned pointer is the one the map holds, so a test can
    // still change the entry after adding it.
    std::shared_ptr<MapClass::InfoLayerClass> Info(MapClass& map, MapClass::InfoType type, int x, int y, int index = 0) {
        auto info = std::make_shared<MapClass::InfoLayerClass>();
        info->type = type;
        info->index = static_cast<std::int16_t>(index);
        info->tile_locx = static_cast<std::int16_t>(x);
        info->tile_locy = static_cast<std::int16_t>(y);
        info->tile_width = info->tile_height = 1;
        map.infolayer.push_back(info);
        return info;
    }

    // A living unit with every skill record, lock skill at locks.
    static std::shared_ptr<UnitClass> Member(int locks) {
        auto u = std::make_shared<UnitClass>();
        for (int i = 0; i < UnitClass::SKILL_COUNT; ++i) {
            auto sk = std::make_shared<SkillClass>();
            sk->Create(static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i), 0);
            u->Skills[static_cast<std::size_t>(i)] = sk;
        }
        // Slot 16 is the lock skill; the loop above must have filled the slot before its floor is
        // set.
        u->Skills[16]->SetFloor(static_cast<std::int16_t>(locks));
        u->SetFlag(UnitClass::FLAG_IS_ALIVE);
        u->level = 1;
        u->Effects->Init();
        return u;
    }

    std::shared_ptr<PartyClass> Party(MapClass& map, DVec2 pos, PartyClass::PartyAlignment side, int dialog = 0) {
        auto p = std::make_shared<PartyClass>();
        p->who = side == PartyClass::PartyAlignment::enemy ? PartyClass::PartyType::enemy : PartyClass::PartyType::npc;
        p->alignment = side;
        p->Dialog = dialog;
        p->mappos = pos;
        // The unit is shared with the player's party, not copied, so harming it in one party harms
        // it in both. It needs the save data's Init to have made that first member.
        p->members.push_back(player().members[0]);  // a living member; its stats play no part here
        map.AddPartyToMap(p);
        return p;
    }

    // Map m open in map mode, the party at pos (the map's own rows), its sprite made.
    void Enter(int m, DVec2 pos) {
        MapEngine& e = engine();
        e.EventEngine.ClearEvents();
        e.SaveData->currentmap = m;
        MapClass& map = e.SaveData->Maps[static_cast<std::size_t>(m)];
        player().mappos = pos;
        // Info only appends to the map and tells no grid, so entries belong in the map before the
        // grids are set up here.
        e.PartyCollisionGrid->InitGrid(map);
        e.MapInfoGrid->InitGrid(map);
        player().InitGFX(player().GetLeaderGraphic());
        map.AddGFXForUnitGroups();
        menu().OpenWindow(MenuClass::MenuType::WINDOW_MAP, true);
        // Clears what is left of the dialog cooldown, so it does not carry over into the test.
        e.dialog_cooldown_Timer = 0.0f;
    }

    // The frame time is set before the frames run and stays set afterwards. At the default step,
    // 60 frames make one second.
    void Frames(int n, float dt = 1.0f / 60.0f) {
        game.backend.setFrameTime(dt);
        game.Frames(n);
    }

    HeadlessGame game;
};
