/*
 * Slides the bar of party boxes in and out and decides what a click on a box means. Open and Close
 * change is_Open and the boxes at once, while Update moves the bar over the following frames
 * unless the change is instant. A selectedunit of -1 lets a click open the unit window or choose a
 * spell's target; any other value makes clicks move the selection, which Update pulses. Vertical
 * drags lead to the same Open and Close.
 */
#include "windows/PartyWindow.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "model/PartyClass.h"
#include "model/SaveDataClass.h"
#include "overworld/MapEngine.h"
#include "platform/Image.h"
#include "platform/SpriteRenderer.h"
#include "platform/WorldText.h"
#include "shell/GameEngine.h"
#include "shell/MenuClass.h"
#include "windows/ControlPadClass.h"
#include "windows/SpellsWindow.h"
#include "windows/UnitBoxClass.h"
#include "windows/UnitWindow.h"
#include "windows/WindowHelpers.h"

namespace {

// Values of animate while the bar slides; -1 means it is at rest.
constexpr int OPENING = 2;
constexpr int CLOSING = 1;
constexpr float SWIPE_MIN = 5.0f;  // pixels
// Pulse multiplies its timer by 2 to get a range of 0 to 1, which fits only a half of 0.5 seconds.
constexpr float PULSE_HALF = 0.5f;

ControlPadClass* Pad() { return GameEngine::Ptr_MapEngine ? GameEngine::Ptr_MapEngine->ControlPad_script : nullptr; }

PartyClass* PlayerParty() {
    MapEngine* map = GameEngine::Ptr_MapEngine;
    return map && map->SaveData ? map->SaveData->PlayerParty.get() : nullptr;
}

}  // namespace

int PartyWindow::MemberCount() const {
    const PartyClass* party = PlayerParty();
    return party ? static_cast<int>(party->members.size()) : 0;
}

void PartyWindow::Open(bool instant, bool inshop, int select) {
    // A drag calls Open on each move event; returning here keeps the slide from starting over.
    if (is_Open) return;
    if (PartyBar) PartyBar->setActive(true);
    object().setActive(true);
    if (auto* text = Gold ? Gold->get<platform::WorldText>() : nullptr) {
        text->setSorting("GUI", 3);
        MapEngine* map = GameEngine::Ptr_MapEngine;
        text->text = std::to_string(map && map->SaveData ? map->SaveData->Gold.amount : 0);
    }
    is_Open = true;
    SetBackground(!inshop);
    selectedunit = select;
    RefreshBoxes();
    if (auto* pad = Pad()) pad->Hide();
    if (instant) {
        animate = -1;
        // The bar rests at ybase when open and at ybase + yup when closed.
        SetBarY(ybase);
        SetButtonsActive(true);
    } else {
        animate = OPENING;
        timer = 0.0f;
    }
}

void PartyWindow::Close(bool instant) {
    if (!is_Open) return;
    is_Open = false;
    SetBackground(true);
    selectedunit = -1;
    RefreshBoxes();
    // Pulsing ends with the selection, so the box that was pulsing would otherwise keep its last
    // shade.
    ResetBoxColors();
    // The buttons go at once on closing, but on a sliding open they appear only when the bar has
    // arrived.
    SetButtonsActive(false);
    if (auto* pad = Pad()) pad->Show();
    if (instant) {
        animate = -1;
        SetBarY(ybase + yup);
    } else {
        animate = CLOSING;
        timer = 0.0f;
    }
}

void PartyWindow::SetButtonsActive(bool active) {
    if (Buttons) Buttons->setActive(active);
}

void PartyWindow::RefreshBoxes() {
    const PartyClass* party = PlayerParty();
    const int members = MemberCount();
    for (int i = 0; i < static_cast<int>(UnitBoxes.size()); ++i) {
        platform::Object* box = UnitBoxes[static_cast<std::size_t>(i)];
        if (box == nullptr) continue;
        // With 3 members, boxes 0 to 2 are shown and the others are hidden.
        box->setActive(i < members);
        // Must come before the member lookup below, which has no entry for this box.
        if (i >= members) continue;
        if (auto* unitbox = box->get<UnitBoxClass>()) {
            unitbox->SetUnit(party->members[static_cast<std::size_t>(i)]);
            unitbox->UpdateBars();
        }
    }
}

void PartyWindow::SetBoxColor(int b, platform::Color c) {
    if (b < 0 || b >= static_cast<int>(UnitBoxes.size())) return;
    platform::Object* box = UnitBoxes[static_cast<std::size_t>(b)];
    if (auto* sprite = box ? box->get<platform::SpriteRenderer>() : nullptr) sprite->color = c;
}

void PartyWindow::ResetBoxColors() {
    for (int b = 0; b < static_cast<int>(UnitBoxes.size()); ++b) SetBoxColor(b, oldboxcolor);
}

void PartyWindow::ClickUnitButton(int b) {
    if (!is_Open || b < 0 || b >= MemberCount()) return;
    windows::PlaySound(windows::SOUND_CLICK);
    if (selectedunit != -1) {
        // Records that the selection was set by a click; this function does not clear it.
        updateselection = true;
        selectedunit = b;
        // Clears the shade of the box that pulsed until now; the new one takes over in the next
        // Pulse.
        ResetBoxColors();
        return;
    }
    MenuClass& menu = *GameEngine::Ptr_MenuControl;
    // While a spell waits for its target, the click supplies the member's number and runs the
    // spell, and no unit window opens.
    if (menu.currentMenu == MenuClass::MenuType::WINDOW_SELECTPARTYUNIT) {
        if (!spellinfo) return;
        spellinfo->target = b;
        if (auto* spells = menu.Window_Spells ? menu.Window_Spells->get<SpellsWindow>() : nullptr) {
            spells->ExecuteSpellMap(spellinfo);
        }
        return;
    }
    menu.OpenWindow(MenuClass::MenuType::WINDOW_UNIT, true);
    PartyClass* party = PlayerParty();
    auto* unit = menu.Window_Unit ? menu.Window_Unit->get<UnitWindow>() : nullptr;
    if (unit == nullptr || party == nullptr) return;
    std::shared_ptr<PartyClass> shared = GameEngine::Ptr_MapEngine->SaveData->PlayerParty;
    unit->Load(true, false, party->members[static_cast<std::size_t>(b)], shared, b, false, false,
               [this] { CloseUnitWindow(); }, nullptr);
}

void PartyWindow::CloseUnitWindow() {
    GameEngine::Ptr_MenuControl->OpenWindow(MenuClass::MenuType::WINDOW_MAP, true);
    // Comes back without a slide and with no selection, so the next click opens a unit again.
    Open(true, false, -1);
}

int PartyWindow::CheckForSwipe() const {
    const float dx = std::fabs(swipestart.x - swipeend.x);
    const float dy = std::fabs(swipestart.y - swipeend.y);
    // Movement under 5 pixels on both axes is no swipe yet.
    if (dx < SWIPE_MIN && dy < SWIPE_MIN) return -1;
    // 1 is a horizontal swipe and 2 a vertical one: 3 across and 12 up gives 2, and equal
    // distances also count as vertical.
    return dx > dy ? 1 : 2;
}

void PartyWindow::OnPointerDown(platform::PointerEventData& /*data*/) { dragispossible = true; }

void PartyWindow::OnPointerUp(platform::PointerEventData& /*data*/) { dragispossible = false; }

void PartyWindow::OnBeginDrag(platform::PointerEventData& data) {
    swipestart = data.position;
    swipeend = data.position;
    opening_side = 0;
}

void PartyWindow::OnDrag(platform::PointerEventData& data) {
    // Set by a press and cleared by release or the end of a drag, so each drag needs a press of
    // its own.
    if (!dragispossible) return;
    swipeend = data.position;
    if (CheckForSwipe() != 2) return;
    // Screen y points up: a pointer above its start opens the bar.
    if (swipestart.y - swipeend.y < 0.0f) {
        Open(false, false, -1);
    } else {
        Close(false);
    }
    opening_side = 1;
}

void PartyWindow::OnEndDrag(platform::PointerEventData& /*data*/) { dragispossible = false; }

void PartyWindow::Update(float dt) {
    // While the pad is pushed, both the slide and the pulse stand still and resume where they
    // stopped.
    if (auto* pad = Pad(); pad && pad->controllerPushed) return;
    if (animate != -1) {
        // Capped at timer_max, so that a long frame cannot carry the bar past its end position.
        timer = std::min(timer + dt, timer_max);
        const float t = timer / timer_max;
        // Halfway through, either direction puts the bar at ybase + yup / 2.
        SetBarY(animate == OPENING ? (ybase + yup) - t * yup : ybase + t * yup);
        if (timer >= timer_max) {
            if (animate == OPENING) SetButtonsActive(true);
            animate = -1;
        }
        return;
    }
    if (is_Open && selectedunit != -1) Pulse(dt);
}

void PartyWindow::Pulse(float dt) {
    timer_flash += dt;
    if (timer_flash >= PULSE_HALF) {
        timer_flash = 0.0f;
        colorgoup = !colorgoup;
    }
    // Rises from 0 to 1 in one half and falls back in the next: 0.125 seconds in, f is 0.25 going
    // up and 0.75 going down. The turn is therefore smooth.
    const float f = colorgoup ? 2.0f * timer_flash : 1.0f - 2.0f * timer_flash;
    // The red channel carries the base alpha unscaled: the selected box fades with a red cast.
    SetBoxColor(selectedunit, platform::Color(oldboxcolor.a, f * oldboxcolor.g, f * oldboxcolor.b, f * oldboxcolor.a));
}

void PartyWindow::SetBackground(bool on) {
    if (auto* image = object().get<platform::Image>()) image->enabled = on;
}

void PartyWindow::SetBarY(float y) {
    if (PartyBar) PartyBar->setLocalPosition(platform::Vector3(0.0f, y, 0.0f));
}
