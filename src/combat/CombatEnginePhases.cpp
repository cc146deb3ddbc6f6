// The battle's phase machine: what entering each phase does, the work each battle frame does in
// the current phase, the end-of-turn decision, the turn start and the window callbacks.
#include <array>
#include <string>
#include <utility>

#include "battlefield/CombatGridClass.h"
#include "battlefield/CombatTutoral.h"
#include "battlefield/FloatingText.h"
#include "battlefield/MessageText.h"
#include "battlefield/ResultsWindow.h"
#include "battlefield/UnitGFXClass.h"
#include "combat/CombatEngine.h"
#include "combat/CombatEventClass.h"
#include "combat/CombatEventSystem.h"
#include "combat/CombatUnitClass.h"
#include "model/SaveDataClass.h"
#include "model/SpellInfoClass.h"
#include "overworld/MapEngine.h"
#include "platform/Log.h"
#include "shell/GameEngine.h"
#include "shell/MenuClass.h"
#include "shell/SoundClass.h"
#include "tables/SkillLUTClass.h"
#include "windows/BackpackWindow.h"
#include "windows/SettingsWindow.h"
#include "windows/SpellsWindow.h"
#include "windows/UnitWindow.h"
#include "windows/YesNoWindow.h"

namespace {

// Drives the battle as a state machine over Status.Phase. EnterPhase does the one-time work of a
// phase, such as buttons, highlights and windows, while PhaseFrame does the repeated work of the
// few phases that advance without input. Scripted moments are queued on CombatEventHandler and
// played in PHASE_EXECUTEEVENTS, with return_to_phase set beforehand to say where the battle goes
// on. A turn runs from UnitPreTurn through BeforeUnitTurn to PHASE_MOVEUNIT, and EndOfTurnCheck
// buries the fallen and decides the result. Window callbacks only close their window and choose
// the next phase.
constexpr int SOUND_CLICK = 12;
constexpr int SOUND_DEATH = 16;
constexpr int SOUND_ENTRANCE = 41;
constexpr int SOUND_DIALOG = 44;

// The array size is fixed at 21, so a new entry needs a larger size to compile. PHASE_MOVEUNIT,
// PHASE_LEVELUPUNIT and PHASE_UNITINFORCLICK are absent because EnterPhase logs them itself.
constexpr std::array<std::pair<int, const char*>, 21> PHASE_NAMES = {{
    {CombatEngine::PHASE_PLAYERSETUNITS, "PHASE_PLAYERSETUNITS"},
    {CombatEngine::PHASE_ADVANCETIMETILLUNITTURN, "PHASE_ADVANCETIMETILLUNITTURN"},
    {CombatEngine::PHASE_ENDUNITTURN, "PHASE_ENDUNITTURN"},
    {CombatEngine::PHASE_BEFOREUNITTURN, "PHASE_BEFOREUNITTURN"},
    {CombatEngine::PHASE_EXECUTEEVENTS, "PHASE_EXECUTEEVENTS"},
    {CombatEngine::PHASE_CONFIRMMOVE, "PHASE_CONFIRMMOVE"},
    {CombatEngine::PHASE_INFOUNITSELECT, "PHASE_INFOUNITSELECT"},
    {CombatEngine::PHASE_UNITINFOSCREEN, "PHASE_UNITINFOSCREEN"},
    {CombatEngine::PHASE_RUNYESNO, "PHASE_RUNYESNO"},
    {CombatEngine::PHASE_RUNFROMCOMBAT, "PHASE_RUNFROMCOMBAT"},
    {CombatEngine::PHASE_SETTINGS, "PHASE_SETTINGS"},
    {CombatEngine::PHASE_SELECTSPELL, "PHASE_SELECTSPELL"},
    {CombatEngine::PHASE_SELECTCASTRANGE, "PHASE_SELECTCASTRANGE"},
    {CombatEngine::PHASE_CONFIRMCASTAREA, "PHASE_CONFIRMCASTAREA"},
    {CombatEngine::PHASE_OPENBACKPACK, "PHASE_OPENBACKPACK"},
    {CombatEngine::PHASE_CHECKFORLEVELUP, "PHASE_CHECKFORLEVELUP"},
    {CombatEngine::PHASE_UNITPRETURN, "PHASE_UNITPRETURN"},
    {CombatEngine::PHASE_DIALOG, "PHASE_DIALOG"},
    {CombatEngine::PHASE_TUTORIAL, "PHASE_TUTORIAL"},
    {CombatEngine::PHASE_ENTERENEMYUNITS, "PHASE_ENTERENEMYUNITS"},
    {CombatEngine::PHASE_VIEWCOMBATRESULTS, "PHASE_VIEWCOMBATRESULTS"},
}};

// A phase that is not in the table logs nothing.
void LogPhase(int phase) {
    for (const auto& [p, name] : PHASE_NAMES) {
        if (p == phase) platform::Log::line(name);
    }
}

const platform::Color PROMPT_COLOR(0.5f, 1.0f, 0.8f, 1.0f);
const ByteColor POISON_TEXT(255, 255, 255, 255);
const ByteColor HEALTH_REGEN_TEXT(60, 255, 100, 255);
const ByteColor MAGIC_REGEN_TEXT(60, 100, 255, 255);
const ByteColor UNSUMMONED_TEXT(255, 60, 100, 255);
constexpr float DEATH_FLASH_TIME = 0.5f;
constexpr float ENTRANCE_WAIT = 1.2f;
constexpr float LENSE_SPEED_ENTRANCE = 10.0f;

// A unit without a body counts as dead, so callers may test it before touching Ptr_ShapeShift.
bool IsAlive(const CombatUnitClass& u) { return u.Ptr_ShapeShift && u.Ptr_ShapeShift->IsFlagOn(UnitClass::FLAG_IS_ALIVE); }

SoundClass* Sounds() { return GameEngine::Ptr_GameEngine ? GameEngine::Ptr_GameEngine->Sound : nullptr; }
void PlaySound(int n) {
    if (SoundClass* s = Sounds()) s->Play(n);
}

// Dereferences without a test, so the map engine and its save data must exist before a phase uses
// this.
SaveDataClass& Save() { return *GameEngine::Ptr_MapEngine->SaveData; }

// Gives null both for a missing window object and for one without the component, so one test at
// the call covers both.
template <class W>
W* WindowOn(platform::Object* o) {
    return o ? o->get<W>() : nullptr;
}

}  // namespace

// The event is added while still blank and callers fill in its fields afterwards. That relies on
// the handler sharing this object and not reading it until playback.
std::shared_ptr<CombatEventClass> CombatEngine::QueueEvent(int type) {
    auto e = std::make_shared<CombatEventClass>();
    e->type = type;
    CombatEventHandler->AddEvent(e);
    return e;
}

void CombatEngine::QueueLenseMove(Coords hex, float speed) {
    const platform::Vector2 pos = Grid->GetPosForHex(hex);
    auto e = std::make_shared<CombatEventClass>();
    e->MoveHexLense(pos, Grid->TranslateHexToGridPos(pos), Grid->GetDrawOrderForHex(hex), speed);
    CombatEventHandler->AddEvent(e);
}

// Being an ally is not enough: the AI flag or a berserk effect above zero hands the unit to
// AutoMove. An ally with berserk strength 0 is the player's, with strength 1 it is not.
bool CombatEngine::IsPlayerControlled(const CombatUnitClass& u) const {
    const UnitClass* body = u.Ptr_ShapeShift.get();
    return body && !body->IsFlagOn(UnitClass::FLAG_AI_ON) && u.alignment == PartyAlignment::ally &&
           body->EffectStrength(EffectsClass::TYPE_BERZERK) <= 0;
}

// Counts who is in Units, not who is alive, so the dead must be buried first. The ally test comes
// first, so a field with neither side left is a loss.
int CombatEngine::CheckForWinLoss() const {
    bool ally = false, enemy = false;
    for (const auto& u : Units) {
        ally = ally || u->alignment == PartyAlignment::ally;
        enemy = enemy || u->alignment == PartyAlignment::enemy;
    }
    if (!ally) return BATTLERESULT_LOSS;
    if (!enemy) return BATTLERESULT_WIN;
    return BATTLERESULT_UNDECIDED;
}

// The unit argument is an index into Units used by the info and spell phases; other callers pass
// -1. Cases that act for the current unit take it from GetCurrentMovingUnit instead.
void CombatEngine::EnterPhase(int phase, int unit) {
    const auto hide = [this] {
        HideAllButtons();
        HideAllPopups();
    };
    const auto clearMarks = [this] { HighLightValidTargets(nullptr, false); };
    // May be null when no unit has the turn, hence the tests in the cases below.
    const std::shared_ptr<CombatUnitClass> acting = GetCurrentMovingUnit();

    if (phase == PHASE_MOVEUNIT) {
        platform::Log::line("PHASE_MOVEUNIT = " + std::to_string(Status.Unit) + " name = " +
                            (acting && acting->Ptr_ShapeShift ? acting->Ptr_ShapeShift->name : std::string()));
    } else if (phase == PHASE_LEVELUPUNIT) {
        platform::Log::line("PHASE_LEVELUPUNITS");
    } else if (phase == PHASE_UNITINFORCLICK) {
        platform::Log::line("PHASE_UNITINFOSCREEN");
    } else {
        LogPhase(phase);
    }

    switch (phase) {
        case PHASE_PLAYERSETUNITS:
            hide();
            Grid->StopAllFlashingHexes();
            if (Btn_Done) Btn_Done->setActive(true);
            Grid->FlashPlayerArea(*StartAreaDOWN);
            Grid->SetHexLenseVisibility(false);
            if (Ptr_Message) {
                Ptr_Message->setActive(true);
                if (auto* m = Ptr_Message->get<CombatMessage>()) m->SetMessage("CLICK AND DRAG TO ARRANGE YOUR UNITS", PROMPT_COLOR);
            }
            break;
        case PHASE_ADVANCETIMETILLUNITTURN:
            hide();
            Grid->StopAllFlashingHexes();
            // Stats are brought up to date for the whole field before the time to the next turn is
            // worked out.
            for (const auto& u : Units) u->RefreshUnitStats();
            break;
        case PHASE_ENDUNITTURN:
            // ReleaseHex and BeforeUnitTurn start event playback without setting a return phase of
            // their own, so the value written here is the one they rely on.
            CombatEventHandler->return_to_phase = PHASE_ENDUNITTURN;
            EndOfTurnCheck();
            break;
        case PHASE_BEFOREUNITTURN:
            if (acting) {
                // Defending lasts through the other units' turns and ends when this unit's own
                // turn comes round.
                acting->isdefending = false;
                acting->RefreshUnitStats();
                if (UnitGFXClass* gfx = acting->Ref_UnitGFX.get()) gfx->UpdateBars(*acting->Ptr_ShapeShift);
            }
            hide();
            Grid->StopAllFlashingHexes();
            // A unit that is off the grid has no position to centre on, so the view and the lens
            // stay where they are.
            if (acting && Grid->IsValidHex(acting->hex.x, acting->hex.y)) {
                const platform::Vector2 pos = Grid->GetPosForHex(acting->hex);
                CenterViewOnPos(pos);
                Grid->SetHexLenseVisibility(true);
                Grid->SetHexLensePos(pos);
                Grid->SetHexLenseOrder(Grid->GetDrawOrderForHex(acting->hex));
            }
            // A zero timer lets BeforeUnitTurn go ahead on its first frame: 0 minus 0.02 is
            // already not above zero.
            Timer_BeforeTurnWait = 0.0f;
            break;
        case PHASE_MOVEUNIT:
            // The highlights and valid moves were prepared by BeforeUnitTurn just before this
            // phase, for player and AI units alike.
            if (acting && IsPlayerControlled(*acting)) SetPlayerButtons(Status.Unit);
            else AutoMove(Status.Unit);
            break;
        // Popups are left open here, unlike in the phases that call hide.
        case PHASE_EXECUTEEVENTS: HideAllButtons(); break;
        case PHASE_CONFIRMMOVE:
            hide();
            SetMoveConfirmMoveButtons(Status.Unit);
            // The unit's own hex flashes because clicking it is how ReleaseHex ends the turn
            // without an attack.
            if (acting) Grid->SetHexToFlash(acting->hex.x, acting->hex.y, CombatGridClass::FLASH_ALLYTURN);
            break;
        case PHASE_INFOUNITSELECT:
            hide();
            if (Btn_Cancel) Btn_Cancel->setActive(true);
            Grid->StopAllFlashingHexes();
            clearMarks();
            for (const auto& u : Units) Grid->SetHexToFlash(u->hex.x, u->hex.y, CombatGridClass::FLASH_INFO);
            break;
        case PHASE_UNITINFOSCREEN:
        // Both phases open the same window; they differ only in where CloseUnitInfoScreen returns
        // to.
        case PHASE_UNITINFORCLICK:
            hide();
            OpenUnitInfo(unit);
            break;
        case PHASE_RUNYESNO:
            hide();
            if (auto* ask = WindowOn<YesNoWindow>(GameEngine::Ptr_MenuControl->Window_YesNo)) {
                // The callbacks capture this, so the engine must outlive the open window. The same
                // holds for the other windows loaded below.
                ask->Load("RUN?", [this] { RunYes(); }, [this] { RunNo(); });
            }
            break;
        case PHASE_RUNFROMCOMBAT:
            hide();
            // Set before EndCombat so that the result is already in place when the battle is
            // closed. Fleeing passes false, as a loss does.
            Combat_Result = BATTLERESULT_FLED;
            EndCombat(false);
            break;
        case PHASE_SETTINGS:
            hide();
            if (platform::Object* w = GameEngine::Ptr_MenuControl->Window_Settings) {
                MenuClass::SetWindowEnabled(*w, true, true);
                if (auto* settings = w->get<SettingsWindow>()) settings->Load([this] { CloseSettingsWindow(); }, false, false, true, true);
            }
            break;
        case PHASE_SELECTSPELL:
            hide();
            if (auto* spells = WindowOn<SpellsWindow>(GameEngine::Ptr_MenuControl->Window_Spells)) {
                spells->SetPos({0.0f, 0.0f});
                // An index outside Units gives the window a null unit rather than reading past the
                // list.
                const bool known = unit >= 0 && unit < static_cast<int>(Units.size());
                spells->Load(true, true, known ? Units[static_cast<std::size_t>(unit)]->Ptr_ShapeShift : nullptr, -1,
                             [this] { CloseSpellsWindow(); });
            }
            break;
        case PHASE_SELECTCASTRANGE:
            // Needs both a current unit and a chosen spell; without them only the cancel button is
            // shown.
            if (acting && Status.spellinfo) HighlightSpellEffectRange(*acting, *Status.spellinfo);
            if (Btn_Cancel) Btn_Cancel->setActive(true);
            break;
        case PHASE_CONFIRMCASTAREA:
            if (Btn_Cancel) Btn_Cancel->setActive(true);
            // The cast can be confirmed by button here, besides the click on the aimed area
            // handled in ReleaseHex.
            if (Btn_Done) Btn_Done->setActive(true);
            break;
        case PHASE_OPENBACKPACK:
            hide();
            if (auto* bag = WindowOn<BackpackWindow>(GameEngine::Ptr_MenuControl->Window_Backpack)) {
                bag->SetPos({0.0f, 0.0f});
                bag->Load(ItemClass::Slots::None, true, "BACKPACK", true, true, true, false, true, false, false, nullptr,
                          nullptr, [this] { CloseBackPack(); });
            }
            break;
        case PHASE_LEVELUPUNIT:
            hide();
            Grid->StopAllFlashingHexes();
            clearMarks();
            break;
        case PHASE_DIALOG:
            hide();
            Grid->StopAllFlashingHexes();
            clearMarks();
            if (Ptr_CombatDialog) Ptr_CombatDialog->setActive(true);
            if (Ptr_Overlay) Ptr_Overlay->setActive(true);
            PlaySound(SOUND_DIALOG);
            break;
        case PHASE_TUTORIAL: {
            CombatEventHandler->return_to_phase = PHASE_TUTORIAL;
            hide();
            Grid->StopAllFlashingHexes();
            Grid->SetHexLenseVisibility(false);
            SaveDataClass& save = Save();
            // The tutorial runs once per save. When the flag is already off, the phase passes
            // straight on to PHASE_ENDUNITTURN and breaks out so that nothing else is opened.
            if (!save.showbattletutorial) {
                SetPhase(PHASE_ENDUNITTURN, -1);
                break;
            }
            // Cleared before the tutorial starts, so breaking it off midway does not bring it back
            // in the next battle.
            save.showbattletutorial = false;
            if (Ptr_Tutorial) {
                Ptr_Tutorial->setActive(true);
                if (auto* tutorial = Ptr_Tutorial->get<CombatTutoral>()) tutorial->BeginTutorial();
            }
            break;
        }
        case PHASE_ENTERENEMYUNITS:
            // Only a starting value: EnterEnemyUnits replaces it with PHASE_PLAYERSETUNITS once it
            // has queued the entrance.
            CombatEventHandler->return_to_phase = PHASE_ENTERENEMYUNITS;
            hide();
            Grid->StopAllFlashingHexes();
            Grid->SetHexLenseVisibility(false);
            break;
        case PHASE_VIEWCOMBATRESULTS:
            hide();
            Grid->StopAllFlashingHexes();
            clearMarks();
            ShowCombatResults();
            break;
        default: break;
    }
}

// Phases not listed here wait for a click, a button or a window callback and need no work per
// frame.
void CombatEngine::PhaseFrame(float time) {
    switch (Status.Phase) {
        case PHASE_ADVANCETIMETILLUNITTURN: AdvanceTimeTillUnitTurn(); break;
        case PHASE_ENDUNITTURN:
            // The burials were done on entry by EndOfTurnCheck, so the bars are refreshed only for
            // units still on the field.
            RefreshAllUnitBars();
            SetPhase(PHASE_ADVANCETIMETILLUNITTURN, -1);
            break;
        case PHASE_BEFOREUNITTURN: BeforeUnitTurn(time); break;
        // Within this function, queued events advance only in this phase, so code that queues them
        // must also switch to it.
        case PHASE_EXECUTEEVENTS: CombatEventHandler->Update(time); break;
        case PHASE_CHECKFORLEVELUP: CheckForLevelUp(); break;
        case PHASE_UNITPRETURN: UnitPreTurn(); break;
        case PHASE_ENTERENEMYUNITS: EnterEnemyUnits(); break;
        default: break;
    }
}

// Buries the dead, then settles the battle in a fixed order: a fallen must-survive unit, no
// allies, no enemies, a fallen kill target. If the last enemy and a must-survive unit fall in the
// same turn, the result is a loss.
void CombatEngine::EndOfTurnCheck() {
    bool winUnitFell = false;
    bool loseUnitFell = false;
    // A burial shifts the next unit into the freed place, where this pass skips it; passes repeat
    // until one buries nobody.
    for (bool buried = true; buried;) {
        buried = false;
        for (std::size_t i = 0; i < Units.size(); ++i) {
            // A copy, not a reference: burial takes the entry out of Units while the unit is still
            // in use.
            const std::shared_ptr<CombatUnitClass> u = Units[i];
            if (IsAlive(*u)) continue;
            // The flags are noted before the burial, because the later passes no longer see this
            // unit.
            if (u->Ptr_ShapeShift && u->Ptr_ShapeShift->IsFlagOn(UnitClass::FLAG_WIN_IF_KILLED)) winUnitFell = true;
            if (u->Ptr_ShapeShift && u->Ptr_ShapeShift->IsFlagOn(UnitClass::FLAG_LOSE_IF_KILLED)) loseUnitFell = true;
            BuryUnit(u);
            buried = true;
        }
    }
    // Runs after the burials because CheckForWinLoss goes by list membership alone.
    Combat_Result = CheckForWinLoss();
    if (loseUnitFell) {
        Combat_Result = BATTLERESULT_LOSS;
        EndCombat(false);
    } else if (Combat_Result == BATTLERESULT_LOSS) {
        EndCombat(false);
    } else if (Combat_Result == BATTLERESULT_WIN) {
        EndCombat(true);
    } else if (winUnitFell) {
        // Other enemies may still stand, so the undecided result from CheckForWinLoss is
        // overwritten.
        Combat_Result = BATTLERESULT_WIN;
        EndCombat(true);
    }
}

// Decides how a turn opens. A dead unit or an expired summon gets a queued scene instead of a
// move; any other unit gets its highlights and goes on to PHASE_MOVEUNIT.
void CombatEngine::BeforeUnitTurn(float time) {
    Timer_BeforeTurnWait -= time;
    if (Timer_BeforeTurnWait > 0.0f) return;
    Timer_BeforeTurnWait = 0.0f;
    const std::shared_ptr<CombatUnitClass> u = GetCurrentMovingUnit();
    // The phase is unchanged here, so the lookup is tried again on the next frame.
    if (!u) return;

    bool scripted = false;
    // Poison in UnitPreTurn can kill the unit just before this point. The scene only hides it;
    // removal from Units is left to EndOfTurnCheck.
    if (!IsAlive(*u)) {
        QueueEvent(CombatEventDefs::TYPE_PLAYSOUND)->intvars.push_back(SOUND_DEATH);
        auto flash = QueueEvent(CombatEventDefs::TYPE_FLASHSPRITECOLOR);
        flash->colors = DeathFlash;
        flash->time = DEATH_FLASH_TIME;
        flash->objects.push_back(u->GetUnitGFXClassObject());
        flash->truefalse = true;
        auto wait = std::make_shared<CombatEventClass>();
        // One second of waiting covers the 0.5 second flash before the unit is hidden.
        wait->Wait(1.0f);
        CombatEventHandler->AddEvent(wait);
        auto hideUnit = QueueEvent(CombatEventDefs::TYPE_SETUNITVISIBILITY);
        hideUnit->units.push_back(u);
        hideUnit->truefalse = false;
        scripted = true;
    }
    // A summon's time runs out with its effect, but it leaves only when its own turn comes.
    if (u->is_summoned && u->Ptr_ShapeShift && u->Ptr_ShapeShift->EffectStrength(EffectsClass::TYPE_SUMMON) <= 0) {
        QueueEvent(CombatEventDefs::TYPE_PLAYSOUND)->intvars.push_back(SOUND_DEATH);
        auto text = std::make_shared<CombatEventClass>();
        text->FloatHexTextSingle(0.0f, EventHex(u), "UNSUMMONED", 0.15f, UNSUMMONED_TEXT);
        CombatEventHandler->AddEvent(text);
        auto fade = QueueEvent(CombatEventDefs::TYPE_FADEOUTSPRITE);
        fade->units.push_back(u);
        fade->floatvars.push_back(1.0f);
        auto wait = std::make_shared<CombatEventClass>();
        wait->Wait(1.0f);
        CombatEventHandler->AddEvent(wait);
        // Queued last, after the fade and the wait, so the unit is not taken away while it is
        // still visible.
        QueueEvent(CombatEventDefs::TYPE_DELETEUNIT)->units.push_back(u);
        scripted = true;
    }
    if (scripted) {
        SetPhase(PHASE_EXECUTEEVENTS, -1);
        return;
    }
    // Both highlights come before the phase change, because entering PHASE_MOVEUNIT may run
    // AutoMove at once, and ReleaseHex checks clicks against valid moves and targets.
    HighLightMovementArea(*u);
    HighLightValidTargets(u.get(), true);
    SetPhase(PHASE_MOVEUNIT, -1);
}

// Copies the text template and hangs it on the unit's hex, so the text stays there if the unit
// moves. Without a template, or for a unit off the grid, nothing is shown.
void CombatEngine::RisingText(const CombatUnitClass& u, const std::string& text, ByteColor color) {
    if (Ptr_UnitTextObj == nullptr || !Grid->IsValidHex(u.hex.x, u.hex.y)) return;
    platform::Object* hexObj = Grid->HexAt(u.hex.x, u.hex.y).GetHexObj();
    platform::Object& copy = GameEngine::MakeCopyOfObj(*Ptr_UnitTextObj);
    copy.setParent(hexObj, false);
    copy.setLocalPosition(platform::Vector3(0.0f, 0.0f, 0.0f));
    if (auto* t = copy.get<SpriteTextClass>()) {
        t->DisplayRisingText(0.0f, text, "Effects", 30, 0.05f, color, platform::Vector2(0.006f, 0.008f));
    }
}

// Applies poison first and regeneration after it, once per turn, since it leaves the phase at the
// end. A unit that dies here is dealt with in BeforeUnitTurn.
void CombatEngine::UnitPreTurn() {
    const std::shared_ptr<CombatUnitClass> u = GetCurrentMovingUnit();
    if (u && u->Ptr_ShapeShift) {
        UnitClass& body = *u->Ptr_ShapeShift;
        if (body.EffectStrength(EffectsClass::TYPE_POISON) > 0) {
            // The damage is dealt while the argument is evaluated, so it applies even if
            // RisingText shows nothing. Amounts are divided by ten for display and the remainder
            // is dropped: 47 shows as 4.
            RisingText(*u, std::to_string(body.TakePoisonDamage(false) / 10), POISON_TEXT);
        }
        if (body.HasSkill(SkillLUTClass::HEALTH_REGEN, true)) {
            if (const int healed = body.RegenerateHealth(); healed > 0) RisingText(*u, std::to_string(healed / 10), HEALTH_REGEN_TEXT);
        }
        if (body.HasSkill(SkillLUTClass::MAGIC_REGEN, true)) {
            if (const int restored = body.RegenerateMagic(); restored > 0) RisingText(*u, std::to_string(restored / 10), MAGIC_REGEN_TEXT);
        }
    }
    SetPhase(PHASE_BEFOREUNITTURN, -1);
}

// Brings in enemies that have not yet appeared, as one shared entrance, then moves the lens to the
// player's edge and starts playback that ends in unit placement.
void CombatEngine::EnterEnemyUnits() {
    const int W = Grid->Width;
    const int H = Grid->Height;
    UnitList appearing;
    for (const auto& u : Units) {
        if (u->alignment != PartyAlignment::enemy || u->hasappeared) continue;
        // Marked at once, so a second run of this phase would not bring the same unit in again.
        u->hasappeared = true;
        if (UnitGFXClass* gfx = u->Ref_UnitGFX.get()) gfx->FadeIn(1.0f);
        appearing.push_back(u);
    }
    if (!appearing.empty()) {
        // The middle of the last row: with a grid 9 wide and 12 high this is hex (4,11).
        QueueLenseMove(Coords{W / 2, H - 1, 0}, LENSE_SPEED_ENTRANCE);
        QueueEvent(CombatEventDefs::TYPE_PLAYSOUND)->intvars.push_back(SOUND_ENTRANCE);
        auto show = QueueEvent(CombatEventDefs::TYPE_SETUNITVISIBILITY);
        show->units = appearing;
        show->truefalse = true;
        auto wait = std::make_shared<CombatEventClass>();
        // The wait of 1.2 seconds outlasts the 1 second fade, so unit details appear only on fully
        // visible sprites.
        wait->Wait(ENTRANCE_WAIT);
        CombatEventHandler->AddEvent(wait);
        auto details = QueueEvent(CombatEventDefs::TYPE_SETUNITDETAILSVISIBILITY);
        details->units = appearing;
        details->truefalse = true;
    }
    // Overrides the value set on entry; otherwise playback would lead back into this phase.
    CombatEventHandler->return_to_phase = PHASE_PLAYERSETUNITS;
    // Queued even when nobody new appeared, so playback has an event in either case.
    QueueLenseMove(Coords{W / 2 + 1, 0, 0}, LENSE_SPEED_ENTRANCE);
    SetPhase(PHASE_EXECUTEEVENTS, -1);
}

void CombatEngine::OpenUnitInfo(int unit) {
    MenuClass& menu = *GameEngine::Ptr_MenuControl;
    if (unit < 0 || unit >= static_cast<int>(Units.size()) || menu.Window_Unit == nullptr) {
        // Nobody to show: back to where the player asked from.
        CloseUnitInfoScreen();
        return;
    }
    MenuClass::SetWindowEnabled(*menu.Window_Unit, true, true);
    if (auto* w = menu.Window_Unit->get<UnitWindow>()) {
        w->SetPos({0.0f, 0.0f});
        w->Load(false, true, Units[static_cast<std::size_t>(unit)]->Ptr_ShapeShift, nullptr, -1, false, false,
                [this] { CloseUnitInfoScreen(); }, nullptr);
    }
}

void CombatEngine::CloseUnitInfoScreen() {
    PlaySound(SOUND_CLICK);
    MenuClass& menu = *GameEngine::Ptr_MenuControl;
    if (menu.Window_Unit) MenuClass::SetWindowEnabled(*menu.Window_Unit, false, false);
    if (menu.Window_Combat) MenuClass::SetWindowEnabled(*menu.Window_Combat, true, true);
    // Depends on Status.Phase still naming the phase that opened the window. A right-click
    // inspection resumes the move directly, while the info button's path returns to picking
    // another unit.
    SetPhase(Status.Phase == PHASE_UNITINFORCLICK ? PHASE_MOVEUNIT : PHASE_INFOUNITSELECT, -1);
}

// Returning through PHASE_BEFOREUNITTURN rather than PHASE_MOVEUNIT rebuilds the highlights and
// valid moves that the cast selection may have replaced.
void CombatEngine::CloseSpellsWindow() { SetPhase(PHASE_BEFOREUNITTURN, -1); }

void CombatEngine::CloseBackPack() { SetPhase(PHASE_BEFOREUNITTURN, -1); }

// Only switches phase; entering PHASE_RUNFROMCOMBAT sets the result and ends the battle.
void CombatEngine::RunYes() { SetPhase(PHASE_RUNFROMCOMBAT, -1); }

void CombatEngine::RunNo() { SetPhase(PHASE_BEFOREUNITTURN, -1); }

// The window is disabled here before the turn resumes, and BeforeUnitTurn then brings the player's
// buttons back.
void CombatEngine::CloseSettingsWindow() {
    if (platform::Object* w = GameEngine::Ptr_MenuControl->Window_Settings) MenuClass::SetWindowEnabled(*w, false, false);
    SetPhase(PHASE_BEFOREUNITTURN, -1);
}
