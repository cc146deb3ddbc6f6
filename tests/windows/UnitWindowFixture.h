/*
 * Each test gets a booted scene with the main menu closed and an empty party. Member adds units to
 * the party, and Open then shows one of them by its index there, so members must be made before
 * the window is opened. Tests read the result from slot labels, the done counter and the audio
 * log.
 */
#pragma once
// The booted game with the unit window opened on members of the player's party made in code:
// each member knows exactly the skills it is given, in that order.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/PartyClass.h"
#include "model/SaveDataClass.h"
#include "model/SkillClass.h"
#include "model/UnitClass.h"
#include "overworld/MapEngine.h"
#include "platform/Audio.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/TextFormat.h"
#include "platform/ValueBar.h"
#include "scene/BootedScene.h"
#include "tables/SkillLUTClass.h"
#include "windows/SkillSlot.h"
#include "windows/SkillWindow.h"
#include "windows/UnitWindow.h"

class UnitWindowTest : public BootedScene {
protected:
    using S = SkillLUTClass;

    void SetUp() override {
        // Must come first: the menu and the party used below belong to the booted scene.
        BootedScene::SetUp();
        MenuClass::SetWindowEnabled(*menu().Window_MainMenu, false, false);
        party().members.clear();
    }

    UnitWindow& window() { return *menu().Window_Unit->get<UnitWindow>(); }
    SkillWindow& details() { return *menu().Window_Skill->get<SkillWindow>(); }
    PartyClass& party() { return *GameEngine::Ptr_MapEngine->SaveData->PlayerParty; }
    std::shared_ptr<PartyClass> partyPtr() { return GameEngine::Ptr_MapEngine->SaveData->PlayerParty; }

    // A member of class 1 knowing only `skills` (id, base value), placed 1, 2, ... in order.
    std::shared_ptr<UnitClass> Member(const std::string& name, const std::vector<std::pair<int, int>>& skills) {
        auto u = std::make_shared<UnitClass>();
        // The last argument is the member's place counted from 1, taken before it is added below.
        u->Create(name, 1, static_cast<int>(party().members.size()) + 1);
        // Create may leave the unit with skills of its own; all are forgotten so that the slots
        // show just the ones listed.
        for (auto& s : u->Skills) s->Forget();
        std::uint8_t place = 1;
        // Places follow the order of the list, not the ids: {{5, 10}, {3, 20}} puts skill 5 at
        // place 1 and skill 3 at place 2.
        for (auto [id, value] : skills) u->Skills[static_cast<std::size_t>(id)]->Learn(place++, static_cast<short>(value));
        party().members.push_back(u);
        return u;
    }
    void Open(int index, bool playerparty = true, bool combat = false, bool levelup = false) {
        // Reset here, so `dones` counts only for the latest opening.
        dones = 0;
        MenuClass::SetWindowEnabled(*menu().Window_Unit, true, true);
        // In combat the window gets neither a party nor an index (null and -1), only the unit
        // itself.
        window().Load(playerparty, combat, party().members[static_cast<std::size_t>(index)], combat ? nullptr : partyPtr(),
                      combat ? -1 : index, false, levelup, [this] { ++dones; }, nullptr);
    }
    // Unlike a lookup that tolerates gaps, this needs an object that has a label.
    static std::string Text(platform::Object* o) { return o->get<platform::Label>()->text; }
    static bool Shown(platform::Object* o) { return o->activeInHierarchy(); }
    SkillSlot& Slot(int s) { return *window().Slot(s); }
    // The skill names on the shown slots, top to bottom ("-" for a shown empty slot).
    std::vector<std::string> Slots() {
        std::vector<std::string> out;
        for (int s = 0; s < UnitWindow::SLOTS; ++s) {
            // Hidden slots add nothing, so positions in the result count shown slots only.
            if (!window().Skills_Btn[static_cast<std::size_t>(s)]->activeSelf()) continue;
            out.push_back(Slot(s).IsEmpty() ? "-" : Text(Slot(s).Ptr_Name));
        }
        return out;
    }
    static std::string Name(int id) { return GameEngine::Ptr_SkillLUT->Row(id).name; }
    void SetScroll(platform::Object* bar, float v) { bar->get<platform::ValueBar>()->setValue(v); }
    // Counts every entry that starts with "play", whatever the sound, so clear the log just before
    // the action under test.
    int Clicks() {
        const auto& calls = platform::Audio::shared().calls();
        return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                              [](const std::string& c) { return c.rfind("play", 0) == 0; }));
    }

    int dones = 0;
};
