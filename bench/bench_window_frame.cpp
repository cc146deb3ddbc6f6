// A frame of the windows a player opens over the map, drawn by the software renderer: the unit
// window (0), the equipment window over it (1), and the list that picks a hand's item over that (2).
#include <benchmark/benchmark.h>

#include "model/SaveDataClass.h"
#include "overworld/MapEngine.h"
#include "shell/HeadlessGame.h"
#include "shell/MenuClass.h"
#include "windows/EquipWindow.h"
#include "windows/UnitWindow.h"

namespace {

void BM_WindowFrameOverTheMapDrawn(benchmark::State& state) {
    HeadlessGame game;
    game.Frames(1);
    MapEngine& map = *GameEngine::Ptr_MapEngine;
    map.NewGame("Wes", "Cowboy", false);
    game.Frames(40);
    MenuClass& menu = *GameEngine::Ptr_MenuControl;
    // As the party bar opens it for the hero.
    menu.OpenWindow(MenuClass::MenuType::WINDOW_UNIT, true);
    UnitWindow& unit = *menu.Window_Unit->get<UnitWindow>();
    unit.Load(true, false, map.SaveData->PlayerParty->members[0], map.SaveData->PlayerParty, 0, false, false, [] {}, nullptr);
    if (state.range(0) >= 1) unit.Equip();
    if (state.range(0) >= 2) menu.Window_Equip->get<EquipWindow>()->EquipLHand();
    game.Frames(5);
    for (auto _ : state) game.driver.runFrame();
    const char* shown[] = {"unit window", "equipment window over it", "item choice over both"};
    state.SetLabel(std::string(shown[state.range(0)]) + ", 540x960 software renderer");
}
BENCHMARK(BM_WindowFrameOverTheMapDrawn)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
