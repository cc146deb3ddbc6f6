/*
 * Each test starts with the main menu closed, 500 gold and a party rebuilt from two units with
 * known skills, so prices and skill bonuses can be worked out by hand. Tests build stacks with
 * Stack, Potion or Worn, put them in the bag, open a window through its own methods and act by key
 * or pointer. Each input helper runs a frame after its event, so its effect can be checked at
 * once. Checks read labels, bag contents and the audio log.
 */
#pragma once
// The whole game headless with a party of two (Jo and Ann) on the lake map, for the backpack,
// equipment, shop, church and post-office windows; keys and pointer gestures go through the
// platform's own events.
#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "model/ItemSlotClass.h"
#include "model/PartyClass.h"
#include "model/SaveDataClass.h"
#include "model/unit_maker.h"
#include "overworld/MapEngine.h"
#include "platform/Audio.h"
#include "platform/Input.h"
#include "platform/Label.h"
#include "platform/RectTransform.h"
#include "shell/HeadlessGame.h"
#include "shell/MenuClass.h"
#include "tables/SkillLUTClass.h"
#include "windows/ItemDrag.h"
#include "windows/ItemsWindow.h"
#include "windows/WindowHelpers.h"

class TradeTest : public ::testing::Test {
public:
    using T = ItemClass::Types;
    using S = SkillLUTClass;

    void SetUp() override {
        game.Frames(1);
        menu = GameEngine::Ptr_MenuControl;
        MenuClass::SetWindowEnabled(*menu->Window_MainMenu, false, false);
        // `state` and `party` are plain pointers into objects the game owns; they dangle if a test
        // replaces the save or its party.
        state = GameEngine::Ptr_MapEngine->SaveData.get();
        // A fixed ceiling and amount make totals exact: a sale for 7 must leave 507.
        state->Gold.SetMax(1000000);
        state->Gold.amount = 500;
        state->currentmap = 4;
        party = state->PlayerParty.get();
        party->members.clear();
        party->members.push_back(Member("Jo"));
        party->members.push_back(Member("Ann"));
        party->SetMapPos(DVec2(5.5, 7.0), false);
        // Sounds counts from here, leaving out what booting played.
        platform::Audio::shared().clearCalls();
    }
    void TearDown() override { platform::Input::shared().reset(); }

    static std::shared_ptr<UnitClass> Member(const std::string& name) {
        auto u = std::make_shared<UnitClass>(testunits::MakeUnit());
        u->name = name;
        testunits::Give(*u, S::HEALTH, 300);
        testunits::Give(*u, S::ENERGY, 200);
        // Comes after the skills are given, so that the stats are worked out from their final
        // values.
        u->RefreshStats();
        return u;
    }
    // Found by position: a test that reorders or removes members changes whom Jo and Ann return.
    UnitClass& Jo() { return *party->members[0]; }
    UnitClass& Ann() { return *party->members[1]; }
    BagClass& Bag() { return party->Backpack; }

    // A stack of its own kind: it never merges with another unless two share an id.
    std::shared_ptr<ItemSlotClass> Stack(const std::string& name, int count, T type = T::Trash, int basecost = 0,
                                         ItemClass::Flags flags = ItemClass::Flags::None, int id = -1) {
        auto s = std::make_shared<ItemSlotClass>();
        s->item = std::make_unique<ItemClass>();
        s->item->name = name;
        s->item->type = type;
        s->item->basecost = basecost;
        s->item->SetFlag(flags);
        // Stacks without an id count up from 501. Passing one id to two calls also makes both
        // stackable, which is what lets them merge.
        s->item->SetID(id >= 0 ? id : ++nextId);
        if (id >= 0) s->item->SetFlag(ItemClass::Flags::Stackable);
        s->number = count;
        return s;
    }
    // A usable potion of HEAL at level 100.
    std::shared_ptr<ItemSlotClass> Potion(int count = 1) {
        // Two potions get different ids and so do not merge; a test that wants them to must give
        // them the same id and the Stackable flag itself.
        auto s = Stack("Tonic", count, T::Potion, 40, ItemClass::Flags::Usable);
        s->item->skills[0].type = S::HEAL;
        // The level before alchemy: a skill of 300 raises it to 130, one of 500 to 150.
        s->item->skills[0].level = 100;
        return s;
    }
    std::shared_ptr<ItemSlotClass> Worn(T type, ItemClass::Slots slot, const std::string& name,
                                        ItemClass::AttackTypes attack = ItemClass::AttackTypes::None,
                                        ItemClass::Flags flags = ItemClass::Flags::None) {
        // Always a single item, since it is meant for an equipment slot.
        auto s = Stack(name, 1, type, 30, flags);
        s->item->slot = slot;
        s->item->attacktype = attack;
        return s;
    }
    std::vector<std::string> Names(const BagClass& bag) const {
        std::vector<std::string> out;
        for (const auto& s : bag.itemlist) out.push_back(s->item->name + ":" + std::to_string(s->number));
        return out;
    }
    static std::string Text(const platform::Object* o) {
        // A missing object or label gives a marker text, so a comparison fails with a readable
        // message instead of a crash.
        const auto* l = o ? o->get<platform::Label>() : nullptr;
        return l ? l->text : "<none>";
    }
    // Looks at the parents too: a button inside a closed window counts as hidden even if it is
    // switched on itself.
    static bool Shown(const platform::Object* o) { return o && o->activeInHierarchy(); }

    void Key(SDL_Keycode k) {
        game.backend.key(k, true);
        game.Frames(1);
        game.backend.key(k, false);
        game.Frames(1);
    }
    // Counts exact log entries since the last clearCalls, so "Coins" does not match a longer name.
    int Sounds(const std::string& name) const {
        const auto& calls = platform::Audio::shared().calls();
        return static_cast<int>(std::count(calls.begin(), calls.end(), "play Sound/" + name));
    }
    platform::Vector2 RowAt(const ItemsWindow& items, int r) const {
        return platform::RectTransform::of(*items.ItemButtons[static_cast<std::size_t>(r)]).screenRect().center();
    }
    void Down(platform::Vector2 p) { game.backend.mouseDown(p); game.Frames(1); }
    void Move(platform::Vector2 p) { game.backend.mouseMove(p); game.Frames(1); }
    void Up(platform::Vector2 p) { game.backend.mouseUp(p); game.Frames(1); }
    void Drag(platform::Vector2 from, platform::Vector2 to) {
        Down(from);
        // A short first move starts the drag before the pointer heads for the target.
        Move(from + platform::Vector2(0.0f, 30.0f));
        Move(to);
        Up(to);
    }

    HeadlessGame game;
    MenuClass* menu = nullptr;
    SaveDataClass* state = nullptr;
    PartyClass* party = nullptr;
    int nextId = 500;
};
