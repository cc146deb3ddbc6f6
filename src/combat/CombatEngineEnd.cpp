// The end of a battle: bodies restored, experience and loot after a victory, the level-up
// prompts, the results panel and the way back to the map.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "battlefield/CombatGridClass.h"
#include "battlefield/ResultsWindow.h"
#include "combat/CombatEngine.h"
#include "combat/CombatEventClass.h"
#include "combat/CombatEventSystem.h"
#include "combat/CombatUnitClass.h"
#include "model/MapClass.h"
#include "model/PartyClass.h"
#include "model/SaveDataClass.h"
#include "overworld/MapEngine.h"
#include "platform/Random.h"
#include "shell/GameEngine.h"
#include "shell/MenuClass.h"
#include "shell/MusicClass.h"
#include "tables/UnitClassLUTClass.h"
#include "windows/UnitWindow.h"

namespace {

// Closes a battle and pays it out. EndCombat undoes battle forms and effects, counts kills, rolls
// drops and shares experience, then hands over to the level-up check. That check queues the prompt
// of one unit at a time, and closing the level-up window sets the same phase again, so the two
// alternate until nobody is ready and the results phase follows. The results figures stay on the
// engine between these steps, so EndCombat has to come before ShowCombatResults. The gold and loot
// methods read Graveyard and need it still filled.
constexpr int SOUND_LEVELUP = 31;
constexpr float LENSE_SPEED_LEVELUP = 8.0f;
const ByteColor LEVELUP_TEXT(200, 150, 255, 255);
constexpr int GOLD_PER_FALLEN_ENEMY = 250;
constexpr int FLIGHT_GOLD_PERCENT = 25;

// Totals read from saved numbers: formed wide and clamped, so damage cannot wrap them.
int Clamp32(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                     std::numeric_limits<std::int32_t>::max()));
}

// The pointer is borrowed from the map engine's save, and callers must expect null when either is
// absent.
SaveDataClass* Save() { return GameEngine::Ptr_MapEngine ? GameEngine::Ptr_MapEngine->SaveData.get() : nullptr; }

PartyClass* PlayerParty() {
    SaveDataClass* save = Save();
    return save ? save->PlayerParty.get() : nullptr;
}

bool IsLiving(const UnitClass* u) { return u != nullptr && u->IsFlagOn(UnitClass::FLAG_IS_ALIVE); }

void QueueWait(CombatEventSystem& events, float t) {
    auto e = std::make_shared<CombatEventClass>();
    e->Wait(t);
    events.AddEvent(e);
}

// The seven worn slots of the fallen enemies that may be looted, unit by unit.
std::vector<std::shared_ptr<ItemSlotClass>> LootableSlots(const CombatEngine::UnitList& graveyard) {
    std::vector<std::shared_ptr<ItemSlotClass>> slots;
    for (const auto& u : graveyard) {
        if (!u || u->alignment != PartyAlignment::enemy || !u->Ptr_ShapeShift) continue;
        const UnitClass& b = *u->Ptr_ShapeShift;
        for (const auto& s : {b.Head, b.RHand, b.LHand, b.Body, b.Feet, b.Charm1, b.Charm2}) {
            // These are the very slot objects the fallen units wear, not copies, so changing one
            // through the result changes the unit.
            if (s && !s->IsEmpty() && s->item->CanLoot()) slots.push_back(s);
        }
    }
    return slots;
}

}  // namespace

void CombatEngine::EndCombat(bool giveexperience) {
    results_enemieskilled = 0;
    results_experienceearned = 0;
    for (const auto& u : Units) {
        // Reverted before Ptr_ShapeShift is read, so the restore below reaches the body the unit
        // has afterwards.
        u->RevertForm();
        if (u->alignment != PartyAlignment::enemy || !u->Ptr_ShapeShift) continue;
        // Only enemies still on the field are restored; those in Graveyard are reverted but get no
        // health back here.
        u->Ptr_ShapeShift->FullRestore();
        if (u->Ptr_ShapeShift->Effects) u->Ptr_ShapeShift->Effects->ClearAllBattleEffects();
    }
    for (const auto& u : Benchwarmers) u->RevertForm();
    for (const auto& u : Graveyard) u->RevertForm();
    PartyClass* party = PlayerParty();
    if (party != nullptr) {
        // Walks the party instead of Units, so members who fell or never took the field are
        // cleared as well.
        for (const auto& m : party->members) {
            if (!m) continue;
            if (m->Effects) m->Effects->ClearAllBattleEffects();
            m->LowerSkillTrainResistances();
        }
    }

    // Without experience to give, the kill and experience totals stay at 0 and no drops are
    // rolled, yet the level-up check still follows.
    if (giveexperience) {
        std::int64_t experience = 0;
        for (const auto& u : Graveyard) {
            if (u->alignment != PartyAlignment::enemy || !u->Ptr_ShapeShift) continue;
            ++results_enemieskilled;
            experience += u->Ptr_ShapeShift->GetExpForKilling();
            // Drops follow the class of the original unit when there is one, whereas the
            // experience above is that of Ptr_ShapeShift.
            const UnitClass* member = u->Ptr_OriginalUnit ? u->Ptr_OriginalUnit.get() : u->Ptr_ShapeShift.get();
            if (GameEngine::Ptr_UnitTemplates == nullptr) continue;
            for (const auto& drop : GameEngine::Ptr_UnitTemplates->Row(member->unitclass).dropped_items) {
                // Each entry has its own roll, so one enemy can leave several items or none.
                if (platform::Random::shared().range(0, 100) > drop.chance) continue;
                if (!drop.item || drop.item->IsEmpty()) continue;
                auto slot = std::make_shared<ItemSlotClass>();
                // Copied into a new slot because the template row serves every unit of the class.
                slot->CopyItem(*drop.item, drop.item->number);
                DroppedItemList.push_back(slot);
            }
        }
        // Each enemy beyond the first adds a percent.
        results_experienceearned = Clamp32(experience * (results_enemieskilled + 99) / 100);
        for (const auto& u : Units) {
            if (u->alignment != PartyAlignment::ally) continue;
            if (UnitClass* member = u->Ptr_OriginalUnit ? u->Ptr_OriginalUnit.get() : u->Ptr_ShapeShift.get()) {
                member->GiveExperience(u->bonusexperience, false);
            }
            // Zeroed so that a later call cannot pay the same kill bonus again.
            u->bonusexperience = 0;
        }
        if (party != nullptr) {
            const auto living = std::count_if(party->members.begin(), party->members.end(),
                                              [](const auto& m) { return IsLiving(m.get()); });
            // Guards the division below. With 306 earned and 4 living members each gets 76, and
            // the remainder of 2 is not paid.
            if (living > 0) {
                results_experienceperunit = results_experienceearned / static_cast<int>(living);
                for (const auto& m : party->members) {
                    if (IsLiving(m.get())) m->GiveExperience(results_experienceperunit, false);
                }
            }
        }
    }
    RefreshAllUnitBars();
    SetPhase(PHASE_CHECKFORLEVELUP, -1);
}

// Only members of the player's party level in the window: a summoned or raised ally is ready as
// soon as its kill bonus is paid, and offering it would never end.
void CombatEngine::CheckForLevelUp() {
    const PartyClass* party = PlayerParty();
    // Stops at the first unit that is ready. The scan starts from 0 again on the next check, so a
    // unit with another level due is found once more. Members lying in Graveyard are not looked
    // at.
    for (std::size_t i = 0; i < Units.size(); ++i) {
        const CombatUnitClass& u = *Units[i];
        if (u.alignment != PartyAlignment::ally || !u.Ptr_ShapeShift || party == nullptr) continue;
        const bool member = std::find(party->members.begin(), party->members.end(), u.Ptr_ShapeShift) !=
                            party->members.end();
        if (!member || !u.Ptr_ShapeShift->IsReadyToLevel()) continue;

        if (Grid != nullptr && Grid->IsValidHex(u.hex.x, u.hex.y)) QueueLenseMove(u.hex, LENSE_SPEED_LEVELUP);
        QueueEvent(CombatEventDefs::TYPE_PLAYSOUND)->intvars.push_back(SOUND_LEVELUP);
        auto flash = QueueEvent(CombatEventDefs::TYPE_FLASHSPRITECOLOR);
        if (GameEngine::Ptr_MapEngine != nullptr) flash->colors = GameEngine::Ptr_MapEngine->LevelUpFlash;
        flash->time = 1.0f;
        flash->objects.push_back(u.GetUnitGFXClassObject());
        QueueWait(*CombatEventHandler, 0.2f);
        auto text = std::make_shared<CombatEventClass>();
        text->FloatHexTextSingle(0.0f, EventHex(Units[i]), "LEVEL UP!", 0.15f, LEVELUP_TEXT);
        CombatEventHandler->AddEvent(text);
        QueueWait(*CombatEventHandler, 1.0f);
        QueueEvent(CombatEventDefs::TYPE_RESETALLUNITSPRITEREND);
        // The index refers to Units as it stands now, so the list must keep its order until this
        // event has run. It is queued last, behind the flash and the text.
        QueueEvent(CombatEventDefs::TYPE_LEVELUPUNIT)->intvars.push_back(static_cast<int>(i));
        SetPhase(PHASE_EXECUTEEVENTS, -1);
        return;
    }
    SetPhase(PHASE_VIEWCOMBATRESULTS, -1);
}

void CombatEngine::OpenUnitLevelupWindow(int unit) {
    PartyClass* party = PlayerParty();
    if (party == nullptr || party->members.empty()) {
        // Without party members no unit can pass the membership test in CheckForLevelUp, so this
        // leads on to the results and does not loop.
        SetPhase(PHASE_CHECKFORLEVELUP, -1);
        return;
    }
    // Turns an index in Units into a place in the party's member list, which the window works
    // with. An index out of range, or a body outside the party, falls back to member 0.
    int index = 0;
    if (unit >= 0 && unit < static_cast<int>(Units.size())) {
        const auto& body = Units[static_cast<std::size_t>(unit)]->Ptr_ShapeShift;
        const auto found = std::find(party->members.begin(), party->members.end(), body);
        if (found != party->members.end()) index = static_cast<int>(found - party->members.begin());
    }
    MenuClass& menu = *GameEngine::Ptr_MenuControl;
    menu.OpenWindow(MenuClass::MenuType::WINDOW_UNIT, true);
    if (auto* w = menu.Window_Unit ? menu.Window_Unit->get<UnitWindow>() : nullptr) {
        // The callback captures this engine, so the engine must outlive the open window. It is
        // also what resumes the level-up check once the player is done.
        w->Load(false, false, party->members[static_cast<std::size_t>(index)], GameEngine::Ptr_MapEngine->SaveData->PlayerParty, index, false, true,
                [this] { CloseUnitLevelupWindow(); }, nullptr);
    }
    SetPhase(PHASE_LEVELUPUNIT, -1);
}

void CombatEngine::CloseUnitLevelupWindow() {
    GameEngine::Ptr_MenuControl->OpenWindow(MenuClass::MenuType::WINDOW_COMBAT, true);
    SetPhase(PHASE_CHECKFORLEVELUP, -1);
}

// Each call adds the kills to the save and, after a flight, takes gold again, so it must run once
// per battle. An undecided result fills in no figures.
void CombatEngine::ShowCombatResults() {
    SaveDataClass* save = Save();
    if (save != nullptr) save->enemies_killed = Clamp32(std::int64_t{save->enemies_killed} + results_enemieskilled);
    if (auto* results = Ptr_Results ? Ptr_Results->get<ResultsWindow>() : nullptr) {
        if (Combat_Result == BATTLERESULT_WIN) {
            results->SetResultsWon(results_enemieskilled, results_experienceearned, results_experienceperunit);
        } else if (Combat_Result == BATTLERESULT_LOSS) {
            results->SetResultsLost();
        } else if (Combat_Result == BATTLERESULT_FLED) {
            int lost = 0;
            if (save != nullptr) {
                // The division drops the fraction: of 1010 gold, 1010 * 25 / 100 gives 252 lost.
                lost = Clamp32(std::int64_t{save->Gold.amount} * FLIGHT_GOLD_PERCENT / 100);
                save->Gold.Give(-lost, 0);
            }
            results->SetResultsFled(lost);
        }
    }
    if (Ptr_Results) Ptr_Results->setActive(true);
}

void CombatEngine::ReturnToMap() {
    Music->Play(MapMusic, false);
    GameEngine::Ptr_MenuControl->OpenWindow(MenuClass::MenuType::WINDOW_MAP, true);
    LeaveBattleOnMap();
}

// What every way back to the map owes it: no battle phase, no party left with nobody standing,
// and the player's leader as the party is now.
void CombatEngine::LeaveBattleOnMap() {
    // Cleared before the save is looked up, so the battle phase ends even when there is no save.
    Status.Phase = 0;
    SaveDataClass* save = Save();
    if (save == nullptr) return;
    if (MapClass* map = save->GetCurrentMapPtr()) map->CheckForMapForDeadParties();
    if (save->PlayerParty) save->PlayerParty->UpdateLeaderGraphic();
}

int CombatEngine::TallyGoldFromDeadEnemies() const {
    std::int64_t total = 0;
    for (const auto& u : Graveyard) {
        if (u->alignment != PartyAlignment::enemy || !u->Ptr_ShapeShift) continue;
        // Two fallen enemies carrying items worth 100 and 40 add 350 and 290, a total of 640. An
        // enemy with nothing on it still counts for the base.
        total += std::int64_t{u->Ptr_ShapeShift->TallyItemValue()} + GOLD_PER_FALLEN_ENEMY;
    }
    return Clamp32(total);
}

int CombatEngine::GetMaxItemLevelFromBattle() const {
    // Level 1 is the floor, and also the answer when nothing can be looted.
    int level = 1;
    for (const auto& s : LootableSlots(Graveyard)) level = std::max<int>(level, s->item->level);
    return level;
}

std::shared_ptr<ItemSlotClass> CombatEngine::GetRandomItemFromBattle() const {
    std::vector<std::shared_ptr<ItemSlotClass>> slots = LootableSlots(Graveyard);
    // Worked out from the worn items alone, before generated ones join the list, and then used as
    // both bounds for generating.
    int level = 1;
    for (const auto& s : slots) level = std::max<int>(level, s->item->level);
    // Counted before the loop because slots grows inside it. Three lootable slots get three
    // generated ones beside them, so worn and generated items start out equally likely. With no
    // loot at all, one item of level 1 is generated.
    const std::size_t made = std::max<std::size_t>(slots.size(), 1);
    for (std::size_t i = 0; i < made; ++i) {
        auto slot = std::make_shared<ItemSlotClass>();
        slot->Put_Random_Item(level, level);
        slots.push_back(slot);
    }
    // Removes generated slots that came out empty; the worn ones already passed that test in
    // LootableSlots.
    std::erase_if(slots, [](const auto& s) { return s->IsEmpty(); });
    // The caller gets an empty slot here, not null, so IsEmpty is the test for no loot.
    if (slots.empty()) return std::make_shared<ItemSlotClass>();
    // The upper bound is exclusive: six candidates give an index from 0 to 5. The pick may be a
    // fallen enemy's own slot, still shared with that unit.
    return slots[static_cast<std::size_t>(platform::Random::shared().range(0, static_cast<int>(slots.size())))];
}
