// One attack played through the battle frame of the running game: a walk up to the target, the
// lean, a critical sword hit with its texts, and the way back; pictures mid-swing and mid-text.
#include <gtest/gtest.h>

#include "../shell/HeadlessGame.h"
#include "battlefield/CombPathfindClass.h"
#include "battlefield/CombatGridClass.h"
#include "battlefield/MapUnitGFXEngine.h"
#include "combat/CombatEngine.h"
#include "combat/CombatEventSystem.h"
#include "combat/CombatUnitClass.h"
#include "model/ItemClass.h"
#include "shell/MenuClass.h"
#include "tables/SkillLUTClass.h"

namespace {

std::shared_ptr<CombatUnitClass> Enter(CombatEngine& combat, const std::string& name, int graphic,
                                       PartyAlignment side, Coords hex) {
    auto body = std::make_shared<UnitClass>();
    body->Create(name, 1, 1);
    body->graphic = static_cast<std::int16_t>(graphic);
    body->Skill(SkillLUTClass::MOBILITY)->SetFloor(600);
    auto u = std::make_shared<CombatUnitClass>();
    u->Create(false, body, side, MapEngine::Ptr_MapUnitGFXEngine->UMapGFXObj, combat.Ptr_Units, nullptr);
    u->SetOnHex(hex.x, hex.y, *combat.Grid);
    combat.Units.push_back(u);
    return u;
}

TEST(AttackPlayback, WalkLeanCriticalHitAndReturnInTheBattleScreen) {
    HeadlessGame game;
    game.Frames(1);
    CombatEngine& combat = *GameEngine::Ptr_CombatEngine;
    GameEngine::Ptr_MenuControl->OpenWindow(MenuClass::MenuType::WINDOW_COMBAT, true);
    combat.Grid->SetBattleTerrainForMap(1);
    combat.Grid->ResetGridStuff();
    combat.Pathfind->InitPathFindingNodes(combat.Grid->Width, combat.Grid->Height);
    std::vector<Coords> field;
    for (int y = 2; y <= 6; ++y) field.emplace_back(5, y);
    field.emplace_back(6, 6);
    combat.Grid->ClearObjectsInArea(field);

    auto gunslinger = Enter(combat, "Gunslinger", 5, PartyAlignment::ally, {5, 2});
    auto outlaw = Enter(combat, "Outlaw", 12, PartyAlignment::enemy, {6, 6});
    auto& sword = gunslinger->Ptr_ShapeShift->RHand;
    sword->item = std::make_unique<ItemClass>();
    sword->item->attacktype = ItemClass::AttackTypes::Sword;
    sword->number = 1;

    CombatEventSystem& events = *combat.CombatEventHandler;
    // From below left of the outlaw, so that both stand clear of each other.
    const Coords attackhex(5, 5);
    events.MoveUnitToHex(gunslinger, attackhex, 1.0f);
    events.MoveUpTowardHex(gunslinger, attackhex, outlaw->hex, 1.0f);
    CombatUnitClass::AttackResultClass hit;
    hit.washit = true;
    hit.wascritical = true;
    hit.criticalchance = 18;
    hit.damage = 270;
    const int health = outlaw->Ptr_ShapeShift->SkillMax(SkillLUTClass::HEALTH);
    events.AttackAnotherUnit(hit, gunslinger, outlaw, attackhex, outlaw->hex, health, hit.damage);
    events.ReturnToHomeHex(gunslinger, 1.0f);
    combat.Status.Phase = CombatEngine::PHASE_EXECUTEEVENTS;

    int sinceSwing = -1;
    int sinceText = -1;
    int frames = 0;
    bool sawSwing = false;
    bool sawText = false;
    while (events.CountEvents() > 0 && frames < 2000) {
        const CombatEventClass& head = *events.Queued().front();
        const bool swing = head.type == CombatEventDefs::TYPE_HEXANIMATION;
        const bool text = head.type == CombatEventDefs::TYPE_FLOATHEXTEXT && !head.strings.empty() &&
                          head.strings[0].rfind("CRITICAL", 0) == 0;
        game.Frames(1);
        ++frames;
        if (swing) sinceSwing = 0;
        if (text) sinceText = 0;
        if (sinceSwing >= 0 && ++sinceSwing == 3) {
            sawSwing = true;
            EXPECT_EQ(gunslinger->Ref_UnitGFX->GetAction(), UnitGFXClass::Action::attack_punch);
            EXPECT_TRUE(game.Save("attack_swing.png"));
        }
        if (sinceText >= 0 && ++sinceText == 12) {
            sawText = true;
            EXPECT_TRUE(game.Save("attack_text.png"));
        }
    }
    EXPECT_TRUE(sawSwing);
    EXPECT_TRUE(sawText);
    EXPECT_EQ(events.CountEvents(), 0);
    EXPECT_EQ(gunslinger->hex, attackhex);
    EXPECT_EQ(gunslinger->GetSpritePos(), platform::Vector2(0.0f, 0.0f));
    EXPECT_EQ(combat.Status.Phase, CombatEngine::PHASE_EXECUTEEVENTS);
}

}  // namespace
