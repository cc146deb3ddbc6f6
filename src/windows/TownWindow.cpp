/*
 * Lists the visited towns in three scrolling rows and completes a pending cast with the one
 * chosen. Load takes the cast and two callbacks, and RefreshButtons collects the matching maps
 * from the save into TownList. A second click on the selected row sends its map index to
 * GateToTown, which writes the destination into castinfo and passes it to Ptr_Cast. Hiding the
 * window is left to the callbacks, since neither GateToTown nor Close does it.
 */
#include "windows/TownWindow.h"

#include <algorithm>
#include <string>

#include "model/MapClass.h"
#include "model/SaveDataClass.h"
#include "overworld/MapEngine.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "shell/GameEngine.h"
#include "shell/MenuClass.h"
#include "windows/ItemDrag.h"
#include "windows/ListScroll.h"
#include "windows/WindowHelpers.h"
#include "windows/WindowWidgets.h"

namespace {

using windows::Show;

// Gives null when there is no map engine or no save, so callers must check. The pointer is
// borrowed and looked up anew on each use rather than kept.
SaveDataClass* SaveData() {
    MapEngine* map = GameEngine::Ptr_MapEngine;
    return map ? map->SaveData.get() : nullptr;
}

}  // namespace

void TownWindow::Load(std::shared_ptr<SpellInfoClass> spinf, Ptr_CastFunc Ptr_Ca, Ptr_CloseFunc Ptr_Cl) {
    Ptr_Close = std::move(Ptr_Cl);
    Ptr_Cast = std::move(Ptr_Ca);
    // The cursor and the cast are set before the slider is reset further down, because moving the
    // slider can trigger a refresh that reads them.
    index = 0;
    selectedbutton = 0;
    presseditem = -1;
    castinfo = std::move(spinf);
    if (!initialized) {
        initialized = true;
        // The rows are built on the first Load only and reused afterwards.
        for (int n = 0; n < ROWS; ++n) MakeTownSlot(n);
    }
    SetSliderValue(0.0f);
    MenuClass::SetWindowEnabled(object(), true, true);
    RefreshButtons();
}

void TownWindow::MakeTownSlot(int n) {
    if (Ptr_TownSlotObj == nullptr) return;
    platform::Object& row = ItemDrag::MakeRow(*Ptr_TownSlotObj, Ptr_TownBox, "SpellSlot - ", n);
    TownButtons[static_cast<std::size_t>(n)] = &row;
    if (auto* drag = row.get<ItemDrag>()) {
        drag->SetFunctions([this](int b) { ClickButton(b); }, nullptr, nullptr, [this](int b) { PressSpell(b); },
                           nullptr, [this] { StopPressingSpell(); }, nullptr);
        // Towns have no order to rearrange, so the drag callbacks above are null and dragging is
        // switched off as well.
        drag->dragenabled = false;
    }
}

void TownWindow::SetPos(platform::Vector2 pos) {
    if (Ptr_BackgroundObj) Ptr_BackgroundObj->setLocalPosition(platform::Vector3(pos.x, pos.y, 0.0f));
}

void TownWindow::RefreshButtons() {
    Show(Cast_Btn, false);
    HideRows(TownButtons);
    TownList.clear();
    const SaveDataClass* save = SaveData();
    if (save) {
        for (int i = 0; i < static_cast<int>(save->Maps.size()); ++i) {
            const MapClass& m = save->Maps[static_cast<std::size_t>(i)];
            // TownList holds positions in save->Maps, not row numbers. If only maps 1 and 4 are
            // visited towns, it becomes {1, 4} and the second row leads to map 4.
            if (m.loaded() && m.is_town && m.visited) TownList.push_back(i);
        }
    }
    const int count = CountTowns();
    index = std::clamp(index, 0, ListScroll::ScrollRange(count, ROWS));
    // With no towns this is -1 and the cast button stays hidden. With one town, a leftover
    // selection of 2 becomes 0.
    selectedbutton = count == 0 ? -1 : std::min(std::max(selectedbutton, 0), count - 1);
    if (selectedbutton != -1) {
        Show(Cast_Btn, true);
        // Any listed town can be chosen, so the button needs no usability test and is simply
        // enabled and white.
        if (auto* button = Cast_Btn ? Cast_Btn->get<platform::Button>() : nullptr) button->enabled = true;
        if (auto* image = Cast_Btn ? Cast_Btn->get<platform::Image>() : nullptr) image->color = platform::Color::white();
        if (auto* text = windows::LabelOf(Cast_Btn ? Cast_Btn->findChild("Text") : nullptr)) text->color = platform::Color::white();
    }
    Show(Slider, count > ROWS);
    ShowRows(TownButtons, count, [&](ItemDrag& row, int p) {
        // save is read here without a check because a null save leaves TownList empty, and then
        // there is no row to fill.
        const int town = TownList[static_cast<std::size_t>(p)];
        row.SetTown(save->Maps[static_cast<std::size_t>(town)].town_name, town);
    });
}

void TownWindow::ClickButton(int b) {
    if (!windows::ButtonReady(Done_Btn) || !SlotShown(b)) return;
    if (b == selectedbutton) {
        windows::PlaySound(windows::SOUND_CLICK);
        // The scroll offset turns the row into a list position: index 2 and row 1 pick
        // TownList[3].
        GateToTown(TownList[static_cast<std::size_t>(index + b)]);
    }
    selectedbutton = b;
}

void TownWindow::GateToTown(int town) {
    const SaveDataClass* save = SaveData();
    // The save is fetched again here, so the map index is checked against its current size.
    // Without a pending cast nothing happens.
    if (!castinfo || save == nullptr || town < 0 || town >= static_cast<int>(save->Maps.size())) return;
    const MapClass& m = save->Maps[static_cast<std::size_t>(town)];
    // The values go into the shared cast object itself, so other holders of it see the destination
    // too. target is the map index, x and y the town's cell on that map.
    castinfo->target = town;
    castinfo->x = m.town_x;
    castinfo->y = m.town_y;
    windows::PlaySound(windows::SOUND_CLICK);
    // Calling a copy keeps the function alive if it loads this window again and replaces Ptr_Cast.
    if (Ptr_CastFunc cast = Ptr_Cast) cast(castinfo);
}

void TownWindow::Close() {
    windows::PlaySound(windows::SOUND_CLICK);
    if (Ptr_CloseFunc close = Ptr_Close) close();
}

void TownWindow::MoveSlider() {
    index = SliderIndex(CountTowns(), ROWS);
    RefreshButtons();
}

void TownWindow::SliderBtn(bool up, bool soundyes) {
    // An empty list has nothing to step through, so the sound is skipped too.
    if (CountTowns() == 0) return;
    Step(up, soundyes, CountTowns(), ROWS);
    RefreshButtons();
}

void TownWindow::PressSpell(int b) {
    Press(b);
    RefreshButtons();
}

void TownWindow::StopPressingSpell() {
    StopPressing();
    RefreshButtons();
}

// Reports whether a key was taken, so that Update can skip the rest of the frame.
bool TownWindow::HandleKeys() {
    const auto& in = platform::Input::shared();
    if (in.keyPressed(SDLK_UP) || in.keyPressed(SDLK_PAGEUP)) {
        SliderBtn(true, true);
    } else if (in.keyPressed(SDLK_DOWN) || in.keyPressed(SDLK_PAGEDOWN)) {
        SliderBtn(false, true);
    } else if ((in.keyPressed(SDLK_RETURN) || in.keyPressed(SDLK_u)) && Cast_Btn && Cast_Btn->activeSelf()) {
        ClickButton(selectedbutton);
    } else if (in.keyPressed(SDLK_ESCAPE) || in.keyPressed(SDLK_SPACE)) {
        Close();
    } else {
        for (int i = 0; i < ROWS; ++i) {
            // Digits select by visible row, not by list position: after scrolling to index 2, key
            // 1 picks TownList[2].
            if (in.keyPressed(static_cast<SDL_Keycode>('1' + i)) || in.keyPressed(static_cast<SDL_Keycode>(SDLK_KP_1 + i))) {
                ClickButton(i);
                return true;
            }
        }
        return false;
    }
    return true;
}

void TownWindow::Update(float dt) {
    if (Done_Btn == nullptr || !Done_Btn->activeInHierarchy()) return;
    if (HandleKeys()) return;
    WheelScroll([this](bool up) { SliderBtn(up, false); });
    // The wheel may have just refreshed the list, so the selection is read only after it; -1 means
    // there is no row to blink.
    if (selectedbutton == -1) return;
    ItemDrag* row = Row(selectedbutton);
    const platform::Color c = Blink(dt, row ? row->origcolor : platform::Color::white());
    if (row) row->SetColor(c);
}
