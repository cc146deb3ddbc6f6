/*
 * Each test boots a game, swaps the main menu for the backpack window and hangs a copied list on
 * it. A test fills the bag, calls Open to bind the list to that bag, then acts through the pointer
 * and key helpers. Those post one event at a time and run a frame after it, so the game has
 * handled a step before the next one is sent. Results are read back from the row objects, the bag
 * itself, the list's callback and the audio log.
 */
#pragma once
// The whole game headless with a copy of the item-list template on the backpack window, listing
// the player's backpack; pointer gestures and keys go through the platform's own events.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "model/ItemSlotClass.h"
#include "model/SaveDataClass.h"
#include "model/ShopsClass.h"
#include "platform/Random.h"
#include "overworld/MapEngine.h"
#include "platform/Input.h"
#include "platform/Label.h"
#include "platform/RectTransform.h"
#include "platform/ValueBar.h"
#include "shell/HeadlessGame.h"
#include "shell/MenuClass.h"
#include "windows/ItemDrag.h"
#include "windows/ItemsWindow.h"

class ItemListTest : public ::testing::Test {
public:
    using T = ItemClass::Types;

    void SetUp() override {
        game.Frames(1);
        menu = GameEngine::Ptr_MenuControl;
        MenuClass::SetWindowEnabled(*menu->Window_MainMenu, false, false);
        MenuClass::SetWindowEnabled(*menu->Window_Backpack, true, true);
        platform::Object& list = GameEngine::MakeCopyOfObj(*game.scene.find("ItemListTemplate"));
        list.setParent(menu->Window_Backpack, false);
        list.setLocalPosition(platform::Vector3(0.0f, 100.0f, 0.0f));
        items = list.get<ItemsWindow>();
        // Done last, so that Clicks does not count sounds made while booting and opening the
        // window.
        platform::Audio::shared().clearCalls();
    }
    // The input state is shared by the whole process; a key or button left down by one test must
    // not reach the next.
    void TearDown() override { platform::Input::shared().reset(); }

    BagClass& Bag() { return GameEngine::Ptr_MapEngine->SaveData->PlayerParty->Backpack; }

    // A stack of its own kind (never merging with another) unless `same` names a stackable kind.
    std::shared_ptr<ItemSlotClass> Stack(const std::string& name, int count, T type = T::Trash, int id = -1) {
        auto s = std::make_shared<ItemSlotClass>();
        s->item = std::make_unique<ItemClass>();
        s->item->name = name;
        s->item->type = type;
        // The counter is raised before use, so the first stack without an id gets 101. Ids passed
        // in should stay at or below 100, or they can coincide with a counted one.
        s->item->SetID(id >= 0 ? id : ++nextId);
        if (id >= 0) s->item->SetFlag(ItemClass::Flags::Stackable);
        s->number = count;
        return s;
    }
    // Stacks named "A", "B", ... in the backpack.
    void Fill(int n) {
        // Stack i holds i + 1 items: on an empty bag Fill(3) makes BagNames return A:1, B:2, C:3.
        // Letters run out after 26.
        for (int i = 0; i < n; ++i) Bag().itemlist.push_back(Stack(std::string(1, static_cast<char>('A' + i)), i + 1));
    }
    void Open(bool reset = true, bool canswap = true, int rows = 4) {
        // Each call back from the list is logged with its flag, so a test can check both how often
        // it came and with what value.
        items->Load(rows, reset, ItemClass::Slots::None, false, canswap, false, false, false, &Bag(), nullptr,
                    [this](bool newbutton) { clicks.push_back(newbutton); }, nullptr, nullptr, nullptr, nullptr);
    }
    // The names on the rows shown, top to bottom.
    std::vector<std::string> Shown() const {
        std::vector<std::string> out;
        // Rows switched off are skipped, so the result can be shorter than ItemButtons.
        for (platform::Object* row : items->ItemButtons) {
            if (row->activeSelf()) out.push_back(row->get<ItemDrag>()->Ptr_Name->get<platform::Label>()->text);
        }
        return out;
    }
    std::vector<std::string> BagNames() {
        std::vector<std::string> out;
        for (const auto& s : Bag().itemlist) out.push_back(s->item->name + ":" + std::to_string(s->number));
        return out;
    }
    // `r` is an index into the row objects, not into the bag, and must be in range. The position
    // is read at the time of the call, so ask again after the list has moved.
    platform::Vector2 RowAt(int r) const {
        return platform::RectTransform::of(*items->ItemButtons[static_cast<std::size_t>(r)]).screenRect().center();
    }
    platform::Vector2 InfoAt(int r) const {
        platform::Object* info = items->ItemButtons[static_cast<std::size_t>(r)]->findDescendant("InfoButton");
        return platform::RectTransform::of(*info).screenRect().center();
    }

    void Down(platform::Vector2 p) { game.backend.mouseDown(p); game.Frames(1); }
    void Move(platform::Vector2 p) { game.backend.mouseMove(p); game.Frames(1); }
    void Up(platform::Vector2 p) { game.backend.mouseUp(p); game.Frames(1); }
    void Tap(platform::Vector2 p) { Down(p); Up(p); }
    // Press on `from`, move past the drag threshold, then over `to` and let go.
    void Drag(platform::Vector2 from, platform::Vector2 to, int holdFrames = 0) {
        Down(from);
        // The 30 units along y start the drag while the pointer is still near the source row; the
        // next move then carries the stack to the target.
        Move(from + platform::Vector2(0.0f, 30.0f));
        Move(to);
        // Extra frames pass with the button still down, for behaviour that depends on how long the
        // pointer rests there.
        game.Frames(holdFrames);
        Up(to);
    }
    void Key(const char* name) {
        const auto k = platform::Input::keyFromName(name);
        // Press and release get a frame each, so the game sees the key go down before it comes up.
        game.backend.key(k, true);
        game.Frames(1);
        game.backend.key(k, false);
        game.Frames(1);
    }
    int Clicks() const {
        const auto& calls = platform::Audio::shared().calls();
        return static_cast<int>(std::count(calls.begin(), calls.end(), "play Sound/Confirm"));
    }
    float SliderValue() const { return items->Slider->get<platform::ValueBar>()->value(); }

    HeadlessGame game;
    MenuClass* menu = nullptr;
    ItemsWindow* items = nullptr;
    std::vector<bool> clicks;
    int nextId = 100;
};
