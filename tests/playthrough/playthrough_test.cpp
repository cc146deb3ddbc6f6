// The game played from the first start as a player plays it: taps on buttons by name, keys held,
// drags, frames of a fixed time, the random source seeded. Each step is checked by the game's
// state, its log and the sound it asked for, and saved as a picture.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "battlefield/CombatGridClass.h"
#include "combat/CombatEngine.h"
#include "combat/CombatUnitClass.h"
#include "battlefield/ResultsWindow.h"
#include "model/ItemSlotClass.h"
#include "model/SkillClass.h"
#include "tables/SkillLUTClass.h"
#include "model/MapClass.h"
#include "model/PartyClass.h"
#include "model/QuestClass.h"
#include "model/SaveDataClass.h"
#include "model/UnitClass.h"
#include "overworld/MapEngine.h"
#include "platform/App.h"
#include "platform/Audio.h"
#include "platform/Camera.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "platform/Label.h"
#include "platform/Random.h"
#include "platform/TextureCache.h"
#include "shell/HeadlessGame.h"
#include "shell/MenuClass.h"
#include "shell/MusicClass.h"
#include "model/ShopDefs.h"
#include "windows/BackpackWindow.h"
#include "windows/ControlPadClass.h"
#include "windows/EquipWindow.h"
#include "windows/PartyWindow.h"
#include "windows/ItemsWindow.h"
#include "windows/ShopWindow.h"
#include "windows/Dialog_Window.h"
#include "windows/KeyboardWindow.h"
#include "windows/SaveWindowClass.h"
#include "windows/ScratchFolder.h"
#include "windows/WindowHelpers.h"
#include "windows/SettingsWindow.h"
#include "windows/SkillSlot.h"
#include "windows/UnitWindow.h"

namespace {

using Menu = MenuClass::MenuType;
using C = CombatEngine;
using platform::Vector2;

constexpr std::uint64_t SEED = 29;
constexpr float FRAME = 1.0f / 60.0f;

// Lines a first start writes that look like faults but are the game's own report of a first start.
const char* const EXPECTED_COMPLAINTS[] = {
    "LoadSettings() Error: file not found",
};

bool LooksLikeAFault(const std::string& line) {
    for (const char* expected : EXPECTED_COMPLAINTS) {
        if (line.find(expected) != std::string::npos) return false;
    }
    for (const char* word : {"Error", "error", "not found", "missing", "cannot", "failed", "Unknown"}) {
        if (line.find(word) != std::string::npos) return true;
    }
    return false;
}

class Playthrough : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Random::shared().seed(SEED);
        Boot();
    }
    void TearDown() override {
        ExpectNothingDecodedTwice();
        game.reset();
        for (const std::string& line : log.lines()) EXPECT_FALSE(LooksLikeAFault(line)) << line;
    }
    // A start of the game in the same working folder, as a player starting it again.
    void Boot() {
        ExpectNothingDecodedTwice();
        game.reset();
        game = std::make_unique<HeadlessGame>();
        game->backend.setFrameTime(FRAME);
        game->Frames(1);  // start-up
    }

    // One run of the game decodes an image once at most: battles and map changes reuse it.
    void ExpectNothingDecodedTwice() {
        if (game) {
            EXPECT_EQ(platform::TextureCache::decodedMoreThanOnce(), std::vector<std::string>{});
        }
    }

    HeadlessGame& g() { return *game; }
    MenuClass& menu() { return *GameEngine::Ptr_MenuControl; }
    MapEngine& engine() { return *GameEngine::Ptr_MapEngine; }
    SaveDataClass& save() { return *engine().SaveData; }
    PartyClass& player() { return *save().PlayerParty; }
    MapClass& map() { return *save().GetCurrentMapPtr(); }
    SettingsWindow& settings() { return *menu().Window_Settings->get<SettingsWindow>(); }
    SaveWindowClass& saves() { return *menu().Window_Saves->get<SaveWindowClass>(); }
    bool Played(const std::string& call) {
        const auto& calls = platform::Audio::shared().calls();
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
    void Press(const char* name, const platform::Object* under = nullptr) {
        ASSERT_TRUE(g().Press(name, under)) << "no shown " << name;
    }
    void Picture(const std::string& name) { EXPECT_TRUE(g().Save("playthrough_" + name + ".png")); }
    CombatEngine& combat() { return *GameEngine::Ptr_CombatEngine; }
    bool UntilPhase(int phase, int frames = 600) {
        return Until([&] { return combat().Status.Phase == phase; }, frames);
    }
    // How many items of a kind (their name's first word) the backpack holds.
    int Carried(const std::string& kind) {
        int n = 0;
        for (const auto& slot : player().Backpack.itemlist) n += slot && !slot->IsEmpty() && slot->item->name.rfind(kind, 0) == 0 ? slot->number : 0;
        return n;
    }
    std::shared_ptr<CombatUnitClass> Hero() {
        for (const auto& u : combat().Units) {
            if (u->alignment == PartyAlignment::ally) return u;
        }
        return nullptr;
    }
    int NearestFoe(Coords from) {
        int best = 1000;
        for (const auto& u : combat().Units) {
            if (u->alignment == PartyAlignment::enemy) best = std::min(best, CombatUnitClass::GetDistanceBetween2Units(from, u->hex));
        }
        return best;
    }
    // Frames until a unit the player steers has its move; false once the battle is over.
    bool UntilPlayerMove(int frames = 6000) {
        for (int i = 0; i < frames; ++i) {
            const auto acting = combat().GetCurrentMovingUnit();
            if (combat().Status.Phase == C::PHASE_MOVEUNIT && acting && combat().IsPlayerControlled(*acting)) return true;
            if (combat().Combat_Result != C::BATTLERESULT_UNDECIDED) return false;
            g().Frames(1);
        }
        return false;
    }
    // The screen point of a battle hex.
    Vector2 HexPoint(Coords hex) {
        const CombatGridClass& grid = *combat().Grid;
        return CombatGridClass::TouchCamera().worldToScreen(grid.GetPosForHex(hex) + grid.GetPos());
    }
    // The screen point of a world object, the party bar's parts among them.
    static Vector2 WorldPoint(const platform::Object& o, platform::Vector3 offset = {}) {
        const platform::Vector3 p = platform::Camera::main().worldToScreen(o.worldPosition() + offset);
        return Vector2(p.x, p.y);
    }
    void TapScreen(Vector2 p) {
        g().backend.mouseDown(p);
        g().Frames(1);
        g().backend.mouseUp(p);
        g().Frames(1);
    }
    // Frames until the condition holds, at most a few seconds of play.
    template <class F>
    bool Until(F done, int frames = 600) {
        for (int i = 0; i < frames && !done(); ++i) g().Frames(1);
        return done();
    }

    // Typed on the on-screen keyboard, one key tapped for each letter.
    void TypeOnScreen(const std::string& text) {
        const KeyboardWindow& keyboard = *menu().Window_Keyboard->get<KeyboardWindow>();
        for (char c : text) {
            const std::string letter(1, static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
            bool tapped = false;
            for (std::size_t i = 0; i < keyboard.Keys.size() && !tapped; ++i) {
                const auto* label = keyboard.Keys[i].KeyObj->findChild("Text")->get<platform::Label>();
                if (label != nullptr && (label->text == letter || label->text == std::string(1, c))) {
                    tapped = g().Press(keyboard.Keys[i].KeyObj->name(), menu().Window_Keyboard);
                }
            }
            ASSERT_TRUE(tapped) << "no key for '" << c << "'";
        }
    }

    Coords Cell() const {
        const DVec2 p = GameEngine::Ptr_MapEngine->SaveData->PlayerParty->mappos;
        return Coords(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)));
    }
    // Cells the party can cross, as far as it knows: a cell it has not seen yet counts as open, a
    // cell another party stands on does not, nor one that would open a door, a shop or an exit on
    // the way.
    bool Open(int x, int y) {
        if (!map().MapPosIsValid(x, y)) return false;
        for (const auto& info : map().infolayer) {
            if (!info || info->type == MapClass::InfoType::none || info->tile_width == 0) continue;
            if (x >= info->tile_locx && x < info->tile_locx + info->tile_width && y >= info->tile_locy &&
                y < info->tile_locy + info->tile_height)
                return false;
        }
        return !map().CanSeeTile(x, y) || !map().IsTileBlocked(player(), x, y, true);
    }
    // The next cell on a shortest walk to any goal cell (which may hold a party), or none.
    std::optional<Coords> NextCell(const std::vector<Coords>& goals) {
        const Coords from = Cell();
        auto isGoal = [&](Coords c) { return std::any_of(goals.begin(), goals.end(), [&](Coords g) { return g.x == c.x && g.y == c.y; }); };
        std::map<std::pair<int, int>, std::pair<int, int>> came;
        std::deque<Coords> queue{from};
        came[{from.x, from.y}] = {from.x, from.y};
        while (!queue.empty()) {
            const Coords c = queue.front();
            queue.pop_front();
            if (isGoal(c) && !(c.x == from.x && c.y == from.y)) {
                std::pair<int, int> at{c.x, c.y};
                while (came[at] != std::make_pair(from.x, from.y)) at = came[at];
                return Coords(at.first, at.second);
            }
            for (const Coords d : {Coords(1, 0), Coords(-1, 0), Coords(0, 1), Coords(0, -1)}) {
                const Coords n(c.x + d.x, c.y + d.y);
                if (came.count({n.x, n.y}) || !(isGoal(n) || Open(n.x, n.y))) continue;
                came[{n.x, n.y}] = {c.x, c.y};
                queue.push_back(n);
            }
        }
        return std::nullopt;
    }
    // The arrow keys held for one frame towards a neighbouring cell. The party's circle is a cell
    // wide and passes a gap only near the middle, so it first lines up across the way it goes.
    void StepTowards(Coords next) {
        const DVec2 p = player().mappos;
        const Coords c = Cell();
        const double cx = c.x + 0.5, cy = c.y + 0.5;
        bool right = false, left = false, up = false, down = false;
        if (next.x != c.x) {
            if (std::fabs(p.y - cy) > 0.06) (p.y < cy ? up : down) = true;
            else (next.x > c.x ? right : left) = true;
        } else if (std::fabs(p.x - cx) > 0.06) {
            (p.x < cx ? right : left) = true;
        } else {
            (next.y > c.y ? up : down) = true;
        }
        auto hold = [&](const char* key, bool on) { g().backend.key(platform::Input::keyFromName(key), on); };
        hold("right", right);
        hold("left", left);
        hold("up", up);
        hold("down", down);
        g().Frames(1);
    }
    void ReleaseKeys() {
        for (const char* key : {"right", "left", "up", "down"}) g().backend.key(platform::Input::keyFromName(key), false);
        g().Frames(1);
    }
    // Walks with the arrow keys, planned again each frame (parties walk too), to any of the cells
    // `goals` names until `arrived` holds.
    template <class G, class F>
    bool WalkUntil(G goals, F arrived, int frames = 6000) {
        for (int f = 0; f < frames && !arrived(); ++f) {
            const std::optional<Coords> next = NextCell(goals());
            if (!next) {
                ReleaseKeys();  // boxed in for now: wait for the way to clear
                continue;
            }
            StepTowards(*next);
        }
        ReleaseKeys();
        return arrived();
    }
    // Walks into the cell the target stands on, until a box opens.
    template <class F>
    bool WalkInto(F target, int frames = 3000) {
        auto boxOpen = [&] { return menu().currentMenu == Menu::WINDOW_DIALOG; };
        if (!WalkUntil([&] { return std::vector<Coords>{target()}; }, boxOpen, frames)) return false;
        g().Frames(20);  // past the box's opening and its line delay
        return true;
    }
    void CloseBox() {
        g().Hold(platform::Input::keyFromName("return"), 1);
        ASSERT_TRUE(Until([&] { return menu().currentMenu == Menu::WINDOW_MAP; }));
        ASSERT_TRUE(Until([&] { return engine().dialog_cooldown_Timer <= 0.0f; }));
    }
    static Coords CellOf(const PartyClass& p) {
        const DVec2 at = p.GetMapPos();
        return Coords(static_cast<int>(std::floor(at.x)), static_cast<int>(std::floor(at.y)));
    }
    std::shared_ptr<MapClass::InfoLayerClass> ShopOfType(int type) {
        for (const auto& info : map().infolayer) {
            if (info && info->type == MapClass::InfoType::shop && info->index >= 0 &&
                save().Shops.ShopList[static_cast<std::size_t>(info->index)].type == type)
                return info;
        }
        return nullptr;
    }
    // An item picked in a list by a tap on its row, the list scrolled down by its arrow until the
    // row shows.
    bool PickInList(ItemsWindow& list, const std::string& name) {
        for (int scroll = 0; scroll < 40; ++scroll) {
            for (std::size_t b = 0; b < list.ItemButtons.size(); ++b) {
                const int at = list.index + static_cast<int>(b);
                if (at >= list.CountItems() || !list.ItemButtons[b]->activeInHierarchy()) continue;
                const auto& stack = list.ItemList[static_cast<std::size_t>(at)];
                if (stack && !stack->IsEmpty() && stack->item->name == name) {
                    if (!g().Press("Ptr_Button", list.ItemButtons[b])) return false;
                    return list.GetSelectedItem() == stack;
                }
            }
            if (!g().Press("Btn_Down", &list.object())) return false;
        }
        return false;
    }
    std::shared_ptr<MapClass::InfoLayerClass> ExitTo(int mapNumber) {
        for (const auto& info : map().infolayer) {
            if (info && info->type == MapClass::InfoType::newmap && info->index == mapNumber) return info;
        }
        return nullptr;
    }
    // The cells an info entry covers.
    static std::vector<Coords> CellsOf(const MapClass::InfoLayerClass& info) {
        std::vector<Coords> cells;
        for (int x = info.tile_locx; x < info.tile_locx + std::max<int>(info.tile_width, 1); ++x) {
            for (int y = info.tile_locy; y < info.tile_locy + std::max<int>(info.tile_height, 1); ++y) cells.emplace_back(x, y);
        }
        return cells;
    }
    const Dialog_Window& box() { return *menu().Window_Dialog->get<Dialog_Window>(); }
    static std::string Text(const platform::Object* o) { return o->get<platform::Label>()->text; }
    std::shared_ptr<MapClass::InfoLayerClass> InfoOf(MapClass::InfoType t) {
        for (const auto& info : map().infolayer) {
            if (info && info->type == t) return info;
        }
        return nullptr;
    }
    // The screen point of a world offset from the pad's centre.
    Vector2 PadPoint(Vector2 offset) {
        const platform::Vector3 c = engine().ControlPad_script->object().worldPosition();
        const platform::Vector3 p = platform::Camera::main().worldToScreen(platform::Vector3(c.x + offset.x, c.y + offset.y, 0.0f));
        return Vector2(p.x, p.y);
    }

    platform::Log::Capture log;
    ScratchFolder folder;
    std::unique_ptr<HeadlessGame> game;
};

TEST_F(Playthrough, FromTheFirstStartThroughAWonBattle) {
    // 1. Start-up: the main menu with its music; a first start has no settings file and says so.
    ASSERT_EQ(menu().currentMenu, Menu::WINDOW_MAIN_MENU);
    g().Frames(30);
    EXPECT_EQ(GameEngine::Ptr_GameEngine->Music->GetMusicPlaying(), 8);
    EXPECT_TRUE(log.contains("LoadSettings() Error: file not found"));
    Picture("01_main_menu");

    // The settings changed from the main menu are kept for the next start.
    Press("Btn_Settings");
    ASSERT_EQ(menu().currentMenu, Menu::WINDOW_SETTINGS);
    const float volume = settings().Settings.musicvolume;
    for (int i = 0; i < 5; ++i) Press("Btn_Up", menu().Window_Settings);
    Press("Ptr_FPSCap", menu().Window_Settings);
    const bool capped = settings().Settings.FPSCap;
    Picture("02_settings");
    Press("Ptr_ExitBtn", menu().Window_Settings);
    ASSERT_TRUE(Until([&] { return menu().currentMenu == Menu::WINDOW_MAIN_MENU; }));
    ASSERT_TRUE(platform::Files::exists("Settings.cfg"));

    Boot();
    ASSERT_EQ(menu().currentMenu, Menu::WINDOW_MAIN_MENU);
    EXPECT_NEAR(settings().Settings.musicvolume, volume + 0.05f, 1e-4f);
    EXPECT_NEAR(GameEngine::Ptr_GameEngine->Music->volume, volume + 0.05f, 1e-4f);
    EXPECT_EQ(settings().Settings.FPSCap, capped);
    EXPECT_EQ(platform::App::targetFrameRate(), capped ? 60 : -1);
    g().Frames(5);
    EXPECT_EQ(GameEngine::Ptr_GameEngine->Music->GetMusicPlaying(), 8);

    // 2. New game: a class picked with the arrows, the hero named on the on-screen keyboard.
    Press("Btn_NewGame");
    ASSERT_EQ(menu().currentMenu, Menu::WINDOW_CLASS_SELECT);
    Picture("03_class_select");
    Press("Ptr_RightBtn");
    Press("Ptr_LeftBtn");
    const std::string heroClass = g().Shown("Ptr_Name")->get<platform::Label>()->text;
    Press("Ptr_SelectBtn");
    ASSERT_TRUE(menu().Window_Keyboard->activeInHierarchy());
    Press("Btn_Delete", menu().Window_Keyboard);
    for (std::size_t i = 0; i < heroClass.size(); ++i) Press("Btn_Delete", menu().Window_Keyboard);
    TypeOnScreen("wes");
    Picture("04_keyboard");
    Press("OK_Btn", menu().Window_Keyboard);

    // The town map, at its start cell, once the opening screen has gone.
    ASSERT_EQ(menu().currentMenu, Menu::WINDOW_MAP);
    ASSERT_TRUE(Until([&] { return save().currentmap == MapEngine::FIRST_MAP && engine().EventEngine.CountEvents() == 0; }));
    ASSERT_FALSE(player().members.empty());
    EXPECT_EQ(player().members[0]->name, "Wes");
    // The start cell (12, 17) counts rows from the top, as the map files do.
    const DVec2 startCell = map().FlipYAxis(DVec2(12.0, 17.0));
    EXPECT_EQ(Cell().x, static_cast<int>(startCell.x));
    EXPECT_EQ(Cell().y, static_cast<int>(startCell.y));
    EXPECT_TRUE(engine().ControlPad_script->isactive);
    g().Frames(10);
    Picture("05_town_start");

    // 3. Walking: with a key held, then with the pad pressed and dragged.
    const DVec2 start = player().mappos;
    g().Hold(platform::Input::keyFromName("down"), 30);
    const DVec2 afterKeys = player().mappos;
    EXPECT_LT(afterKeys.y, start.y - 0.5) << "the down arrow did not walk the party down";
    EXPECT_NEAR(afterKeys.x, start.x, 0.01);
    g().Drag(PadPoint(Vector2(0.0f, 0.0f)), PadPoint(Vector2(0.0f, 1.0f)), 30);
    EXPECT_GT(player().mappos.y, afterKeys.y + 0.5) << "the pad pushed up did not walk the party up";
    g().Frames(5);
    Picture("06_town_walked");

    // The sign, read by walking into it.
    const auto sign = InfoOf(MapClass::InfoType::sign);
    ASSERT_NE(sign, nullptr);
    ASSERT_TRUE(WalkInto([&] { return Coords(sign->tile_locx, sign->tile_locy); })) << "walking into the sign opened no box";
    EXPECT_EQ(box().diagtype, Dialog_Window::Type::sign);
    EXPECT_FALSE(Text(box().Ptr_TextObj).empty());
    Picture("07_sign");
    CloseBox();

    // A chest: its content goes to the backpack, and the chest stays empty.
    const auto chest = InfoOf(MapClass::InfoType::chest);
    ASSERT_NE(chest, nullptr);
    ASSERT_FALSE(chest->Treasure->IsEmpty());
    const std::string found = chest->Treasure->item->name;
    auto carried = [&] {
        int n = 0;
        for (const auto& slot : player().Backpack.itemlist) n += slot && !slot->IsEmpty() && slot->item->name == found ? slot->number : 0;
        return n;
    };
    const int before = carried();
    ASSERT_TRUE(WalkInto([&] { return Coords(chest->tile_locx, chest->tile_locy); })) << "walking into the chest opened no box";
    EXPECT_EQ(box().diagtype, Dialog_Window::Type::treasure);
    EXPECT_EQ(Text(box().Ptr_Item), found);
    EXPECT_TRUE(chest->Treasure->IsEmpty());
    EXPECT_GT(carried(), before);
    Picture("08_chest");
    CloseBox();

    // The cook's job, taken by answering his questions.
    std::shared_ptr<PartyClass> cook;
    for (const auto& p : map().GetUnitGroups()) {
        if (p && p->Dialog == 100) cook = p;
    }
    ASSERT_NE(cook, nullptr);
    ASSERT_TRUE(WalkInto([&] {
        const DVec2 at = cook->GetMapPos();
        return Coords(static_cast<int>(std::floor(at.x)), static_cast<int>(std::floor(at.y)));
    })) << "walking into the cook opened no box";
    EXPECT_EQ(box().Ptr_Party, cook);
    EXPECT_NE(Text(box().Ptr_ChoiceDialog).find("Wes"), std::string::npos);
    Picture("09_cook");
    Press("Ptr_Option1", menu().Window_Dialog);  // looking for work
    g().Frames(20);
    Press("Ptr_Option1", menu().Window_Dialog);  // the job taken
    g().Frames(20);
    ASSERT_NE(cook->Ptr_Quest, nullptr);
    EXPECT_EQ(cook->Ptr_Quest->type, QuestClass::Type::giveitems);
    Picture("10_cook_job");
    CloseBox();

    // 4. To the lake, through the town's exit, past the townsfolk.
    std::shared_ptr<MapClass::InfoLayerClass> exit;
    for (const auto& info : map().infolayer) {
        if (info && info->type == MapClass::InfoType::newmap && info->index == MapEngine::LAKE_MAP) exit = info;
    }
    ASSERT_NE(exit, nullptr);
    const std::vector<Coords> exitCells = CellsOf(*exit);
    const bool atLake = WalkUntil([&] { return exitCells; }, [&] { return save().currentmap == MapEngine::LAKE_MAP; });
    ASSERT_TRUE(atLake) << "stuck at " << Cell().x << "," << Cell().y;
    ASSERT_TRUE(Until([&] { return engine().EventEngine.CountEvents() == 0; }));
    g().Frames(10);
    Picture("11_lake");

    // The turkeys, met by walking into them.
    std::shared_ptr<PartyClass> turkeys;
    for (const auto& p : map().GetUnitGroups()) {
        if (p && p->alignment == PartyClass::PartyAlignment::enemy && !p->members.empty() && p->members[0]->unitclass == 8) turkeys = p;
    }
    ASSERT_NE(turkeys, nullptr);
    auto inBattle = [&] { return menu().currentMenu == Menu::WINDOW_COMBAT; };
    ASSERT_TRUE(WalkUntil([&] { const DVec2 at = turkeys->GetMapPos(); return std::vector<Coords>{Coords(static_cast<int>(std::floor(at.x)), static_cast<int>(std::floor(at.y)))}; }, inBattle));
    g().Frames(40);
    Picture("12_battle_entrance");

    // The arrangement: the hero dragged to another hex of the player's start area.
    ASSERT_TRUE(UntilPhase(C::PHASE_PLAYERSETUNITS, 3000));
    g().Frames(20);
    ASSERT_TRUE(combat().Ptr_Message->activeInHierarchy());
    Picture("13_battle_arrange");
    const std::shared_ptr<CombatUnitClass> hero = Hero();
    ASSERT_NE(hero, nullptr);
    Coords spot = hero->hex;
    for (const Coords& c : *combat().Ptr_PlayerArea) {
        if (!c.SameCell(hero->hex) && combat().Grid->CanPutUnitOnHex(c.x, c.y)) spot = c;
    }
    ASSERT_FALSE(spot.SameCell(hero->hex));
    g().Drag(HexPoint(hero->hex), HexPoint(spot), 5);
    EXPECT_TRUE(hero->hex.SameCell(spot)) << "the hero was not moved by the drag";

    // DONE, and the tutorial's question answered yes: its pages turned by taps.
    Press("Btn_Done");
    ASSERT_TRUE(menu().Window_YesNo->activeInHierarchy());
    Picture("14_tutorial_question");
    Press("Yes_Btn", menu().Window_YesNo);
    auto tutorialOn = [&] { return combat().Ptr_Tutorial->activeInHierarchy(); };
    ASSERT_TRUE(tutorialOn());
    ASSERT_NE(g().Shown("P1", combat().Ptr_Tutorial), nullptr);
    g().Frames(5);
    Picture("15_tutorial_page");
    for (int page = 0; page < 9 && tutorialOn(); ++page) {
        g().Frames(40);
        TapScreen(Vector2(270.0f, 480.0f));
    }
    EXPECT_FALSE(tutorialOn());
    EXPECT_FALSE(save().showbattletutorial);

    // Three turns by hand, each a move towards the turkeys or an attack once one is in reach, then
    // a medkit from the backpack for the blows taken.
    bool moved = false, attacked = false, healed = false;
    const int medkits = Carried("Medkit");
    const std::string plan = "hhhi";
    for (int turn = 0; turn < static_cast<int>(plan.size()) && UntilPlayerMove(); ++turn) {
        g().Frames(10);
        if (turn == 0) Picture("16_battle_move");
        if (plan[turn] == 'i') {
            Press("Btn_Item");
            ASSERT_EQ(combat().Status.Phase, C::PHASE_OPENBACKPACK);
            g().Frames(10);
            Picture("17_battle_backpack");
            Press("Use_Btn", menu().Window_Backpack);
            // Aimed: the hero's hex picked, then tapped again to confirm the area.
            ASSERT_EQ(combat().Status.Phase, C::PHASE_SELECTCASTRANGE);
            g().Frames(10);
            Picture("18_battle_item_range");
            TapScreen(HexPoint(hero->hex));
            ASSERT_TRUE(UntilPhase(C::PHASE_CONFIRMCASTAREA));
            TapScreen(HexPoint(hero->hex));
            ASSERT_EQ(Carried("Medkit"), medkits - 1) << "no medkit used";
            healed = true;
        } else if (!combat().ValidTargets.empty()) {
            TapScreen(HexPoint(combat().ValidTargets.front()));
            attacked = true;
        } else {
            ASSERT_FALSE(combat().ValidMoves.empty());
            const Coords to = *std::min_element(combat().ValidMoves.begin(), combat().ValidMoves.end(), [&](Coords a, Coords b) { return NearestFoe(a) < NearestFoe(b); });
            TapScreen(HexPoint(to));
            ASSERT_TRUE(UntilPhase(C::PHASE_CONFIRMMOVE)) << "the tapped hex moved nobody";
            moved = true;
            if (!combat().ValidTargets.empty()) {
                TapScreen(HexPoint(combat().ValidTargets.front()));
                attacked = true;
            } else {
                TapScreen(HexPoint(hero->hex));  // the move confirmed where it ended
            }
        }
    }
    EXPECT_TRUE(moved && attacked && healed) << moved << attacked << healed;

    // The rest with AUTO, a turn at a time, until the turkeys are beaten.
    const int heroLevel = hero->Ptr_ShapeShift->level;
    const int goldBefore = save().Gold.Count();
    int autoTurns = 0;
    while (UntilPlayerMove() && autoTurns < 100) {
        Press("Btn_Auto");
        ++autoTurns;
    }
    EXPECT_EQ(combat().Combat_Result, C::BATTLERESULT_WIN);

    // 5. The level-up: the window offers the hero's skills and one is picked with its plus.
    ASSERT_TRUE(UntilPhase(C::PHASE_LEVELUPUNIT, 3000)) << "the fight earned no level";
    ASSERT_TRUE(Until([&] { return menu().Window_Unit->activeInHierarchy(); }));
    g().Frames(20);
    Picture("19_level_up");
    UnitWindow& unitWindow = *menu().Window_Unit->get<UnitWindow>();
    ASSERT_NE(unitWindow.Slot(0), nullptr);
    const std::shared_ptr<SkillClass> picked = unitWindow.Slot(0)->Ptr_Skill;
    ASSERT_NE(picked, nullptr);
    const int pickedType = picked->type;
    const int skillBefore = hero->Ptr_ShapeShift->HasSkill(pickedType, false) ? hero->Ptr_ShapeShift->Skill(pickedType)->GetCurrent() : 0;
    Press("Ptr_Plus_Btn", unitWindow.Slot(0)->Ptr_Plus_Btn);
    EXPECT_GT(hero->Ptr_ShapeShift->level, heroLevel);
    EXPECT_GT(hero->Ptr_ShapeShift->Skill(pickedType)->GetCurrent(), skillBefore) << "the pick raised nothing";

    // The results: the gold paid, the experience, and the meat handed over a press at a time.
    ASSERT_TRUE(UntilPhase(C::PHASE_VIEWCOMBATRESULTS, 3000));
    g().Frames(30);
    const ResultsWindow& results = *combat().Ptr_Results->get<ResultsWindow>();
    EXPECT_EQ(Text(results.Ptr_WhatHappened), "VICTORY!");
    EXPECT_NE(Text(results.Ptr_Experience_Number).find("EXPERIENCE: "), std::string::npos);
    EXPECT_EQ(save().Gold.Count(), goldBefore + std::stoi(Text(results.Ptr_GoldWon_Number)));
    Picture("20_battle_results");
    const int meatBefore = Carried("Meat");
    for (int i = 0; i < 10 && menu().currentMenu == Menu::WINDOW_COMBAT; ++i) {
        Press("Ptr_VictoryOKBtn");
        g().Frames(5);
        if (i == 0) Picture("21_battle_gains");
    }
    ASSERT_TRUE(Until([&] { return menu().currentMenu == Menu::WINDOW_MAP && engine().EventEngine.CountEvents() == 0; }));
    EXPECT_GT(Carried("Meat"), meatBefore) << "the turkeys' meat never reached the backpack";
    g().Frames(10);
    Picture("22_lake_after_battle");

    // 6. Back in town: the cook takes the meat and pays for it.
    const auto home = ExitTo(MapEngine::FIRST_MAP);
    ASSERT_NE(home, nullptr);
    const std::vector<Coords> homeCells = CellsOf(*home);
    ASSERT_TRUE(WalkUntil([&] { return homeCells; }, [&] { return save().currentmap == MapEngine::FIRST_MAP; }))
        << "stuck at " << Cell().x << "," << Cell().y;
    ASSERT_TRUE(Until([&] { return engine().EventEngine.CountEvents() == 0; }));
    for (const auto& p : map().GetUnitGroups()) {
        if (p && p->Dialog == 100) cook = p;
    }
    ASSERT_NE(cook, nullptr);
    ASSERT_NE(cook->Ptr_Quest, nullptr) << "the town forgot the cook's job";
    const int goldBeforeQuest = save().Gold.Count();
    const int xpBeforeQuest = player().members[0]->experience;
    const int meatBeforeQuest = Carried("Meat");
    ASSERT_TRUE(WalkInto([&] { return CellOf(*cook); })) << "walking into the cook opened no box";
    EXPECT_EQ(Text(box().Ptr_TextObj), "You brought the meat, here's a reward!");
    Picture("23_cook_paid");
    for (int i = 0; i < 4 && menu().currentMenu == Menu::WINDOW_DIALOG; ++i) {
        g().Hold(platform::Input::keyFromName("return"), 1);
        g().Frames(30);
        if (i == 0) Picture("24_cook_reward");
    }
    ASSERT_TRUE(Until([&] { return menu().currentMenu == Menu::WINDOW_MAP && engine().dialog_cooldown_Timer <= 0.0f; }));
    EXPECT_LT(Carried("Meat"), meatBeforeQuest) << "the cook left the meat in the backpack";
    EXPECT_GT(save().Gold.Count(), goldBeforeQuest) << "no quest gold";
    EXPECT_GE(player().members[0]->experience, xpBeforeQuest + 50) << "no quest experience";
    EXPECT_EQ(cook->Ptr_Quest, nullptr);


    // The pawnbroker takes the chest's bow, through the amount dialog.
    const auto pawnbroker = ShopOfType(ShopDefs::TYPE_PAWNBROKER);
    ASSERT_NE(pawnbroker, nullptr);
    const std::vector<Coords> pawnCells = CellsOf(*pawnbroker);
    ASSERT_TRUE(WalkUntil([&] { return pawnCells; }, [&] { return menu().Window_Shop->activeInHierarchy(); }));
    g().Frames(20);
    const int goldBeforeSale = save().Gold.Count();
    Press("Ptr_Sell_Btn", menu().Window_Shop);
    BackpackWindow& bag = *menu().Window_Backpack->get<BackpackWindow>();
    g().Frames(5);
    Picture("25_sell");
    ASSERT_TRUE(PickInList(*bag.Items(), found)) << "no " << found << " to sell";
    Press("Sell_Btn", menu().Window_Backpack);
    ASSERT_TRUE(menu().Window_ItemConfirm->activeInHierarchy()) << "selling opened no amount dialog";
    g().Frames(5);
    Picture("25_amount_sell");
    Press("Yes_Btn", menu().Window_ItemConfirm);
    EXPECT_EQ(carried(), 0) << "the bow is still carried";
    EXPECT_GT(save().Gold.Count(), goldBeforeSale);
    // The medkits left and the canteen as well, each stack whole with the dialog's MAX.
    for (const char* more : {"Medkit L1", "Canteen L1"}) {
        ASSERT_TRUE(PickInList(*bag.Items(), more)) << "no " << more;
        Press("Sell_Btn", menu().Window_Backpack);
        ASSERT_TRUE(menu().Window_ItemConfirm->activeInHierarchy());
        Press("Max_Btn", menu().Window_ItemConfirm);
        Press("Yes_Btn", menu().Window_ItemConfirm);
    }
    EXPECT_EQ(Carried("Medkit") + Carried("Canteen"), 0);
    Press("Exit_Btn", menu().Window_Backpack);
    g().Frames(5);
    Press("Ptr_Close_Btn", menu().Window_Shop);
    ASSERT_TRUE(Until([&] { return menu().currentMenu == Menu::WINDOW_MAP && engine().EventEngine.CountEvents() == 0; }));

    // The blacksmith sells a tomahawk, through the amount dialog.
    const auto smith = ShopOfType(ShopDefs::TYPE_BLACKSMITH);
    ASSERT_NE(smith, nullptr);
    const std::vector<Coords> smithCells = CellsOf(*smith);
    ASSERT_TRUE(WalkUntil([&] { return smithCells; }, [&] { return menu().Window_Shop->activeInHierarchy(); }));
    g().Frames(20);
    Picture("26_shop");
    ShopWindow& shop = *menu().Window_Shop->get<ShopWindow>();
    const std::string bought = "Tomahawk L1";
    const int goldBeforeBuy = save().Gold.Count();
    ASSERT_TRUE(PickInList(*shop.Items(), bought));
    Press("Ptr_Buy_Btn", menu().Window_Shop);
    ASSERT_TRUE(menu().Window_ItemConfirm->activeInHierarchy()) << "buying opened no amount dialog, gold " << save().Gold.Count() << " selected " << shop.Items()->GetSelectedItem()->item->name;
    Press("More_Btn", menu().Window_ItemConfirm);
    Press("Less_Btn", menu().Window_ItemConfirm);
    g().Frames(5);
    Picture("27_amount_buy");
    Press("Yes_Btn", menu().Window_ItemConfirm);
    EXPECT_EQ(Carried(bought), 1);
    EXPECT_LT(save().Gold.Count(), goldBeforeBuy);
    g().Frames(5);
    Picture("28_shop_bought");
    Press("Ptr_Close_Btn", menu().Window_Shop);
    ASSERT_TRUE(Until([&] { return menu().currentMenu == Menu::WINDOW_MAP && engine().EventEngine.CountEvents() == 0; }));

    // The tomahawk worn in the free hand: the party bar swiped open, the hero's box tapped, his
    // equipment's left hand set from the backpack.
    PartyWindow& bar = *menu().Window_Party->get<PartyWindow>();
    const platform::Object& grip = *menu().Window_Party->findChild("Grip");
    g().Drag(WorldPoint(grip), WorldPoint(grip, platform::Vector3(0.0f, 4.0f, 0.0f)), 5);
    ASSERT_TRUE(Until([&] { return bar.is_Open && bar.animate == -1; })) << "the swipe left the party bar closed";
    g().Frames(5);
    Picture("29_party_bar");
    TapScreen(WorldPoint(*bar.UnitBoxes[0]));
    ASSERT_TRUE(menu().Window_Unit->activeInHierarchy()) << "the hero's box opened no unit window";
    g().Frames(5);
    Picture("30_unit_window");
    Press("Ptr_Equip_Btn", menu().Window_Unit);
    ASSERT_TRUE(menu().Window_Equip->activeInHierarchy());
    const platform::Object* leftHand = menu().Window_Equip->get<EquipWindow>()->Ptr_LHand;
    Press("Change", leftHand);
    g().Frames(5);
    Picture("31_equip_choice");
    ASSERT_TRUE(PickInList(*bag.Items(), bought));
    if (g().Shown("Equip_Btn", menu().Window_Backpack)) Press("Equip_Btn", menu().Window_Backpack);
    UnitClass& wes = *player().members[0];
    ASSERT_FALSE(wes.LHand->IsEmpty()) << "nothing worn in the left hand";
    EXPECT_EQ(wes.LHand->item->name, bought);
    EXPECT_EQ(Carried("Tomahawk"), 0);
    g().Frames(5);
    Picture("32_equipped");
    Press("Done_Btn", menu().Window_Equip);
    Press("Ptr_Done_Btn", menu().Window_Unit);
    ASSERT_TRUE(Until([&] { return menu().currentMenu == Menu::WINDOW_MAP; }));

    // The church heals what the hero lacks; the post office is entered and left.
    const auto church = ShopOfType(ShopDefs::TYPE_CHURCH);
    ASSERT_NE(church, nullptr);
    const std::vector<Coords> churchCells = CellsOf(*church);
    ASSERT_TRUE(WalkUntil([&] { return churchCells; }, [&] { return menu().Window_Church->activeInHierarchy(); }));
    g().Frames(20);
    Picture("33_church");
    if (g().Shown("Ptr_Heal_Btn", menu().Window_Church)) {
        Press("Ptr_Heal_Btn", menu().Window_Church);
        g().Frames(60);
    }
    EXPECT_EQ(wes.GetCostToHealHealth(), 0) << "the hero left the church hurt";
    Press("Exit_Btn", menu().Window_Church);
    ASSERT_TRUE(Until([&] { return menu().currentMenu == Menu::WINDOW_MAP && engine().EventEngine.CountEvents() == 0; }));
    const auto post = ShopOfType(ShopDefs::TYPE_POSTOFFICE);
    ASSERT_NE(post, nullptr);
    const std::vector<Coords> postCells = CellsOf(*post);
    ASSERT_TRUE(WalkUntil([&] { return postCells; }, [&] { return menu().Window_Mail->activeInHierarchy(); }));
    g().Frames(20);
    Picture("34_post_office");
    Press("Exit_Btn", menu().Window_Mail);
    ASSERT_TRUE(Until([&] { return menu().currentMenu == Menu::WINDOW_MAP && engine().EventEngine.CountEvents() == 0; }));

    // 7. Saved to a slot named on the keyboard, from the settings behind the party bar.
    const Coords savedCell = Cell();
    const int savedGold = save().Gold.Count();
    std::vector<std::string> savedBag;
    for (const auto& slot : player().Backpack.itemlist) {
        if (slot && !slot->IsEmpty()) savedBag.push_back(slot->item->name + ":" + std::to_string(slot->number));
    }
    const std::size_t savedMembers = player().members.size();
    const std::size_t chestIndex = static_cast<std::size_t>(std::find(map().infolayer.begin(), map().infolayer.end(), chest) - map().infolayer.begin());
    g().Drag(WorldPoint(grip), WorldPoint(grip, platform::Vector3(0.0f, 4.0f, 0.0f)), 5);
    ASSERT_TRUE(Until([&] { return bar.is_Open && bar.animate == -1; }));
    const platform::Object* settingsButton = g().Shown("Btn_Settings", menu().Window_Party);
    ASSERT_NE(settingsButton, nullptr);
    TapScreen(WorldPoint(*settingsButton));
    ASSERT_TRUE(menu().Window_Settings->activeInHierarchy());
    Press("Ptr_SaveBtn", menu().Window_Settings);
    ASSERT_TRUE(menu().Window_Saves->activeInHierarchy());
    g().Frames(5);
    Picture("35_save_slots");
    Press("Btn_Slot1", menu().Window_Saves);
    ASSERT_TRUE(menu().Window_Keyboard->activeInHierarchy());
    for (int i = 0; i < 20; ++i) Press("Btn_Delete", menu().Window_Keyboard);
    TypeOnScreen("lake");
    Picture("36_slot_name");
    Press("OK_Btn", menu().Window_Keyboard);
    // Saved, the slots stay in front, ready again, with the slot's new name.
    ASSERT_TRUE(Until([&] { return !menu().Window_Keyboard->activeInHierarchy() && windows::ButtonReady(saves().Exit_Btn); }));
    bool saved = false;
    for (const auto& f : std::filesystem::directory_iterator("Saves")) saved = saved || f.is_regular_file();
    EXPECT_TRUE(saved) << "no save file written";
    Picture("37_saved");
    Press("Exit_Btn", menu().Window_Saves);
    ASSERT_TRUE(Until([&] { return menu().Window_Settings->activeInHierarchy(); }));

    // Quit to the main menu through its question, then the slot loaded from there.
    Press("Ptr_QuitBtn", menu().Window_Settings);
    ASSERT_TRUE(menu().Window_YesNo->activeInHierarchy());
    Picture("38_quit_question");
    Press("Yes_Btn", menu().Window_YesNo);
    ASSERT_TRUE(Until([&] { return menu().currentMenu == Menu::WINDOW_MAIN_MENU; }));
    Press("Btn_LoadGame");
    ASSERT_TRUE(menu().Window_Saves->activeInHierarchy());
    g().Frames(5);
    Picture("39_load_slots");
    Press("Btn_Slot1", menu().Window_Saves);
    ASSERT_TRUE(Until([&] { return menu().currentMenu == Menu::WINDOW_MAP && engine().EventEngine.CountEvents() == 0; }));
    g().Frames(10);
    Picture("40_loaded");

    // 8. The party as it was saved: its cell, gold, backpack, members, the cook's job done and the
    // town's chest still open.
    EXPECT_EQ(save().currentmap, MapEngine::FIRST_MAP);
    EXPECT_EQ(Cell().x, savedCell.x);
    EXPECT_EQ(Cell().y, savedCell.y);
    EXPECT_EQ(save().Gold.Count(), savedGold);
    std::vector<std::string> loadedBag;
    for (const auto& slot : player().Backpack.itemlist) {
        if (slot && !slot->IsEmpty()) loadedBag.push_back(slot->item->name + ":" + std::to_string(slot->number));
    }
    EXPECT_EQ(loadedBag, savedBag);
    EXPECT_EQ(player().members.size(), savedMembers);
    EXPECT_EQ(player().members[0]->name, "Wes");
    EXPECT_EQ(player().members[0]->LHand->item->name, bought);
    for (const auto& p : map().GetUnitGroups()) {
        if (p && p->Dialog == 100) {
            EXPECT_EQ(p->Ptr_Quest, nullptr) << "the cook's job came back";
        }
    }
    ASSERT_LT(chestIndex, map().infolayer.size());
    EXPECT_EQ(map().infolayer[chestIndex]->type, MapClass::InfoType::none);
    EXPECT_TRUE(map().infolayer[chestIndex]->Treasure->IsEmpty());

    // Through the tavern's door to another map.
    const auto door = ExitTo(2);
    ASSERT_NE(door, nullptr);
    const std::vector<Coords> doorCells = CellsOf(*door);
    ASSERT_TRUE(WalkUntil([&] { return doorCells; }, [&] { return save().currentmap == 2; }))
        << "stuck at " << Cell().x << "," << Cell().y;
    ASSERT_TRUE(Until([&] { return engine().EventEngine.CountEvents() == 0; }));
    g().Frames(10);
    Picture("41_tavern");
}

}  // namespace
