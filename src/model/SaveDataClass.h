#pragma once
// The whole state of one game, the root of every save file: the map the party is on, every map's
// state, the gold, the shops, the difficulty, a few counters and the player's party.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "model/CurrencyClass.h"
#include "model/Difficulty.h"
#include "model/MapClass.h"
#include "model/PartyClass.h"
#include "model/ShopsClass.h"

class SaveDataClass {
public:
    using Difficulty = SaveDataClassDifficulty;

    static constexpr int GOLD_MAX = 1000000;
    static constexpr int TESTMODE_GOLD = 10000;

    std::int32_t currentmap = 0;  // 0: no map open
    bool showbattletutorial = true;
    bool timepasses = true;
    Difficulty difficulty = Difficulty::normal;
    std::array<MapClass, MapClass::MAX_MAPS> Maps{};
    CurrencyClass Gold;
    ShopsClass Shops;
    std::int32_t steps_taken = 0;
    std::int32_t enemies_killed = 0;
    // Shared: battles and windows hold the party while it plays. A damaged save may leave it null.
    std::shared_ptr<PartyClass> PlayerParty = std::make_shared<PartyClass>();

    // A new game: a hero named pname of class row pclass, its start equipment and items, the
    // shops. testmode gives every spell and extra gold in place of the class's equipment.
    void Init(const std::string& pname, Difficulty d, int pclass, bool testmode);
    // The state of the current map; map 0's when none is open or the number is out of range.
    MapClass* GetCurrentMapPtr();

    static constexpr const char* nrbfName = "SaveDataClass";
    template <class V>
    void nrbfMembers(V& v) {
        v("currentmap", currentmap);
        v("showbattletutorial", showbattletutorial);
        v("timepasses", timepasses);
        v("difficulty", difficulty);
        v("Maps", Maps);
        v("Gold", Gold);
        v("Shops", Shops);
        v("steps_taken", steps_taken);
        v("enemies_killed", enemies_killed);
        v("PlayerParty", PlayerParty);
    }
};
