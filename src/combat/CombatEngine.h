#pragma once
// The battle controller: one behaviour on GameEngine::Obj_CombatEngine. Its scene object is active
// only while a battle is on screen. The phase machine, set-up, targeting and the end of a battle
// are filled in by the combat work; this class carries the fields and operations the rest of the
// game already calls.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/ByteColor.h"
#include "model/Coords.h"
#include "model/PartyAlignment.h"
#include "model/UnitGFXDirection.h"
#include "platform/Color.h"
#include "platform/Object.h"
#include "platform/PointerEvents.h"
#include "platform/Vec.h"

class SoundClass;
class MusicClass;
class CombatGridClass;
class CombatEventSystem;
class CombatEventClass;
class CombPathfindClass;
class CombatAIClass;
class CombatMoveClass;
class CombatUnitClass;
class PartyClass;
class UnitClass;
class ItemSlotClass;
class SpellInfoClass;

class CombatEngine : public platform::Behaviour {
public:
    // The battle's phase record.
    class CombatPhaseClass {
    public:
        int Phase = 0;
        int Unit = -1;
        float Wait = 0.0f;
        Coords hex{-1, -1, 0};
        std::shared_ptr<SpellInfoClass> spellinfo;
        bool Grid_Drag = false;
    };

    // A party waiting for battle, with the direction it was met from.
    class CombatCueClass {
    public:
        UnitGFXDirection direction = UnitGFXDirection::down;
        std::shared_ptr<PartyClass> Party;
    };

    using UnitList = std::vector<std::shared_ptr<CombatUnitClass>>;

    static constexpr int PHASE_PLAYERSETUNITS = 1;
    static constexpr int PHASE_ADVANCETIMETILLUNITTURN = 2;
    static constexpr int PHASE_ENDUNITTURN = 3;
    static constexpr int PHASE_BEFOREUNITTURN = 4;
    static constexpr int PHASE_MOVEUNIT = 5;
    static constexpr int PHASE_EXECUTEEVENTS = 6;
    static constexpr int PHASE_CONFIRMMOVE = 7;
    static constexpr int PHASE_INFOUNITSELECT = 8;
    static constexpr int PHASE_UNITINFOSCREEN = 9;
    static constexpr int PHASE_RUNYESNO = 10;
    static constexpr int PHASE_RUNFROMCOMBAT = 11;
    static constexpr int PHASE_SETTINGS = 12;
    static constexpr int PHASE_SELECTSPELL = 13;
    static constexpr int PHASE_SELECTCASTRANGE = 14;
    static constexpr int PHASE_CONFIRMCASTAREA = 15;
    static constexpr int PHASE_OPENBACKPACK = 16;
    static constexpr int PHASE_CHECKFORLEVELUP = 17;
    static constexpr int PHASE_LEVELUPUNIT = 18;
    static constexpr int PHASE_UNITPRETURN = 19;
    static constexpr int PHASE_DIALOG = 20;
    static constexpr int PHASE_TUTORIAL = 21;
    static constexpr int PHASE_ENTERENEMYUNITS = 22;
    static constexpr int PHASE_UNITINFORCLICK = 23;
    static constexpr int PHASE_VIEWCOMBATRESULTS = 100;

    // How far from a hex centre a grid point still picks that hex.
    static constexpr float HEX_PICK_RADIUS = 1.6f;
    static constexpr int TURN_LENGTH = 10000;
    static constexpr int BATTLERESULT_UNDECIDED = 0;
    static constexpr int BATTLERESULT_WIN = 1;
    static constexpr int BATTLERESULT_LOSS = 2;
    static constexpr int BATTLERESULT_FLED = 3;

    // Set in the scene.
    std::vector<ByteColor> PhysicalHitFlash;
    std::vector<ByteColor> DeathFlash;
    std::vector<platform::Object*> SpecialEffects;
    platform::Object* Ptr_BackgroundObj = nullptr;
    platform::Object* Ptr_Grid = nullptr;
    platform::Object* Ptr_Units = nullptr;
    platform::Object* Ptr_HexObj = nullptr;
    platform::Object* Ptr_UnitTextObj = nullptr;
    platform::Object* Ptr_SwordsObj = nullptr;
    platform::Object* Ptr_CombatWindow = nullptr;
    platform::Object* Ptr_GridWindow = nullptr;
    platform::Object* Ptr_HEXCoordsObj = nullptr;
    platform::Object* Ptr_SpellNamePopup = nullptr;
    platform::Object* Ptr_TintLayer = nullptr;
    platform::Object* Ptr_FlashLayer = nullptr;
    platform::Object* Ptr_Results = nullptr;
    platform::Object* Ptr_CombatDialog = nullptr;
    platform::Object* Ptr_Overlay = nullptr;
    platform::Object* Ptr_Tutorial = nullptr;
    platform::Object* Ptr_Message = nullptr;
    platform::Object* Btn_Done = nullptr;
    platform::Object* Btn_Info = nullptr;
    platform::Object* Btn_Defend = nullptr;
    platform::Object* Btn_Auto = nullptr;
    platform::Object* Btn_Cancel = nullptr;
    platform::Object* Btn_Item = nullptr;
    platform::Object* Btn_Options = nullptr;
    platform::Object* Btn_Run = nullptr;
    platform::Object* Btn_Spell = nullptr;

    // Taken or made at initialisation.
    SoundClass* Sound = nullptr;
    MusicClass* Music = nullptr;
    CombatGridClass* Grid = nullptr;
    std::shared_ptr<CombatAIClass> AIEngine;
    std::shared_ptr<CombPathfindClass> Pathfind;

    // The unit lists.
    UnitList Benchwarmers;
    UnitList Units;
    UnitList Graveyard;
    std::vector<Coords> ValidTargets;
    std::vector<Coords> ValidMoves;
    std::vector<Coords> ValidRange;
    std::vector<Coords> ValidArea;
    std::vector<Coords> StartAreaUP;
    std::shared_ptr<std::vector<Coords>> StartAreaDOWN = std::make_shared<std::vector<Coords>>();
    // The same list object as StartAreaDOWN once a battle is set up.
    std::shared_ptr<std::vector<Coords>> Ptr_PlayerArea = StartAreaDOWN;

    int Combat_Result = BATTLERESULT_UNDECIDED;
    bool isbossbattle = false;
    int MapMusic = 0;
    int results_enemieskilled = 0;
    int results_experienceearned = 0;
    int results_experienceperunit = 0;

    CombatPhaseClass Status;
    std::shared_ptr<CombatEventSystem> CombatEventHandler;
    std::vector<CombatCueClass> CombatCue;
    std::vector<std::shared_ptr<ItemSlotClass>> DroppedItemList;
    float Timer_BeforeTurnWait = 0.0f;
    int pressedunit = -1;
    // Watchers of the AI's real decisions (empty in play; test harnesses check what a decision
    // leaves): before GetBestMove, and with its pick before the move is carried out.
    std::function<void(int unit)> BeforeAIDecision;
    std::function<void(int unit, const CombatMoveClass& move)> AfterAIDecision;

    CombatEngine();
    ~CombatEngine() override;

    // Start-up and frame.
    void Init();
    void UpdateCombatEngine(float time);

    // Battle queue.
    void AddToCombatCue(const std::shared_ptr<PartyClass>& Ptr_Party, UnitGFXDirection direction);
    int CountCombatCue() const { return static_cast<int>(CombatCue.size()); }
    bool CombatIsWaiting() const { return CountCombatCue() > 0; }
    void ClearCombatCue() { CombatCue.clear(); }

    void SetPhase(int phase, int unit);
    void SetMapMusic(int m) { MapMusic = m; }
    void OpenCombatWindow();
    // Back to the overworld after a battle: the map's music again, the map mode, then as below.
    void ReturnToMap();
    // No battle phase, parties with nobody standing gone from the map, the leader's sprite fresh.
    void LeaveBattleOnMap();

    // The nine battle buttons.
    void HideAllButtons();
    void SetColorAllButtons(platform::Color col);

    static bool IsValidHexInList(int x, int y, const std::vector<Coords>& Ptr_Hexes);
    // Reach and targets (CombatTargets.cpp).
    // The hexes of other sides' units the unit's weapon reaches from (x, y), in reach order.
    std::vector<Coords> GetValidTargetsForUnit(const CombatUnitClass& Ptr_U, int x, int y) const;
    bool IsValidTarget(int x, int y) const;
    bool IsValidMove(int x, int y) const;
    bool IsThisLineFreeOfObstacles(Coords from, Coords to) const;
    // Any unit, whatever its side, or an obstacle between the two hex centres blocks the line;
    // the side is not read.
    bool ThereIsLineOfSight(Coords fromhex, Coords tohex, PartyAlignment alignment) const;

    // Who stands where: the index in Units of the first unit on (x, y), or -1; the first unit of
    // the list (Units when none is given) on (x, y), dead ones included, or nothing.
    int CheckHexForUnit(int x, int y) const;
    std::shared_ptr<CombatUnitClass> GetUnitPtrInHex(int x, int y, const UnitList* ptr_units = nullptr) const;
    // The same unit of Units, only looked at: the fills and the AI ask for it on every hex.
    const CombatUnitClass* UnitOnHex(int x, int y) const;
    // A unit may be put on the hex and none stands there.
    bool IsHexIsAvailable(int x, int y) const;

    // The hexes a cast may be aimed at around the caster (isrange), or the hexes it affects around
    // its target, each with its ring from the centre. Never fails; may be empty.
    std::vector<Coords> GetValidHexesForSpell(const CombatUnitClass& Ptr_Caster, const SpellInfoClass& spellinfo,
                                              int centerx, int centery, int range, bool isrange) const;
    // A fallen unit back from the graveyard to the end of the field's list, with no initiative.
    // The caller places it and gives it its health.
    void ResurrectUnit(const std::shared_ptr<CombatUnitClass>& u);

    // Grid input: points are grid-local, drags are the previous minus the current screen position.
    void PointerDown(platform::Vector2 pos, platform::PointerButton b);
    void PointerUp(platform::Vector2 pos, platform::PointerButton b);
    void Drag(platform::Vector2 movepos, platform::Vector2 worldpos);
    void PressHex(int x, int y, platform::PointerButton b);
    void ReleaseHex(int x, int y, platform::PointerButton b);

    // What the presentation scripts ask of the controller (CombatEnginePresentation.cpp).
    void CenterViewOnPos(platform::Vector2 pos);
    void DeleteUnit(const std::shared_ptr<CombatUnitClass>& u);
    void SetValidCrossingHexes(const CombatUnitClass& Ptr_U);
    void HighLightMovementArea(const CombatUnitClass& Ptr_U);
    void HighLightValidTargets(const CombatUnitClass* Ptr_U, bool showtargets);
    void HighlightSpellEffectRange(const CombatUnitClass& Ptr_U, const SpellInfoClass& info);
    void HighlightSpellEffectArea(const SpellInfoClass& info);
    // Aiming a spell (CombatSpellTargeting.cpp): a tap on a hex of the range picks the target.
    void ClickAndSelectCastArea(int hx, int hy, bool forcevalidhex);

    // The end of a battle (CombatEngineEnd.cpp).
    void OpenUnitLevelupWindow(int unit);
    void CloseUnitLevelupWindow();
    // Worth of what the fallen enemies wore, plus a base for each; the results pay a share of it.
    int TallyGoldFromDeadEnemies() const;
    int GetMaxItemLevelFromBattle() const;
    std::shared_ptr<ItemSlotClass> GetRandomItemFromBattle() const;

    // Set-up of a battle from the queue (CombatEngineSetup.cpp).
    bool DoWaitingCombat();
    void LoadAllParties();
    void LoadParty(const std::shared_ptr<PartyClass>& p);
    void AddBattleUnit(const std::shared_ptr<UnitClass>& Ptr_Unit, PartyAlignment alignment, int hx, int hy,
                       const std::shared_ptr<PartyClass>& ptr_party);
    void OrganizeUnits();

    // The unit lists (CombatUnitLists.cpp).
    void BuryUnit(const std::shared_ptr<CombatUnitClass>& u);
    void DeleteBattleUnit(UnitList& unitlist, int index);
    std::shared_ptr<CombatUnitClass> GetCurrentMovingUnit() const;
    UnitList& GetUnitList() { return Units; }
    UnitList& GetGraveYardList() { return Graveyard; }
    int FindUnitByName(const std::string& name) const;
    void RefreshAllUnitBars();
    void PrintUnitList() const;
    // A fresh deep copy of every field unit, index for index, for one simulated move.
    UnitList MakeCopyOfUnits(bool oneblock = true) const;

    // The phase machine (CombatEnginePhases.cpp) and the end of a battle.
    int CheckForWinLoss() const;
    bool IsPlayerControlled(const CombatUnitClass& u) const;
    void EndCombat(bool giveexperience);
    void PlayerCastSpell(const std::shared_ptr<SpellInfoClass>& info);
    // Window callbacks.
    void CloseUnitInfoScreen();
    void CloseSpellsWindow();
    void CloseBackPack();
    void RunYes();
    void RunNo();
    void CloseSettingsWindow();

    // The nine buttons' handlers and the hotkeys (CombatEngineButtons.cpp).
    void OK_Btn();
    void Info_Btn();
    void Defend_Btn();
    void Run_Btn();
    void Settings_Btn();
    void AI_Btn();
    void Spell_Btn();
    void Item_Btn();
    void Cancel_Btn();
    void HideAllPopups();
    void SetPlayerButtons(int unit);
    void SetMoveConfirmMoveButtons(int unit);
    void Debug_WinCombat();
    // True when a key pressed one of the buttons; the frame then does nothing else.
    bool PollHotkeys();

    // Turn order (CombatTurnOrder.cpp).
    void AdvanceTime();
    int GetNextUnitWhichHasTurn() const;
    void AdvanceTimeTillUnitTurn();
    void AutoMove(int unit);
    // Queues a move of the hex lens onto hex at the given speed.
    void QueueLenseMove(Coords hex, float speed);
    // Appends a fresh event of the type to the presentation queue and returns it for filling.
    std::shared_ptr<CombatEventClass> QueueEvent(int type);

private:
    // Frame work and entry steps of the phase machine (CombatEnginePhases.cpp).
    void EnterPhase(int phase, int unit);
    void PhaseFrame(float time);
    void EndOfTurnCheck();
    void BeforeUnitTurn(float time);
    void UnitPreTurn();
    void EnterEnemyUnits();
    void CheckForLevelUp();
    void ShowCombatResults();
    void RisingText(const CombatUnitClass& u, const std::string& text, ByteColor color);
    void OpenUnitInfo(int unit);
    // The aimed cast carried out on the field, as OK or a tap on its area confirms it.
    void CastAimedSpell();
    void ShowSpellName(const SpellInfoClass& info);

    std::array<platform::Object*, 9> Buttons() const {
        return {Btn_Done, Btn_Info, Btn_Defend, Btn_Auto, Btn_Cancel, Btn_Item, Btn_Options, Btn_Run, Btn_Spell};
    }
};
