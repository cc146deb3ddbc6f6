// Presses, drags and releases on the battle grid: arranging units before the battle, moving and
// attacking on a turn, picking a unit to inspect, aiming a spell, and scrolling the grid.
#include "battlefield/CombatGridClass.h"
#include "battlefield/UnitGFXClass.h"
#include "combat/CombatEngine.h"
#include "combat/CombatEventClass.h"
#include "combat/CombatEventSystem.h"
#include "combat/CombatUnitClass.h"
#include "model/SpellInfoClass.h"
#include "shell/SoundClass.h"

namespace {

// Pointer input on the battle grid becomes unit placement, queued events and phase changes. During
// setup, a press stores the index of the picked unit in pressedunit, dragging moves only its
// sprite, and the release places it, swaps it or puts it back. In the later phases the release is
// what acts, and its meaning depends on Status.Phase. Dragging with no unit held scrolls the grid
// and sets Status.Grid_Drag, which makes both press and release return early.
constexpr int SOUND_CLICK = 12;
constexpr int DRAG_SORT_ORDER = 1000;

}  // namespace

// Scrolling phases with nothing picked up drag the grid; while that flag is set, the hex under
// the pointer is not acted on when the drag ends.
void CombatEngine::Drag(platform::Vector2 movepos, platform::Vector2 worldpos) {
    // A held unit blocks scrolling, so this branch returns even when the phase or the index no
    // longer fits.
    if (pressedunit != -1) {
        if (Status.Phase != PHASE_PLAYERSETUNITS || pressedunit >= static_cast<int>(Units.size())) return;
        if (UnitGFXClass* gfx = Units[static_cast<std::size_t>(pressedunit)]->Ref_UnitGFX.get()) {
            gfx->SetPos(worldpos);
            gfx->SetSortOrder(DRAG_SORT_ORDER);
        }
        return;
    }
    switch (Status.Phase) {
        case PHASE_PLAYERSETUNITS:
        case PHASE_MOVEUNIT:
        case PHASE_CONFIRMMOVE:
        case PHASE_INFOUNITSELECT:
        case PHASE_SELECTCASTRANGE:
        case PHASE_CONFIRMCASTAREA:
            Status.Grid_Drag = true;
            if (Grid != nullptr) Grid->DragGrid(movepos);
            break;
        default: break;
    }
}

void CombatEngine::PressHex(int x, int y, platform::PointerButton b) {
    if (Status.Grid_Drag) return;
    // The right button inspects a unit without ending the move: PHASE_UNITINFORCLICK later closes
    // back to PHASE_MOVEUNIT.
    if (b == platform::PointerButton::Right) {
        int unit = CheckHexForUnit(x, y);
        if (Status.Phase == PHASE_MOVEUNIT && unit != -1) {
            if (Sound != nullptr) Sound->Play(SOUND_CLICK);
            SetPhase(PHASE_UNITINFORCLICK, unit);
        }
        return;
    }
    if (Status.Phase != PHASE_PLAYERSETUNITS) return;
    pressedunit = CheckHexForUnit(x, y);
    // The lookup finds units of either side, so a unit outside the player's area is dropped again
    // here.
    if (!Ptr_PlayerArea || !IsValidHexInList(x, y, *Ptr_PlayerArea)) {
        pressedunit = -1;
        return;
    }
    // Lifted off the unit layer, the sprite is drawn over everything while it is dragged.
    if (pressedunit != -1) Units[static_cast<std::size_t>(pressedunit)]->SetParent(&object());
}

void CombatEngine::ReleaseHex(int x, int y, platform::PointerButton b) {
    if (b == platform::PointerButton::Right || Status.Grid_Drag) return;

    if (Status.Phase == PHASE_PLAYERSETUNITS && pressedunit != -1 && pressedunit < static_cast<int>(Units.size())) {
        const std::shared_ptr<CombatUnitClass> picked = Units[static_cast<std::size_t>(pressedunit)];
        // Undoes the reparenting done in PressHex, whether or not the drop succeeds.
        picked->SetParent(Ptr_Units);
        // Copied before the unit moves, because a swap partner or a failed drop needs the old hex.
        const Coords from = picked->hex;
        const bool dropped = Grid != nullptr && Ptr_PlayerArea && IsValidHexInList(x, y, *Ptr_PlayerArea) &&
                             Grid->CanPutUnitOnHex(x, y);
        if (dropped) {
            // Looked up before the picked unit lands. If unit 0 on (3,1) is dropped on unit 2 on
            // (4,1), unit 0 takes (4,1) and unit 2 gets (3,1).
            const int there = CheckHexForUnit(x, y);
            picked->SetOnHex(x, y, *Grid);
            if (there != -1 && there != pressedunit) Units[static_cast<std::size_t>(there)]->SetOnHex(from.x, from.y, *Grid);
        } else if (Grid != nullptr) {
            // Drag has moved the sprite away from its hex, so it must be set back.
            picked->SetOnHex(from.x, from.y, *Grid);
        }
    }

    const std::shared_ptr<CombatUnitClass> acting = GetCurrentMovingUnit();
    const auto attack = [&] {
        acting->AttackWithWeapon(false, acting->hex, Coords(x, y), Units);
        SetPhase(PHASE_EXECUTEEVENTS, -1);
    };

    if (Status.Phase == PHASE_MOVEUNIT && acting) {
        // A reachable hex counts as a move before it is tested as a target; the unit's own hex is
        // no move.
        if (IsValidMove(x, y) && !acting->hex.SameCell(Coords(x, y))) {
            Status.hex = acting->hex;
            acting->MoveToHex(false, Coords(x, y), 1.0f, *this);
            QueueEvent(CombatEventDefs::TYPE_SETPHASE)->intvars.push_back(PHASE_CONFIRMMOVE);
            SetPhase(PHASE_EXECUTEEVENTS, -1);
        } else if (IsValidTarget(x, y)) {
            attack();
        }
    }
    // After moving, the player either attacks or clicks the unit's own hex to end the turn.
    if (Status.Phase == PHASE_CONFIRMMOVE && acting) {
        if (IsValidTarget(x, y)) {
            attack();
        } else if (acting->hex.SameCell(Coords(x, y)) && Grid != nullptr) {
            if (Sound != nullptr) Sound->Play(SOUND_CLICK);
            Grid->SetHexLensePos(Grid->GetPosForHex(acting->hex));
            Grid->SetHexLenseOrder(Grid->GetDrawOrderForHex(acting->hex));
            SetPhase(PHASE_ENDUNITTURN, -1);
        }
    }
    if (Status.Phase == PHASE_INFOUNITSELECT) {
        if (const int unit = CheckHexForUnit(x, y); unit != -1) {
            if (Sound != nullptr) Sound->Play(SOUND_CLICK);
            SetPhase(PHASE_UNITINFOSCREEN, unit);
        }
    }
    if (Status.Phase == PHASE_SELECTCASTRANGE) ClickAndSelectCastArea(x, y, false);
    if (Status.Phase == PHASE_CONFIRMCASTAREA && Status.spellinfo) {
        if (IsValidHexInList(x, y, ValidArea) || (x == Status.spellinfo->x && y == Status.spellinfo->y)) {
            CastAimedSpell();
            SetPhase(PHASE_EXECUTEEVENTS, -1);
        }
    }
    // With the index cleared, the next Drag scrolls the grid instead of moving a sprite.
    pressedunit = -1;
}
