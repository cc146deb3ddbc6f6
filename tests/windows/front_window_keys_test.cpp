// One key press closes one window: the window that comes to the front because the one over it
// closed (or that opened in this frame) reads no key in that frame. Every pair of windows that
// stack, opened as a player opens them, and closed with each of the upper window's keys.
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "combat/CombatEngine.h"
#include "combat/CombatUnitClass.h"
#include "model/PartyClass.h"
#include "model/SaveDataClass.h"
#include "model/ShopsClass.h"
#include "model/unit_maker.h"
#include "overworld/MapEngine.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "shell/HeadlessGame.h"
#include "shell/MenuClass.h"
#include "tables/SkillLUTClass.h"
#include "windows/BackpackWindow.h"
#include "windows/EquipWindow.h"
#include "windows/ItemConfirmWindow.h"
#include "windows/ItemInfoWindow.h"
#include "windows/KeyboardWindow.h"
#include "windows/PartyWindow.h"
#include "windows/PlayedState.h"
#include "windows/SaveWindowClass.h"
#include "windows/ScratchFolder.h"
#include "windows/SettingsWindow.h"
#include "windows/ShopWindow.h"
#include "windows/SpellsWindow.h"
#include "windows/UnitWindow.h"
#include "windows/WindowHelpers.h"
#include "windows/YesNoWindow.h"

namespace {

using Menu = MenuClass::MenuType;
using S = SkillLUTClass;
using windows::ButtonReady;

// The game on the lake with Jo and Ann, 500 gold and a potion in the backpack.
struct Desk {
    // The first frame runs before SaveData is replaced, so the tests' own save is the one left in
    // place. Party() reads through that save, so the members can only be added after the swap. The
    // fixed seed makes the random numbers start alike for each Desk.
    Desk() {
        platform::Random::shared().seed(11);
        platform::Input::shared().reset();
        game.Frames(1);
        GameEngine::Ptr_MapEngine->SaveData = played::Make();
        PartyClass& party = Party();
        party.members.clear();
        for (const char* name : {"Jo", "Ann"}) party.members.push_back(Member(name));
        // Ann is member 1, the one whose unit window the yes/no row opens before it presses F.
        party.members[1]->SetFlag(UnitClass::FLAG_CAN_FIRE);
        party.Backpack.itemlist.push_back(played::Stack(ItemClass::Types::Potion, "Snake Oil", 3));
        Save().Gold.amount = 500;
        Save().showbattletutorial = false;
    }
    // The input state is shared by the whole process, so a key still held would otherwise reach
    // the next Desk.
    ~Desk() { platform::Input::shared().reset(); }

    static std::shared_ptr<UnitClass> Member(const std::string& name) {
        auto u = std::make_shared<UnitClass>(testunits::MakeUnit());
        u->name = name;
        testunits::Give(*u, S::HEALTH, 300);
        testunits::Give(*u, S::ENERGY, 200);
        testunits::Give(*u, S::HEAL, 300);
        u->RefreshStats();
        return u;
    }
    // The accessors follow the engine pointers on each call, so Save() and Party() give the new
    // data as soon as Battle swaps SaveData. A reference kept from before the swap would not.
    MenuClass& M() { return *GameEngine::Ptr_MenuControl; }
    SaveDataClass& Save() { return *GameEngine::Ptr_MapEngine->SaveData; }
    PartyClass& Party() { return *Save().PlayerParty; }
    MapEngine& Map() { return *GameEngine::Ptr_MapEngine; }
    CombatEngine& Combat() { return *GameEngine::Ptr_CombatEngine; }
    // The field is a pointer to a MenuClass member, and W must be the component on that object,
    // since the result of get is dereferenced unchecked.
    template <class W>
    W& Win(platform::Object* MenuClass::*field) { return *(M().*field)->get<W>(); }

    // One frame sees the key go down and another sees it come up. Both have run when the caller
    // looks, so a second window closing on the same press has already shown itself.
    void Key(SDL_Keycode k) {
        game.backend.key(k, true);
        game.Frames(1);
        game.backend.key(k, false);
        game.Frames(1);
    }
    // The map with the party bar pulled up, as its buttons need.
    void OnTheMap() {
        M().OpenWindow(Menu::WINDOW_MAP, true);
        Win<PartyWindow>(&MenuClass::Window_Party).Open(true, false, -1);
        game.Frames(1);
    }
    void MapSettings() {
        OnTheMap();
        Map().OpenSettingsWindow();
        game.Frames(1);
    }
    void MapBackpack() {
        OnTheMap();
        Map().OpenBackPack();
        game.Frames(1);
    }
    void UnitWindowOf(int member) {
        OnTheMap();
        Win<PartyWindow>(&MenuClass::Window_Party).ClickUnitButton(member);
        game.Frames(1);
    }
    // The shop is a member of Desk, not a local, so it outlives this call while the window shows
    // it. Its bag is filled before Load.
    void Shop() {
        shop.cansell = true;
        shop.bag.itemlist.push_back(played::Stack(ItemClass::Types::Trash, "Pelt", 5));
        shop.bag.itemlist.back()->item->basecost = 20;
        Win<ShopWindow>(&MenuClass::Window_Shop).Load(shop);
        game.Frames(1);
        Key(SDLK_RIGHT);  // the keys on the stock list
    }
    // A battle on the first map, at the first move of one of the player's units.
    void Battle() {
        // A new save replaces the one with Jo and Ann, so the lines below fill a different party
        // and must turn the tutorial off again.
        GameEngine::Ptr_MapEngine->SaveData = std::make_shared<SaveDataClass>();
        Save().currentmap = 1;
        Save().showbattletutorial = false;
        Party().alignment = PartyAlignment::ally;
        for (const char* name : {"Hank", "Dolores"}) Party().members.push_back(OfClass(name, 2));
        auto foes = std::make_shared<PartyClass>();
        foes->alignment = PartyAlignment::enemy;
        foes->members.push_back(OfClass("Outlaw", 5));
        Combat().AddToCombatCue(foes, UnitGFXDirection::up);
        // A failed ASSERT leaves only this function; the caller goes on, which is why the test
        // asks for fatal failures after opening.
        ASSERT_TRUE(Combat().DoWaitingCombat());
        // The frame limit turns a battle that never reaches the phase into a failed test instead
        // of an endless loop.
        for (int i = 0; i < 3000 && Combat().Status.Phase != CombatEngine::PHASE_PLAYERSETUNITS; ++i) game.Frames(1);
        Key(SDLK_RETURN);  // the units stay where they were set
        for (int i = 0; i < 3000 && !PlayerMoves(); ++i) game.Frames(1);
        ASSERT_TRUE(PlayerMoves());
        // Kept only to compare addresses in SameMove; it is never dereferenced.
        moving = Combat().GetCurrentMovingUnit().get();
    }
    static std::shared_ptr<UnitClass> OfClass(const std::string& name, short unitclass) {
        auto u = std::make_shared<UnitClass>();
        u->Create(name, unitclass, 0);
        return u;
    }
    // The unit is tested for null before it is dereferenced. The item button must be ready too, so
    // a battle whose buttons are blocked by a window does not count as the player's move.
    bool PlayerMoves() {
        auto unit = Combat().GetCurrentMovingUnit();
        return Combat().Status.Phase == CombatEngine::PHASE_MOVEUNIT && unit && Combat().IsPlayerControlled(*unit) &&
               ButtonReady(Combat().Btn_Item);
    }
    // If the closing key also reached the battle and ended the move, the phase, the buttons or the
    // moving unit would differ.
    bool SameMove() { return PlayerMoves() && Combat().GetCurrentMovingUnit().get() == moving; }

    // Members are built in this order and destroyed in reverse, so the folder exists before the
    // game starts and until it is gone.
    ScratchFolder folder;
    HeadlessGame game;
    ShopsClass::Shop shop;
    const CombatUnitClass* moving = nullptr;
};

// One pair of windows. Its functions take the Desk as an argument because the table is built once,
// while each key gets a new game.
struct Stack {
    const char* name;
    std::function<void(Desk&)> open;     // the lower window, then the upper one over it
    platform::Object* MenuClass::*upper;  // closed by the key
    std::function<bool(Desk&)> lowerInFront;
    std::vector<SDL_Keycode> keys;
};

bool SettingsInFront(Desk& d) {
    return d.M().currentMenu == Menu::WINDOW_SETTINGS &&
           ButtonReady(d.Win<SettingsWindow>(&MenuClass::Window_Settings).Ptr_ExitBtn);
}
// The window itself must also be active here, besides being the current menu with a ready exit
// button.
bool BackpackInFront(Desk& d) { return d.M().currentMenu == Menu::WINDOW_BACKPACK && d.M().Window_Backpack->activeInHierarchy() && ButtonReady(d.Win<BackpackWindow>(&MenuClass::Window_Backpack).Exit_Btn); }
// Judged by its close button alone, without looking at currentMenu.
bool ShopInFront(Desk& d) { return ButtonReady(d.Win<ShopWindow>(&MenuClass::Window_Shop).Ptr_Close_Btn); }
bool UnitInFront(Desk& d) {
    return d.M().currentMenu == Menu::WINDOW_UNIT && ButtonReady(d.Win<UnitWindow>(&MenuClass::Window_Unit).Ptr_Done_Btn);
}
bool SlotsInFront(Desk& d) { return ButtonReady(d.Win<SaveWindowClass>(&MenuClass::Window_Saves).Exit_Btn); }

const std::vector<Stack>& Stacks() {
    // The keys listed are those that dismiss the upper window, so N appears for the yes/no and
    // amount dialogs and Return for the skill and equipment windows. The keyboard row stacks three
    // windows: settings, save slots, keyboard; there the slots must stay in front, not the
    // settings.
    static const std::vector<Stack> stacks = {
        {"save slots over the map's settings", [](Desk& d) { d.MapSettings(); d.Key(SDLK_s); },
         &MenuClass::Window_Saves, SettingsInFront, {SDLK_ESCAPE, SDLK_SPACE}},
        {"load slots over the map's settings", [](Desk& d) { d.MapSettings(); d.Key(SDLK_l); },
         &MenuClass::Window_Saves, SettingsInFront, {SDLK_ESCAPE, SDLK_SPACE}},
        {"yes/no over the settings", [](Desk& d) { d.MapSettings(); d.Key(SDLK_q); },
         &MenuClass::Window_YesNo, SettingsInFront, {SDLK_ESCAPE, SDLK_SPACE, SDLK_n}},
        {"keyboard over the save slots", [](Desk& d) { d.MapSettings(); d.Key(SDLK_s); d.Key(SDLK_1); },
         &MenuClass::Window_Keyboard, SlotsInFront, {SDLK_ESCAPE}},
        {"item details over the backpack", [](Desk& d) { d.MapBackpack(); d.Key(SDLK_i); },
         &MenuClass::Window_ItemInfo, BackpackInFront, {SDLK_ESCAPE, SDLK_SPACE}},
        {"amount dialog over the backpack", [](Desk& d) { d.MapBackpack(); d.Key(SDLK_d); },
         &MenuClass::Window_ItemConfirm, BackpackInFront, {SDLK_ESCAPE, SDLK_SPACE, SDLK_n}},
        {"amount dialog over the shop", [](Desk& d) { d.Shop(); d.Key(SDLK_b); },
         &MenuClass::Window_ItemConfirm, ShopInFront, {SDLK_ESCAPE, SDLK_SPACE, SDLK_n}},
        {"item details over the shop", [](Desk& d) { d.Shop(); d.Key(SDLK_i); },
         &MenuClass::Window_ItemInfo, ShopInFront, {SDLK_ESCAPE, SDLK_SPACE}},
        {"skill details over the unit window", [](Desk& d) { d.UnitWindowOf(0); d.Key(SDLK_1); },
         &MenuClass::Window_Skill, UnitInFront, {SDLK_ESCAPE, SDLK_SPACE, SDLK_RETURN}},
        {"yes/no over the unit window", [](Desk& d) { d.UnitWindowOf(1); d.Key(SDLK_f); },
         &MenuClass::Window_YesNo, UnitInFront, {SDLK_ESCAPE, SDLK_SPACE, SDLK_n}},
        {"equipment over the unit window", [](Desk& d) { d.UnitWindowOf(0); d.Key(SDLK_e); },
         &MenuClass::Window_Equip, UnitInFront, {SDLK_ESCAPE, SDLK_SPACE, SDLK_RETURN}},
        {"spells over the unit window", [](Desk& d) { d.UnitWindowOf(0); d.Key(SDLK_s); },
         &MenuClass::Window_Spells, UnitInFront, {SDLK_ESCAPE, SDLK_SPACE}},
        {"backpack over the battle", [](Desk& d) { d.Battle(); d.Key(SDLK_u); },
         &MenuClass::Window_Backpack, [](Desk& d) { return d.SameMove(); }, {SDLK_ESCAPE, SDLK_SPACE}},
        {"spells over the battle", [](Desk& d) { d.Battle(); d.Key(SDLK_s); },
         &MenuClass::Window_Spells, [](Desk& d) { return d.SameMove(); }, {SDLK_ESCAPE, SDLK_SPACE}},
    };
    return stacks;
}

TEST(FrontWindowKeys, OnePressClosesOnlyTheWindowInFront) {
    for (const Stack& s : Stacks()) {
        for (SDL_Keycode key : s.keys) {
            SCOPED_TRACE(std::string(s.name) + ", key " + SDL_GetKeyName(key));
            // A new game for each key, 33 runs over the 14 stacks, so no run inherits windows or
            // input from another.
            Desk d;
            s.open(d);
            // Stops the whole test, since a battle that did not start would make the checks below
            // meaningless.
            if (::testing::Test::HasFatalFailure()) return;
            platform::Object& upper = *(d.M().*s.upper);
            // Without this, an upper window that never opened would pass the check that it is
            // closed.
            ASSERT_TRUE(upper.activeInHierarchy()) << "the upper window did not open";
            d.Key(key);
            EXPECT_FALSE(upper.activeInHierarchy()) << "the upper window is still open";
            // The check above would also pass if one press had closed both windows; this one tells
            // the two cases apart.
            EXPECT_TRUE(s.lowerInFront(d)) << "the window below did not stay in front";
        }
    }
}

}  // namespace
