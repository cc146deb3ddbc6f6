#pragma once
// The battle screen of the running headless game, with units entered on its hexes.
#include <memory>
#include <string>
#include <vector>

#include "battlefield/CombPathfindClass.h"
#include "battlefield/CombatGridClass.h"
#include "battlefield/MapUnitGFXEngine.h"
#include "combat/CombatEngine.h"
#include "combat/CombatUnitClass.h"
#include "overworld/MapEngine.h"
#include "shell/GameEngine.h"
#include "shell/MenuClass.h"

namespace battlescreen {

// The battle mode on the terrain of map 1, with the given hexes free of obstacles.
inline CombatEngine& Open(const std::vector<Coords>& clear) {
    CombatEngine& combat = *GameEngine::Ptr_CombatEngine;
    GameEngine::Ptr_MenuControl->OpenWindow(MenuClass::MenuType::WINDOW_COMBAT, true);
    combat.Grid->SetBattleTerrainForMap(1);
    combat.Grid->ResetGridStuff();
    combat.Pathfind->InitPathFindingNodes(combat.Grid->Width, combat.Grid->Height);
    combat.Grid->ClearObjectsInArea(clear);
    return combat;
}

// A unit of class 1 with the given sheet, standing on a hex with its sprite.
inline std::shared_ptr<CombatUnitClass> Enter(CombatEngine& combat, const std::string& name, int graphic,
                                              PartyAlignment side, Coords hex) {
    auto body = std::make_shared<UnitClass>();
    body->Create(name, 1, 1);
    body->graphic = static_cast<std::int16_t>(graphic);
    auto u = std::make_shared<CombatUnitClass>();
    u->Create(false, body, side, MapEngine::Ptr_MapUnitGFXEngine->UMapGFXObj, combat.Ptr_Units, nullptr);
    u->SetOnHex(hex.x, hex.y, *combat.Grid);
    combat.Units.push_back(u);
    return u;
}

}  // namespace battlescreen
