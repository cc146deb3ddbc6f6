/*
 * Runs a headless game and gives tests short calls to set up casters, act on the windows and read
 * the outcome. A test usually adds members, opens the spell list with OpenList and then sends keys
 * or mouse events, each of which runs a frame so that the game handles it. Results are read from
 * the visible rows, the queued map events, the recorded sounds and the closed counter.
 */
#pragma once
// The whole game headless with a party of hand-made members on the player's party, the spell
// list, the party bar and the town list reached through the menu like the game does.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "model/SaveDataClass.h"
#include "model/unit_maker.h"
#include "overworld/MapEngine.h"
#include "platform/Audio.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/ValueBar.h"
#include "shell/HeadlessGame.h"
#include "shell/MenuClass.h"
#include "tables/SkillLUTClass.h"
#include "windows/ItemDrag.h"
#include "windows/PartyWindow.h"
#include "windows/SpellsWindow.h"
#include "windows/TownWindow.h"

class CastingTest : public ::testing::Test {
public:
    using S = SkillLUTClass;
    using E = MapEventEngineClass;

    void SetUp() override {
        // One frame runs before the menu and its windows are looked up.
        game.Frames(1);
        menu = GameEngine::Ptr_MenuControl;
        spells = menu->Window_Spells->get<SpellsWindow>();
        bar = menu->Window_Party->get<PartyWindow>();
        towns = menu->Window_TownListWindow->get<TownWindow>();
        Party().members.clear();
        // Drops the sounds of start-up, so that Plays counts only what the test causes.
        platform::Audio::shared().clearCalls();
    }
    void TearDown() override { platform::Input::shared().reset(); }

    MapEngine& Map() { return *GameEngine::Ptr_MapEngine; }
    PartyClass& Party() { return *Map().SaveData->PlayerParty; }
    // A member with full health and energy of 100.0 (1000 skill units) and the given spells.
    std::shared_ptr<UnitClass> Member(const std::string& name, std::vector<int> known = {}) {
        auto u = std::make_shared<UnitClass>(testunits::MakeUnit());
        u->name = name;
        testunits::Give(*u, S::HEALTH, 1000);
        testunits::Give(*u, S::ENERGY, 1000);
        for (int id : known) testunits::Give(*u, id, 100);
        Party().members.push_back(u);
        return u;
    }
    void OpenList(const std::shared_ptr<UnitClass>& u, bool combat = false, bool reset = true) {
        MenuClass::SetWindowEnabled(*menu->Window_MainMenu, false, false);
        // The callback counts in closed how often the list reports back to its opener.
        spells->Load(reset, combat, u, 0, [this] { ++closed; });
    }
    std::vector<std::string> Shown() const {
        std::vector<std::string> out;
        for (platform::Object* row : spells->SpellButtons) {
            // Inactive buttons are skipped, so the result has one name per visible row, in button
            // order.
            if (row->activeSelf()) out.push_back(row->get<ItemDrag>()->Ptr_Name->get<platform::Label>()->text);
        }
        return out;
    }
    std::vector<int> Kinds() const {
        std::vector<int> out;
        for (const auto& e : GameEngine::Ptr_MapEngine->EventEngine.Events) out.push_back(e.type);
        return out;
    }
    const E::EventClass* First(int kind, int nth = 0) const {
        for (const auto& e : GameEngine::Ptr_MapEngine->EventEngine.Events) {
            // The index counts down only on events of the wanted kind, because && skips the second
            // part otherwise. With kinds 3, 5, 3 and nth 1, a search for 3 returns the third
            // event. The pointer leads into the queue, so use it before the queue changes.
            if (e.type == kind && nth-- == 0) return &e;
        }
        return nullptr;
    }
    int Plays(const std::string& sound) const {
        const auto& calls = platform::Audio::shared().calls();
        return static_cast<int>(std::count(calls.begin(), calls.end(), "play Sound/" + sound));
    }
    platform::Vector2 RowAt(int r) const {
        return platform::RectTransform::of(*spells->SpellButtons[static_cast<std::size_t>(r)]).screenRect().center();
    }
    // Press and release each get a frame of their own, so the game sees them as two separate
    // changes.
    void Key(SDL_Keycode k) {
        game.backend.key(k, true);
        game.Frames(1);
        game.backend.key(k, false);
        game.Frames(1);
    }
    void Down(platform::Vector2 p) { game.backend.mouseDown(p); game.Frames(1); }
    void Move(platform::Vector2 p) { game.backend.mouseMove(p); game.Frames(1); }
    void Up(platform::Vector2 p) { game.backend.mouseUp(p); game.Frames(1); }
    void Tap(platform::Vector2 p) { Down(p); Up(p); }
    static int Energy(const UnitClass& u) { return u.Skill(S::ENERGY)->GetCurrent(); }
    static int Health(const UnitClass& u) { return u.Skill(S::HEALTH)->GetCurrent(); }

    // Declared before the game, so it is constructed first and also captures what is logged while
    // the game starts.
    platform::Log::Capture log;
    HeadlessGame game;
    MenuClass* menu = nullptr;
    SpellsWindow* spells = nullptr;
    PartyWindow* bar = nullptr;
    TownWindow* towns = nullptr;
    int closed = 0;
};
