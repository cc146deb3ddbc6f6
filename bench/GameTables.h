#pragma once
// The three data tables filled and on the registry, as the game has them after start-up.
#include "platform/Log.h"
#include "shell/GameEngine.h"
#include "tables/PartyLUTClass.h"
#include "tables/SkillLUTClass.h"
#include "tables/UnitClassLUTClass.h"

struct GameTables {
    SkillLUTClass skills;
    UnitClassLUTClass classes;
    PartyLUTClass parties;
    GameTables() {
        platform::Log::setEcho(false);  // units, shops and parties log as they are made
        skills.Init();
        GameEngine::Ptr_SkillLUT = &skills;
        classes.Init();
        GameEngine::Ptr_UnitTemplates = &classes;
        parties.Init();
        GameEngine::Ptr_PartyTemplates = &parties;
    }
    ~GameTables() { GameEngine::ClearRegistry(); }
    GameTables(const GameTables&) = delete;
    GameTables& operator=(const GameTables&) = delete;
};
