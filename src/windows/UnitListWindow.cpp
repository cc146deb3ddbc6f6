/*
 * Lists the allied dead of the running battle and passes a chosen one to the opener's callback.
 * Load copies them from the battle's graveyard into DeadUnitList, and row r then shows entry index
 * + r. Buttons, keys and the scrollbar change only index and redraw, while a click adds index back
 * to the row number to find its unit. The rows are made once and reused, so each redraw has to set
 * or hide every one of them.
 */
#include "windows/UnitListWindow.h"

#include <algorithm>

#include "battlefield/MapUnitGFXEngine.h"
#include "combat/CombatEngine.h"
#include "combat/CombatUnitClass.h"
#include "model/UnitClass.h"
#include "overworld/MapEngine.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/ValueBar.h"
#include "windows/ListScroll.h"
#include "windows/WindowWidgets.h"

namespace {

platform::Object* Part(platform::Object* row, const char* holder, const char* name) {
    platform::Object* h = row ? row->findChild(holder) : nullptr;
    return h ? h->findChild(name) : nullptr;
}

// The keypad codes for 1 to 9 follow one another, but 0 comes after 9, so d must be from 1 to 9.
bool DigitPressed(int d) {
    const auto& in = platform::Input::shared();
    return in.keyPressed(std::to_string(d)) || in.keyPressed(static_cast<SDL_Keycode>(SDLK_KP_1 + d - 1));
}

}  // namespace

void UnitListWindow::Load(const std::string& title, Ptr_FunctionPtr1 Ptr_Click, Ptr_FunctionPtr2 Ptr_Cancel) {
    index = 0;
    windows::SetText(Ptr_Title, title);
    Ptr_ClickButton = std::move(Ptr_Click);
    Ptr_ClickCancel = std::move(Ptr_Cancel);
    // Emptied before the battle is looked up, so without a battle the list stays empty and no unit
    // of an earlier one remains.
    DeadUnitList.clear();
    if (const CombatEngine* battle = GameEngine::Ptr_CombatEngine) {
        for (const auto& u : battle->Graveyard) {
            if (u && u->alignment == PartyAlignment::ally) DeadUnitList.push_back(u);
        }
    }
    // Only the first Load builds rows. Each handler keeps its row number and not a unit, so it
    // still fits after the list is reloaded or scrolled.
    if (!initialized && Ptr_UnitSlotObj) {
        initialized = true;
        for (int n = 0; n < ROWS; ++n) {
            platform::Object& row = MakeUnitSlot(n);
            UnitSlots.push_back(&row);
            if (auto* button = row.get<platform::Button>()) button->addClickHandler([this, n] { ClickUnitButton(n); });
        }
    }
    RefreshButtons();
}

platform::Object& UnitListWindow::MakeUnitSlot(int num) {
    platform::Object& row = GameEngine::MakeCopyOfObj(*Ptr_UnitSlotObj);
    row.setName("UnitSlot - " + std::to_string(num));
    row.setParent(Ptr_UnitBox, false);
    row.setLocalPosition(platform::Vector3(0.0f, 0.0f, 0.0f));
    row.setLocalScale(platform::Vector3(1.0f, 1.0f, 1.0f));
    return row;
}

void UnitListWindow::RefreshButtons() {
    const MapUnitGFXEngine* sheets = MapEngine::Ptr_MapUnitGFXEngine;
    for (int r = 0; r < static_cast<int>(UnitSlots.size()); ++r) {
        platform::Object* row = UnitSlots[static_cast<std::size_t>(r)];
        // Hidden first and shown again only once an entry with a body is found; ClickUnitButton
        // relies on this to refuse unused rows.
        windows::Show(row, false);
        const int p = index + r;
        if (p >= Count()) continue;
        // The body it fell in: a changed shape shows as that shape.
        const UnitClass* body = DeadUnitList[static_cast<std::size_t>(p)]->Ptr_ShapeShift.get();
        if (!body) continue;
        windows::Show(row, true);
        windows::SetSprite(Part(row, "SpriteBG", "Sprite"), sheets ? sheets->GetPortrait(body->graphic) : nullptr);
        windows::SetText(Part(row, "SpriteBG", "Name"), body->name);
        windows::SetText(Part(row, "LevelBG", "Level"), "LVL " + std::to_string(body->level));
    }
}

void UnitListWindow::ClickUnitButton(int b) {
    if (b < 0 || b >= static_cast<int>(UnitSlots.size())) return;
    platform::Object* row = UnitSlots[static_cast<std::size_t>(b)];
    // The digit keys come here without touching the row, so a hidden row must be turned away as
    // well as one past the end of the list.
    if (!row || !row->activeSelf() || index + b >= Count()) return;
    windows::PlaySound(windows::SOUND_CLICK);
    // A copy: the callback may reload the list.
    const std::shared_ptr<CombatUnitClass> unit = DeadUnitList[static_cast<std::size_t>(index + b)];
    // The function is copied as well, since a Load from inside it replaces Ptr_ClickButton while
    // it is still running.
    if (Ptr_FunctionPtr1 click = Ptr_ClickButton) click(unit);
}

void UnitListWindow::ClickCancel() {
    windows::PlaySound(windows::SOUND_CLICK);
    if (Ptr_FunctionPtr2 cancel = Ptr_ClickCancel) cancel();
}

void UnitListWindow::SliderBtn(bool up, bool soundyes) {
    if (soundyes) windows::PlaySound(windows::SOUND_CLICK);
    // The highest index that still fills the rows: 6 units and 4 rows give 2, so index runs from 0
    // to 2. With 4 units or fewer there is nothing to scroll.
    const int n = Count() - ROWS;
    if (n < 1) return;
    const int next = std::clamp(index + (up ? -1 : 1), 0, n);
    // The bar's change handler reads the index back; the value set is this one.
    if (auto* bar = Ptr_Slider ? Ptr_Slider->get<platform::ValueBar>() : nullptr)
        bar->setValue(ListScroll::ValueForIndex(next, Count(), ROWS));
    index = next;
    RefreshButtons();
}

int UnitListWindow::GetIndexForSliderPos() const {
    const auto* bar = Ptr_Slider ? Ptr_Slider->get<platform::ValueBar>() : nullptr;
    return ListScroll::FirstVisibleEntry(bar ? bar->value() : 0.0f, Count(), ROWS);
}

void UnitListWindow::MoveSlider() {
    index = GetIndexForSliderPos();
    RefreshButtons();
}

void UnitListWindow::Update(float /*dt*/) {
    // The cancel button stands for the whole window: while it is hidden, directly or through a
    // parent, no key is taken.
    if (!Cancel_Btn || !Cancel_Btn->activeInHierarchy()) return;
    const auto& in = platform::Input::shared();
    if (in.keyPressed("escape") || in.keyPressed("space")) {
        ClickCancel();
    } else if (in.keyPressed("up") || in.keyPressed("page up")) {
        SliderBtn(true, true);
    } else if (in.keyPressed("down") || in.keyPressed("page down")) {
        SliderBtn(false, true);
    } else {
        for (int d = 1; d <= ROWS; ++d) {
            if (DigitPressed(d)) {
                ClickUnitButton(d - 1);
                // One pick per frame, as the callback may already have changed the list or closed
                // the window.
                break;
            }
        }
    }
}
