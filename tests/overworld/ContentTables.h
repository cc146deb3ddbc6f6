#pragma once
// The skill, unit-class and party-template tables as start-up fills them, in the registry for
// one test, with the spawn table beside them.
#include "overworld/MapSpawnTable.h"
#include "platform/Random.h"
#include "shell/GameEngine.h"
#include "tables/PartyLUTClass.h"
#include "tables/SkillLUTClass.h"
#include "tables/UnitClassLUTClass.h"

struct ContentTables {
    ContentTables() {
        skills.Init();
        classes.Init();
        GameEngine::Ptr_SkillLUT = &skills;
        GameEngine::Ptr_UnitTemplates = &classes;
        parties.Init();
        GameEngine::Ptr_PartyTemplates = &parties;
        spawns.Init();
        GameEngine::Ptr_MapSpawnTable = &spawns;
        platform::Random::shared().seed(23);
    }
    ~ContentTables() {
        GameEngine::Ptr_SkillLUT = nullptr;
        GameEngine::Ptr_UnitTemplates = nullptr;
        GameEngine::Ptr_PartyTemplates = nullptr;
        GameEngine::Ptr_MapSpawnTable = nullptr;
        platform::Random::shared().clearPins();
    }
    ContentTables(const ContentTables&) = delete;
    ContentTables& operator=(const ContentTables&) = delete;

    SkillLUTClass skills;
    UnitClassLUTClass classes;
    PartyLUTClass parties;
    MapSpawnTable spawns;
};
