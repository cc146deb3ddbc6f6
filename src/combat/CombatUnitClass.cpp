/*
 * Ties a unit's battle state to its sprite on the battlefield. Create sets the body, side and
 * party and, for a real battle, copies a template graphic; the position, visibility and parent
 * calls then pass through the handle to that graphic. Each of them looks the handle up anew and
 * does nothing, or returns a zero position, when the graphic is gone. Simulated units run the same
 * code without a graphic, and Delete ends the link.
 */
#include "combat/CombatUnitClass.h"

#include <algorithm>

#include "battlefield/CombatGridClass.h"
#include "battlefield/UnitGFXClass.h"
#include "model/PartyClass.h"
#include "shell/GameEngine.h"

void CombatUnitClass::Create(bool simulation, const std::shared_ptr<UnitClass>& Ptr_U, PartyAlignment align,
                             const platform::Object* Ptr_UnitGFXObj, platform::Object* Ptr_Units,
                             const std::shared_ptr<PartyClass>& ptr_p) {
    // Both pointers start on the same unit and part only when a shape change swaps the fighting
    // body.
    Ptr_ShapeShift = Ptr_U;
    Ptr_OriginalUnit = Ptr_U;
    Ref_PartyPtr = ptr_p;
    alignment = align;
    is_simulation = simulation;
    bonusexperience = 0;
    if (simulation || Ptr_UnitGFXObj == nullptr || !Ptr_U) return;

    platform::Object& copy = GameEngine::MakeCopyOfObj(*Ptr_UnitGFXObj);
    copy.setActive(true);
    copy.setName(Ptr_U->name);
    copy.setParent(Ptr_Units, false);
    // The object's handle is kept beside the component's, so Delete can remove the copy even if it
    // has no UnitGFXClass.
    UnitGFX = copy.selfHandle();
    Ref_UnitGFX = copy.handle<UnitGFXClass>();
    UnitGFXClass* gfx = Ref_UnitGFX.get();
    if (gfx == nullptr) return;
    gfx->Init(Ptr_U->graphic);
    gfx->SetScale({1.0f, 1.0f});
    // Allies are shown in blue and every other alignment in red.
    gfx->SetForCombat(*Ptr_U, align == PartyAlignment::ally ? platform::Color(0.0f, 0.0f, 1.0f, 1.0f)
                                                            : platform::Color(1.0f, 0.0f, 0.0f, 1.0f));
}

// A refused hex leaves both the unit's place and its sprite unchanged, and the caller is not told.
void CombatUnitClass::SetOnHex(int x, int y, const CombatGridClass& Ptr_Grid) {
    if (!Ptr_Grid.CanPutUnitOnHex(x, y)) return;
    hex.x = x;
    hex.y = y;
    // A simulated unit changes only its hex, which is all that rules and look-ahead need.
    if (is_simulation) return;
    if (UnitGFXClass* gfx = Ref_UnitGFX.get()) {
        gfx->SetPos(Ptr_Grid.GetPosForHex(hex) + Ptr_Grid.GetUnitHexOffset());
        // The sprite sorts 35 above its hex's own draw order, so it moves through the layers along
        // with the hex it stands on.
        gfx->SetSortOrder(Ptr_Grid.GetDrawOrderForHex(hex) + 35);
    }
}

platform::Vector2 CombatUnitClass::GetPos() const {
    const UnitGFXClass* gfx = Ref_UnitGFX.get();
    return gfx ? gfx->GetPos() : platform::Vector2{};
}

void CombatUnitClass::SetPos(platform::Vector2 pos) {
    if (UnitGFXClass* gfx = Ref_UnitGFX.get()) gfx->SetPos(pos);
}

platform::Vector2 CombatUnitClass::GetSpritePos() const {
    const UnitGFXClass* gfx = Ref_UnitGFX.get();
    return gfx ? gfx->GetSpritePos() : platform::Vector2{};
}

void CombatUnitClass::SetSpritePos(platform::Vector2 pos) {
    if (UnitGFXClass* gfx = Ref_UnitGFX.get()) gfx->SetSpritePos(pos);
}

void CombatUnitClass::SetVisibility(bool visible) {
    if (UnitGFXClass* gfx = Ref_UnitGFX.get()) gfx->SetCombatVisibility(visible);
}

void CombatUnitClass::SetDetailsVisibilty(bool visible) {
    if (UnitGFXClass* gfx = Ref_UnitGFX.get()) gfx->SetCombatDetailsVisibility(visible);
}

void CombatUnitClass::SetParent(platform::Object* NewP) {
    if (UnitGFXClass* gfx = Ref_UnitGFX.get()) gfx->SetParent(NewP);
}

// A second call finds the handle empty and deletes nothing.
void CombatUnitClass::Delete() {
    if (platform::Object* obj = UnitGFX.get()) GameEngine::DeleteObj(*obj);
    // The object goes at the end of the frame; the unit lets go of it now.
    UnitGFX.reset();
    Ref_UnitGFX.reset();
}

// A unit with no body counts as disabled, just like a fallen one.
bool CombatUnitClass::IsDisabled() const {
    return !Ptr_ShapeShift || !Ptr_ShapeShift->IsFlagOn(UnitClass::FLAG_IS_ALIVE);
}

void CombatUnitClass::RefreshUnitStats() {
    if (Ptr_ShapeShift) Ptr_ShapeShift->RefreshStats();
}

// Whole percent, rounded towards zero: 10 of a maximum of 40 gives 25. With no body the divisor is
// 1, so 10 gives 1000, and the result is not capped at 100.
int CombatUnitClass::GetSkillPercentBasedOnNum(int skill, int num) const {
    const int max = Ptr_ShapeShift ? Ptr_ShapeShift->SkillMax(skill) : 0;
    return num * 100 / std::max(max, 1);
}
