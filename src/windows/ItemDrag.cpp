/*
 * Fills one list row's widgets and turns pointer gestures on it into the owner's callbacks. A row
 * is copied by MakeRow, gets its slot number and base colour in Init and its callbacks in
 * SetFunctions, and is then filled by SetItem, SetSpell or SetTown. onPointer drives the gesture
 * through canclick, isdragging and droppedbutton, which together decide whether a release counts
 * as a click. ItemDrop writes droppedbutton on the dragged row, so the drop must arrive before
 * EndDrag, which passes that number to the swap callback.
 */
#include "windows/ItemDrag.h"

#include "model/ItemSlotClass.h"
#include "model/SpellInfoClass.h"
#include "model/UnitClass.h"
#include "model/UsefulFunctions.h"
#include "platform/RectTransform.h"
#include "tables/SkillLUTClass.h"
#include "windows/ItemInfoWindow.h"
#include "windows/WindowWidgets.h"

namespace {

using platform::Color;
using platform::Color32;
using platform::PointerEvent;

const Color DRAG_IMAGE_TINT(0.6f, 0.8f, 1.0f, 1.0f);
const Color32 AI_ON(97, 103, 120, 255);
const Color32 AI_OFF(35, 55, 68, 255);
const Color32 SPELL_ROW(37, 45, 58, 255);
const Color SPELL_TEXT_GREY(0.6f, 0.65f, 0.7f, 1.0f);
const Color SPELL_ROW_GREY(0.5f, 0.6f, 0.7f, 1.0f);

}  // namespace

// The local position and scale are set after parenting, so they are relative to the box. The slot
// is the row's place on screen, not a position in the list; the owner adds its scroll offset.
platform::Object& ItemDrag::MakeRow(const platform::Object& tmpl, platform::Object* box, const std::string& prefix,
                                   int slot) {
    platform::Object& row = GameEngine::MakeCopyOfObj(tmpl);
    row.setName(prefix + std::to_string(slot));
    row.setParent(box, false);
    row.setLocalPosition(platform::Vector3(0.0f, 0.0f, 0.0f));
    row.setLocalScale(platform::Vector3(1.0f, 1.0f, 1.0f));
    if (auto* drop = row.get<ItemDrop>()) drop->button = slot;
    if (auto* drag = row.get<ItemDrag>()) drag->Init(slot);
    return row;
}

// Must run before the row is tinted, because the colour read here is the one ResetColor restores.
// Without a button or graphic, origcolor keeps its white default.
void ItemDrag::Init(int b) {
    button = b;
    if (auto* g = Ptr_Button ? Ptr_Button->get<platform::Graphic>() : nullptr) origcolor = g->color;
}

void ItemDrag::SetFunctions(Ptr_ButtonFunc1 ClickBtn, Ptr_ButtonFunc1 InfoBtn, Ptr_ButtonFunc1 DragBtn,
                            Ptr_ButtonFunc1 HoldDwnBtn, Ptr_ButtonFunc1 Swap, Ptr_ButtonFunc2 StopPressBtn,
                            Ptr_ButtonFunc2 StopDragBtn) {
    ClickButton = std::move(ClickBtn);
    InfoButton = std::move(InfoBtn);
    DragButton = std::move(DragBtn);
    HoldDownButton = std::move(HoldDwnBtn);
    SwapButtonWithDragItem = std::move(Swap);
    StopPressingButton = std::move(StopPressBtn);
    StopDraggingButton = std::move(StopDragBtn);
}

// Freezing and unfreezing both forget the gesture in progress: no landing row, no drag, and the
// next release may click again.
void ItemDrag::SetFreezeInput(bool freeze) {
    droppedbutton = -1;
    isdragging = false;
    canclick = true;
    freezeinput = freeze;
}

// The index is printed as given, so the caller passes a number counted from 1. A slot without an
// item gets an empty name and no sprite, and the cost text is written even while its box is
// hidden.
void ItemDrag::SetItem(const ItemSlotClass& item, int index, int value, bool gold,
                       const std::vector<std::shared_ptr<platform::Sprite>>& IconGFX) {
    windows::Show(Ptr_CostBox, gold);
    windows::SetText(Ptr_Index, std::to_string(index) + ".");
    windows::SetText(Ptr_Name, item.item ? item.item->name : std::string());
    windows::SetText(Ptr_Amount, std::to_string(item.number));
    windows::SetText(Ptr_Cost, std::to_string(value));
    windows::SetSprite(Ptr_Icon, item.item ? ItemInfoWindow::IconFrom(IconGFX, *item.item) : nullptr);
}

// The index counts from 0 here and is shown plus one, unlike in SetItem and SetTown. A null skill
// leaves the row's previous contents in place.
void ItemDrag::SetSpell(int index, const std::shared_ptr<SkillClass>& skill, UnitClass& Ptr_Unit, bool incombat,
                        const SkillLUTClass& Ptr_SkillLUT) {
    if (!skill) return;
    SpellInfoClass info;
    info.FromSpell(skill, &Ptr_Unit);
    windows::SetText(Ptr_SkillLevel, std::to_string(UsefulFunctions::ToMiniStat(skill->GetCurrent())));
    windows::SetText(Ptr_Magic, std::to_string(UsefulFunctions::ToMiniStat(info.magic)));
    windows::SetText(Ptr_Name, Ptr_SkillLUT.Row(skill->type).name);
    windows::SetText(Ptr_Index, std::to_string(index + 1));
    windows::SetColor(Ptr_AIButton, (skill->AI == 1 ? AI_ON : AI_OFF).toColor());
    // Normal colours go on first because a row is refilled with different spells; without this a
    // usable spell would stay grey after an unusable one.
    windows::SetColor(Ptr_Name, Color::white());
    windows::SetColor(Ptr_SkillLevel, Color::white());
    windows::SetColor(Ptr_SpellButton, SPELL_ROW.toColor());
    if (!Ptr_Unit.CanUseSkill(*skill, incombat, true, Ptr_SkillLUT)) {
        windows::SetColor(Ptr_Name, SPELL_TEXT_GREY);
        windows::SetColor(Ptr_SkillLevel, SPELL_TEXT_GREY);
        windows::SetColor(Ptr_SpellButton, SPELL_ROW_GREY);
    }
}

void ItemDrag::SetTown(const std::string& name, int index) {
    windows::SetText(Ptr_Index, std::to_string(index) + ".");
    windows::SetText(Ptr_Name, name);
}

void ItemDrag::SetColor(Color col) { windows::SetColor(Ptr_Button, col); }

void ItemDrag::ResetColor() { SetColor(origcolor); }

// Ends the press first, then clicks unless the gesture has become a drag. Down then Up clicks;
// Down, BeginDrag, Up does not, because canclick is false by then, even on a row with dragging
// disabled.
void ItemDrag::CancelClick() {
    if (StopPressingButton) StopPressingButton();
    if (!isdragging && canclick) {
        windows::PlaySound(windows::SOUND_CLICK);
        if (ClickButton) ClickButton(button);
    }
}

// Tests freezeinput itself because it is not reached through onPointer, which makes that test for
// CancelClick.
void ItemDrag::PushInfoButton() {
    if (freezeinput) return;
    if (StopPressingButton) StopPressingButton();
    if (!isdragging && canclick) {
        windows::PlaySound(windows::SOUND_CLICK);
        if (InfoButton) InfoButton(button);
    }
}

// The position is relative to the copy's parent, Ptr_GUI. With no copy the result is (0, 0), which
// a copy at the origin would also give.
platform::Vector2 ItemDrag::GetCopyPosition() const {
    platform::Object* copy = Ptr_Copy.get();
    if (copy == nullptr) return {0.0f, 0.0f};
    const platform::Vector3 p = copy->localPosition();
    return {p.x, p.y};
}

// The copy hangs under Ptr_GUI instead of the row's box and is switched on whatever the state of
// its source. Ptr_Copy keeps a handle to it, which EndDrag uses to delete it.
void ItemDrag::MakeCopy() {
    if (Ptr_Button == nullptr) return;
    platform::Object& copy = GameEngine::MakeCopyOfObj(*Ptr_Button);
    copy.setName("ItemCopy");
    copy.setActive(true);
    copy.setParent(Ptr_GUI, true);
    copy.setLocalScale(platform::Vector3(1.0f, 1.0f, 1.0f));
    windows::SetColor(&copy, DRAG_IMAGE_TINT);
    Ptr_Copy = copy.selfHandle();
}

bool ItemDrag::handles(PointerEvent kind) const {
    return kind == PointerEvent::Down || kind == PointerEvent::Up || kind == PointerEvent::BeginDrag ||
           kind == PointerEvent::Drag || kind == PointerEvent::EndDrag;
}

void ItemDrag::onPointer(PointerEvent kind, platform::PointerEventData& data) {
    if (freezeinput) return;
    switch (kind) {
        case PointerEvent::Down:
            canclick = true;
            if (HoldDownButton) HoldDownButton(button);
            break;
        case PointerEvent::BeginDrag:
            // Cleared before CancelClick, so that call just releases the press; with canclick
            // still true, starting a drag would also click the row.
            canclick = false;
            CancelClick();
            if (!dragenabled) break;
            // The copy is taken before DragButton runs, since the owner may redraw the row in that
            // callback.
            MakeCopy();
            if (auto* r = Ptr_Copy ? Ptr_Copy->get<platform::RectTransform>() : nullptr) r->setScreenPosition(data.position);
            if (DragButton) DragButton(button);
            // Cleared at the start of the drag, so a release away from any drop target hands -1 to
            // the swap callback instead of the previous landing row.
            droppedbutton = -1;
            isdragging = true;
            break;
        case PointerEvent::Drag:
            canclick = false;
            if (!dragenabled) break;
            if (auto* r = Ptr_Copy ? Ptr_Copy->get<platform::RectTransform>() : nullptr) r->setScreenPosition(data.position);
            break;
        case PointerEvent::EndDrag:
            canclick = true;
            if (dragenabled) {
                if (platform::Object* copy = Ptr_Copy.get()) GameEngine::DeleteObj(*copy);
                Ptr_Copy.reset();
                windows::Show(Ptr_Button, true);
                // The swap comes before the stop callback because the owner still needs to know
                // which item is being dragged. Dropping on slot 5 calls the swap with 5, then ends
                // the drag.
                if (SwapButtonWithDragItem) SwapButtonWithDragItem(droppedbutton);
                if (StopDraggingButton) StopDraggingButton();
            }
            // A drag begun on the info button never sends this row its up: end the drag here too.
            isdragging = false;
            break;
        case PointerEvent::Up:
            CancelClick();
            isdragging = false;
            break;
        default:
            break;
    }
}

// Runs on the row under the pointer, but writes to the row being dragged. A dragged object without
// an ItemDrag is ignored.
void ItemDrop::onPointer(PointerEvent kind, platform::PointerEventData& data) {
    if (kind != PointerEvent::Drop) return;
    platform::Object* dragged = data.pointerDrag.get();
    if (auto* row = dragged ? dragged->get<ItemDrag>() : nullptr) row->droppedbutton = button;
}
