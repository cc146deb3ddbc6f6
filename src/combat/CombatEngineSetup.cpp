// Building a battle from the queue of parties met on the map: terrain, start areas, units loaded,
// benched and placed, boss flag and music, then the enemies' entrance.
#include <algorithm>
#include <string>

#include "battlefield/CombPathfindClass.h"
#include "battlefield/CombatGridClass.h"
#include "battlefield/MapUnitGFXEngine.h"
#include "battlefield/ScreenLayers.h"
#include "battlefield/UnitGFXClass.h"
#include "combat/CombatEngine.h"
#include "combat/CombatEventSystem.h"
#include "combat/CombatUnitClass.h"
#include "model/PartyClass.h"
#include "model/SaveDataClass.h"
#include "overworld/MapEngine.h"
#include "platform/Log.h"
#include "shell/GameEngine.h"
#include "shell/MusicClass.h"

namespace {
// Turns the queue of waiting parties into a battle ready to play. DoWaitingCombat works out the
// two start areas, then LoadAllParties clears the last battle and creates a combat unit per party
// member. Living members go to Benchwarmers first, and OrganizeUnits hands them hexes from their
// side's area and moves them to Units. The areas must therefore exist before the units are
// organized. The last steps set the view, the music and the phase in which the enemies enter.
constexpr int START_AREA_RANGE = 300;
constexpr int TRACK_BATTLE = 11;
constexpr int TRACK_BOSS = 16;

bool IsAlive(const CombatUnitClass& u) { return u.Ptr_ShapeShift && u.Ptr_ShapeShift->IsFlagOn(UnitClass::FLAG_IS_ALIVE); }
}  // namespace

bool CombatEngine::DoWaitingCombat() {
    // Tested before the player's own party is added, so that party alone never starts a battle.
    if (CountCombatCue() == 0) return false;
    SaveDataClass& save = *GameEngine::Ptr_MapEngine->SaveData;
    Pathfind->InitPathFindingNodes(Grid->Width, Grid->Height);
    platform::Log::line("-----------DO WAITING COMBAT--------------");
    if (Ptr_Results) Ptr_Results->setActive(false);
    Grid->SetBattleTerrain(save);
    AddToCombatCue(save.PlayerParty, UnitGFXDirection::center);

    const int W = Grid->Width;
    const int H = Grid->Height;
    // Both areas are centred on the middle column. On a grid 9 wide and 12 high, the enemies'
    // centre is (4,10) and the player's is (4,1).
    StartAreaUP = Grid->FindHexesForRange(W / 2, H - 2, START_AREA_RANGE, false, false, PartyAlignment::none, false,
                                          false, false);
    *StartAreaDOWN = Grid->FindHexesForRange(W / 2, 1, START_AREA_RANGE, false, false, PartyAlignment::none, false,
                                             false, false);
    // The input code checks pick-up and drop against this pointer, so it must name the area the
    // allies are placed in.
    Ptr_PlayerArea = StartAreaDOWN;

    LoadAllParties();
    OrganizeUnits();
    for (const auto& u : Units) {
        if (UnitGFXClass* gfx = u->Ref_UnitGFX.get()) {
            gfx->SetAnimation(UnitGFXClass::Action::idle, 0.0f,
                              u->alignment == PartyAlignment::ally ? UnitGFXDirection::up : UnitGFXDirection::down);
        }
    }
    Grid->LoadStartArea(*Ptr_PlayerArea);

    if (Ptr_BackgroundObj) Ptr_BackgroundObj->setActive(true);
    if (auto* flash = Ptr_FlashLayer ? Ptr_FlashLayer->get<FlashLayerClass>() : nullptr) flash->SetVisibility(false);
    ClearCombatCue();
    Grid->ResetGridStuff();
    PrintUnitList();

    const Coords centre{W / 2, H / 2, 0};
    const platform::Vector2 centrePos = Grid->GetPosForHex(centre);
    Grid->SetHexLensePos(centrePos);
    Grid->SetHexLenseOrder(Grid->GetDrawOrderForHex(centre));
    CenterViewOnPos(centrePos);

    SetPhase(PHASE_ENTERENEMYUNITS, -1);
    // Looks only at units that got a hex, so this must follow OrganizeUnits.
    isbossbattle = std::any_of(Units.begin(), Units.end(), [](const auto& u) {
        return u->Ptr_ShapeShift && u->Ptr_ShapeShift->IsFlagOn(UnitClass::FLAG_IS_BOSS);
    });
    RefreshAllUnitBars();
    // The map's track is noted before Play replaces it.
    MapMusic = Music->musicplaying;
    Music->Play(isbossbattle ? TRACK_BOSS : TRACK_BATTLE, true);
    DroppedItemList.clear();
    OpenCombatWindow();
    return true;
}

void CombatEngine::LoadAllParties() {
    for (UnitList* list : {&Benchwarmers, &Units, &Graveyard}) {
        while (!list->empty()) DeleteBattleUnit(*list, 0);
    }
    // Summons removed during the last battle left every list with their graphics still under the
    // unit layer; nothing else lives there between battles.
    if (Ptr_Units != nullptr) {
        for (const auto& child : Ptr_Units->children()) {
            if (!child->destroyPending()) GameEngine::DeleteObj(*child);
        }
    }
    while (!CombatCue.empty()) {
        // The party is copied out first, because erasing the front entry destroys the one it was
        // read from.
        const std::shared_ptr<PartyClass> party = CombatCue.front().Party;
        CombatCue.erase(CombatCue.begin());
        LoadParty(party);
    }
}

void CombatEngine::LoadParty(const std::shared_ptr<PartyClass>& p) {
    if (!p) return;
    for (const auto& member : p->members) {
        // The hex -1,-1 sends each living member to the bench, to be placed by OrganizeUnits.
        if (member) AddBattleUnit(member, p->alignment, -1, -1, p);
    }
}

// A new unit ends up in one of four ways: dead allies in Graveyard, other dead deleted, units
// without a usable hex in Benchwarmers, the rest in Units.
void CombatEngine::AddBattleUnit(const std::shared_ptr<UnitClass>& Ptr_Unit, PartyAlignment alignment, int hx, int hy,
                                 const std::shared_ptr<PartyClass>& ptr_party) {
    platform::Log::line("adding battle unit " + Ptr_Unit->name + " at " + std::to_string(hx) + " " + std::to_string(hy));
    auto unit = std::make_shared<CombatUnitClass>();
    unit->Create(false, Ptr_Unit, alignment, MapEngine::Ptr_MapUnitGFXEngine->UMapGFXObj, Ptr_Units, ptr_party);
    if (alignment == PartyAlignment::enemy) {
        if (UnitGFXClass* gfx = unit->Ref_UnitGFX.get()) {
            // Enemies stay hidden until EnterEnemyUnits reveals them.
            gfx->SetCombatVisibility(false);
            gfx->SetCombatDetailsVisibility(false);
        }
    }
    unit->hex = Coords{-1, -1, 0};

    if (!IsAlive(*unit)) {
        unit->SetVisibility(false);
        unit->SetDetailsVisibilty(false);
        // A fallen ally may be revived; anyone else takes no part and needs no graphic.
        if (alignment == PartyAlignment::ally) Graveyard.push_back(unit);
        else unit->Delete();
        platform::Log::line("Not added because dead ");
        return;
    }
    // The -1 tests come first, so the grid is not asked about a hex that was never given.
    if (hx == -1 || hy == -1 || !Grid->CanPutUnitOnHex(hx, hy) || CheckHexForUnit(hx, hy) != -1) {
        Benchwarmers.push_back(unit);
        platform::Log::line("Benched");
        return;
    }
    unit->SetOnHex(hx, hy, *Grid);
    Units.push_back(unit);
    platform::Log::line("Added " + std::to_string(hx) + " " + std::to_string(hy));
}

void CombatEngine::OrganizeUnits() {
    // Working copies: hexes are used up below, while the full areas are still needed for flashing
    // and for checking drops.
    std::vector<Coords> areaUp = StartAreaUP;
    std::vector<Coords> areaDown = *StartAreaDOWN;
    const auto count = [this](PartyAlignment a) {
        return static_cast<int>(std::count_if(Benchwarmers.begin(), Benchwarmers.end(),
                                              [a](const auto& u) { return u->alignment == a; }));
    };
    // Room is made for the number of units waiting, before any hex is handed out: three benched
    // enemies ask for three places.
    Grid->ClearRoomForUnits(count(PartyAlignment::enemy), areaUp);
    Grid->ClearRoomForUnits(count(PartyAlignment::ally), areaDown);
    Grid->LoadStartArea(areaUp);
    Grid->LoadStartArea(areaDown);

    for (const auto& unit : Benchwarmers) {
        std::vector<Coords>& area = unit->alignment == PartyAlignment::ally ? areaDown : areaUp;
        if (area.empty()) {
            // No hex left for it: it sits the battle out, and its graphic must not stay in view.
            unit->Delete();
            continue;
        }
        unit->SetOnHex(area.front().x, area.front().y, *Grid);
        Units.push_back(unit);
        // Removing the hex keeps it from being given twice. With two hexes and three units, the
        // third finds the area empty.
        area.erase(area.begin());
    }
    // Cleared only after the loop, which is still walking this list while units are copied to
    // Units.
    Benchwarmers.clear();
}
