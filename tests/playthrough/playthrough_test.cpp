// The game played from the first start as a player plays it: taps on buttons by name, keys held,
// drags, frames of a fixed time, the random source seeded. Each step is checked by the game's
// state, its log and the sound it asked for, and saved as a picture.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/ItemSlotClass.h"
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
#include "shell/HeadlessGame.h"
#include "shell/MenuClass.h"
#include "shell/MusicClass.h"
#include "windows/ControlPadClass.h"
#include "windows/Dialog_Window.h"
#include "windows/KeyboardWindow.h"
#include "windows/ScratchFolder.h"
#include "windows/SettingsWindow.h"

namespace {

using Menu = MenuClass::MenuType;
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
        game.reset();
        for (const std::string& line : log.lines()) EXPECT_FALSE(LooksLikeAFault(line)) << line;
    }
    // A start of the game in the same working folder, as a player starting it again.
    void Boot() {
        game.reset();
        game = std::make_unique<HeadlessGame>();
        game->backend.setFrameTime(FRAME);
        game->Frames(1);  // start-up
    }

    HeadlessGame& g() { return *game; }
    MenuClass& menu() { return *GameEngine::Ptr_MenuControl; }
    MapEngine& engine() { return *GameEngine::Ptr_MapEngine; }
    SaveDataClass& save() { return *engine().SaveData; }
    PartyClass& player() { return *save().PlayerParty; }
    MapClass& map() { return *save().GetCurrentMapPtr(); }
    SettingsWindow& settings() { return *menu().Window_Settings->get<SettingsWindow>(); }
    bool Played(const std::string& call) {
        const auto& calls = platform::Audio::shared().calls();
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
    void Press(const char* name, const platform::Object* under = nullptr) {
        ASSERT_TRUE(g().Press(name, under)) << "no shown " << name;
    }
    void Picture(const std::string& name) { EXPECT_TRUE(g().Save("playthrough_" + name + ".png")); }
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
    // Cells the party can cross, as far as it knows: a cell it has not seen yet counts as open.
    bool Open(int x, int y) {
        if (!map().MapPosIsValid(x, y)) return false;
        return !map().CanSeeTile(x, y) || !map().IsTileBlocked(player(), x, y, false);
    }
    // The next cell on a shortest walk to any goal cell, or none.
    std::optional<Coords> NextCell(const std::vector<Coords>& goals) {
        const Coords from = Cell();
        std::map<std::pair<int, int>, std::pair<int, int>> came;
        std::deque<Coords> queue{from};
        came[{from.x, from.y}] = {from.x, from.y};
        while (!queue.empty()) {
            const Coords c = queue.front();
            queue.pop_front();
            const bool goal = std::any_of(goals.begin(), goals.end(), [&](Coords g) { return g.x == c.x && g.y == c.y; });
            if (goal) {
                std::pair<int, int> at{c.x, c.y};
                while (came[at] != std::make_pair(from.x, from.y) && at != std::make_pair(from.x, from.y)) at = came[at];
                return Coords(at.first, at.second);
            }
            for (const Coords d : {Coords(1, 0), Coords(-1, 0), Coords(0, 1), Coords(0, -1)}) {
                const Coords n(c.x + d.x, c.y + d.y);
                if (came.count({n.x, n.y}) || !Open(n.x, n.y)) continue;
                came[{n.x, n.y}] = {c.x, c.y};
                queue.push_back(n);
            }
        }
        return std::nullopt;
    }
    // The arrow keys held towards a point of the map for one frame.
    void KeysTowards(DVec2 target) {
        const DVec2 p = player().mappos;
        const double dx = target.x - p.x, dy = target.y - p.y;
        auto hold = [&](const char* key, bool on) { g().backend.key(platform::Input::keyFromName(key), on); };
        hold("right", dx > 0.08);
        hold("left", dx < -0.08);
        hold("up", dy > 0.08);
        hold("down", dy < -0.08);
        g().Frames(1);
    }
    void ReleaseKeys() {
        for (const char* key : {"right", "left", "up", "down"}) g().backend.key(platform::Input::keyFromName(key), false);
        g().Frames(1);
    }
    // Walks with the arrow keys, cell by cell, beside the cell the target stands on (asked again
    // each frame: a party walks too), then into it, until a box opens.
    template <class F>
    bool WalkInto(F target, int frames = 3000) {
        auto boxOpen = [&] { return menu().currentMenu == Menu::WINDOW_DIALOG; };
        for (int f = 0; f < frames && !boxOpen(); ++f) {
            const Coords t = target();
            const std::vector<Coords> beside = {Coords(t.x + 1, t.y), Coords(t.x - 1, t.y), Coords(t.x, t.y + 1), Coords(t.x, t.y - 1)};
            const Coords c = Cell();
            const bool there = std::any_of(beside.begin(), beside.end(), [&](Coords b) { return b.x == c.x && b.y == c.y; });
            const std::optional<Coords> next = there ? std::optional<Coords>(t) : NextCell(beside);
            if (!next) break;
            KeysTowards(DVec2(next->x + 0.5, next->y + 0.5));
        }
        ReleaseKeys();
        if (!boxOpen()) return false;
        g().Frames(20);  // past the box's opening and its line delay
        return true;
    }
    void CloseBox() {
        g().Hold(platform::Input::keyFromName("return"), 1);
        ASSERT_TRUE(Until([&] { return menu().currentMenu == Menu::WINDOW_MAP; }));
        ASSERT_TRUE(Until([&] { return engine().dialog_cooldown_Timer <= 0.0f; }));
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

TEST_F(Playthrough, FromTheFirstStartIntoTheTown) {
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

    // Walking to the lake, touching the turkeys and the battle, fought by hand and with the Auto
    // button, wait on the combat AI; the rewards' windows, the town's shop, church and post office on the unit,
    // backpack and shop windows.
}

}  // namespace
