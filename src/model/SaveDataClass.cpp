/*
 * Sets up a new game in place and looks up the current map's state. Init clears the maps and
 * shops, then builds a new party around one hero; anyone still holding the former party pointer
 * keeps the former party.
 */
#include "model/SaveDataClass.h"

#include "platform/Log.h"
#include "shell/GameEngine.h"
#include "tables/UnitClassLUTClass.h"

void SaveDataClass::Init(const std::string& pname, Difficulty d, int pclass, bool testmode) {
    for (MapClass& m : Maps) m = MapClass{};
    currentmap = 0;
    difficulty = d;
    Shops.Init();

    PlayerParty = std::make_shared<PartyClass>();
    PlayerParty->UniqueID = 1;
    PlayerParty->alignment = PartyClass::PartyAlignment::ally;
    PlayerParty->who = PartyClass::PartyType::player;

    auto hero = std::make_shared<UnitClass>();
    hero->Create(pname, static_cast<short>(pclass), 1);
    // Without the class templates the hero gets neither a class graphic nor class equipment.
    const UnitClassLUTClass* classes = GameEngine::Ptr_UnitTemplates;
    if (classes) hero->graphic = classes->Row(pclass).playergraphic;
    if (testmode)
        hero->DebugGiveAllSpells();
    else if (classes)
        classes->AutoEquipUnit(*hero, 1, 1, false, false);
    PlayerParty->members.push_back(std::move(hero));

    Gold.SetMax(GOLD_MAX);
    PlayerParty->Backpack.SetPlayerStartItems(testmode);
    if (testmode) Gold.Give(TESTMODE_GOLD, 0);
}

MapClass* SaveDataClass::GetCurrentMapPtr() {
    // Number 0 passes without a warning, and Maps[0] always exists, so the result is never null.
    if (currentmap < 0 || currentmap >= MapClass::MAX_MAPS) {
        platform::Log::warning("GetCurrentMapPtr: no map " + std::to_string(currentmap) + ", using map 0");
        return &Maps[0];
    }
    return &Maps[static_cast<std::size_t>(currentmap)];
}
