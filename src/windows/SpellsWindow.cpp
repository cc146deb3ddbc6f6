/*
 * Shows one unit's spells in four scrolling rows and starts a cast when the selected row is
 * clicked again. Load stores the unit and callbacks, builds the rows once, and ends in
 * RefreshButtons, which asks the unit for its list again and redraws from it. Clicks, keys, drags
 * and the slider change the shared cursor state (index, selectedbutton, draggingitem, presseditem)
 * or the skills themselves, then usually refresh. A row b stands for SpellList[index + b], so the
 * cursor and the list have to stay in step. A cast leaves through CastSpell with a freshly filled
 * SpellInfoClass.
 */
#include "windows/SpellsWindow.h"

#include <algorithm>
#include <string>

#include "model/UnitClass.h"
#include "model/UsefulFunctions.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "shell/GameEngine.h"
#include "shell/MenuClass.h"
#include "tables/SkillLUTClass.h"
#include "windows/ItemDrag.h"
#include "windows/ListScroll.h"
#include "windows/WindowHelpers.h"
#include "windows/WindowWidgets.h"

namespace {

using windows::Show;

const platform::Color GREY(0.5f, 0.5f, 0.5f, 1.0f);
constexpr int AI_ROWS_WITH_LISTENER = 4;  // every row, the fourth included

// Like the two helpers below, this does nothing when the object is null or lacks the component, so
// callers can pass optional scene objects unchecked.
void SetImageColor(platform::Object* o, platform::Color c) {
    if (auto* image = o ? o->get<platform::Image>() : nullptr) image->color = c;
}

void SetButtonEnabled(platform::Object* o, bool on) {
    if (auto* button = o ? o->get<platform::Button>() : nullptr) button->enabled = on;
}

void SetTextColor(platform::Object* o, platform::Color c) {
    if (auto* label = windows::LabelOf(o)) label->color = c;
}

}  // namespace

void SpellsWindow::Load(bool resetpositions, bool combat, std::shared_ptr<UnitClass> Ptr_U, int p_unitindex,
                        Ptr_CloseFunc Ptr_C) {
    // The arguments come before the scrollbar reset: the refresh the reset fires must list the
    // new unit, never the previous one, which may be gone.
    incombat = combat;
    Ptr_Unit = std::move(Ptr_U);
    playerunitindex = p_unitindex;
    Ptr_Close = std::move(Ptr_C);
    // A drag or press begun on the previous unit must not carry over: draggingitem is used as a
    // position in SpellList, which is about to change.
    draggingitem = -1;
    presseditem = -1;
    if (!initialized) {
        initialized = true;
        Ptr_SkillLUT = GameEngine::Ptr_SkillLUT;
        // The colour is taken once, before the first refresh can grey the button; taken later,
        // grey could be stored as the normal colour.
        if (auto* image = Cast_Btn ? Cast_Btn->get<platform::Image>() : nullptr) Cast_OrigColor = image->color;
        for (int n = 0; n < ROWS; ++n) MakeSpellSlot(n);
    }
    // Also frees the rows a town gate or a revive froze while its list was open.
    SetInputEnabled(true);
    // Without a reset the old scroll position and selection are kept, and RefreshButtons clamps
    // them to the new list.
    if (resetpositions) {
        selectedbutton = 0;
        index = 0;
        SetSliderValue(0.0f);
    }
    RefreshButtons();
}

void SpellsWindow::MakeSpellSlot(int n) {
    // With no template the entries of SpellButtons stay null, so later code has to go through Row,
    // which can return null.
    if (Ptr_SpellSlotObj == nullptr) return;
    platform::Object& row = ItemDrag::MakeRow(*Ptr_SpellSlotObj, Ptr_SpellBox, "SpellSlot - ", n);
    SpellButtons[static_cast<std::size_t>(n)] = &row;
    auto* drag = row.get<ItemDrag>();
    if (drag == nullptr) return;
    drag->SetFunctions([this](int b) { ClickButton(b); }, nullptr, [this](int b) { DragSpell(b); },
                       [this](int b) { PressSpell(b); }, [this](int b) { SwapDragSpellWithButton(b); },
                       [this] { StopPressingSpell(); }, [this] { StopDraggingSpell(); });
    // The fourth row gets the same listener as the others: its button shows the flag too.
    if (n < AI_ROWS_WITH_LISTENER) {
        if (auto* ai = drag->Ptr_AIButton ? drag->Ptr_AIButton->get<platform::Button>() : nullptr) {
            ai->addClickHandler([this, n] { ClickAIButton(n); });
        }
    }
}

void SpellsWindow::SetPos(platform::Vector2 pos) {
    if (Ptr_BackgroundObj) Ptr_BackgroundObj->setLocalPosition(platform::Vector3(pos.x, pos.y, 0.0f));
}

// The window stays visible either way; only input changes. The flag stops clicks and Update, while
// the rows are frozen one by one because they take presses and drags themselves. Load calls this
// after the rows are built, so new rows are covered too.
void SpellsWindow::SetInputEnabled(bool on) {
    inputenabled_ = on;
    MenuClass::SetWindowEnabled(object(), true, on);
    for (int b = 0; b < ROWS; ++b) {
        if (ItemDrag* r = Row(b)) r->SetFreezeInput(!on);
    }
}

void SpellsWindow::RefreshButtons() {
    Show(Sort_Btn, false);
    Show(Cast_Btn, false);
    // Rows are hidden before the list is emptied, and ShowRows brings back those that have a
    // spell. The click handlers rely on this: a shown row is their only check before indexing
    // SpellList.
    HideRows(SpellButtons);
    SpellList.clear();
    if (Ptr_Unit && Ptr_SkillLUT) SpellList = Ptr_Unit->GetValidSpellList(incombat, *Ptr_SkillLUT);
    const int count = CountSpells();
    index = std::clamp(index, 0, ListScroll::ScrollRange(count, ROWS));
    Show(Sort_Btn, count > 0);
    // An empty list gives -1, meaning nothing is selected. Otherwise the row is pulled into range:
    // with 2 spells a selection of 3 becomes 1, and an earlier -1 becomes 0.
    selectedbutton = count == 0 ? -1 : std::min(std::max(selectedbutton, 0), count - 1);
    if (selectedbutton != -1) {
        Show(Cast_Btn, true);
        bool usable = true;
        const int p = index + selectedbutton;
        // The button's state follows the selected spell, found by adding the scroll offset: index
        // 2 and row 1 test SpellList[3].
        if (p < count) usable = Ptr_Unit->CanUseSkill(*SpellList[static_cast<std::size_t>(p)], incombat, true, *Ptr_SkillLUT);
        platform::Object* text = Cast_Btn ? Cast_Btn->findChild("Text") : nullptr;
        SetButtonEnabled(Cast_Btn, usable);
        SetImageColor(Cast_Btn, usable ? Cast_OrigColor : GREY);
        SetTextColor(text, usable ? platform::Color::white() : GREY);
    }
    Show(Slider, count > ROWS);
    ShowRows(SpellButtons, count, [this](ItemDrag& row, int p) {
        row.SetSpell(p, SpellList[static_cast<std::size_t>(p)], *Ptr_Unit, incombat, *Ptr_SkillLUT);
    });
}

void SpellsWindow::ClickButton(int b) {
    if (!inputenabled_ || !windows::ButtonReady(Done_Btn) || !SlotShown(b)) return;
    // The first click on a row selects it, the second casts. Enter and the cast button pass the
    // selected row, so they go straight to the cast.
    if (b == selectedbutton) {
        const std::shared_ptr<SkillClass>& skill = SpellList[static_cast<std::size_t>(index + b)];
        if (Ptr_Unit->CanUseSkill(*skill, incombat, true, *Ptr_SkillLUT)) {
            windows::PlaySound(windows::SOUND_CLICK);
            auto info = std::make_shared<SpellInfoClass>();
            info->type = SpellInfoClass::TYPE_SPELL;
            // The cast holds a plain pointer to the unit; the window's Ptr_Unit is what shares
            // ownership here.
            info->Ptr_Unit = Ptr_Unit.get();
            info->CalcStats(false, skill, Ptr_Unit.get());
            selectedbutton = b;
            CastSpell(info, incombat);
            // Returns without a refresh, leaving the window as CastSpell set it, for instance
            // frozen under the list of the fallen.
            return;
        }
        windows::PlaySound(windows::SOUND_REFUSE);
    }
    selectedbutton = b;
    RefreshButtons();
}

void SpellsWindow::ClickAIButton(int b) {
    if (!SlotShown(b)) return;
    // A reference into the shared skill object, so the flag changes there and the refresh below
    // shows the new value.
    SkillClass& skill = *SpellList[static_cast<std::size_t>(index + b)];
    const std::string& name = Ptr_SkillLUT->Row(skill.type).name;
    std::string message;
    if (skill.AI == 1) {
        skill.AI = 0;
        message = "The AI CAN'T use " + name;
    } else {
        skill.AI = 1;
        message = "The AI CAN use " + name;
    }
    // The message lines up with the window's horizontal position, or with 0 when there is no
    // background object.
    const float x = Ptr_BackgroundObj ? Ptr_BackgroundObj->localPosition().x : 0.0f;
    if (GameEngine::Ptr_GameEngine) GameEngine::Ptr_GameEngine->FlashText(message, platform::Vector2(x, -250.0f), 15);
    windows::PlaySound(windows::SOUND_CLICK);
    RefreshButtons();
}

void SpellsWindow::Sort() {
    windows::PlaySound(windows::SOUND_CLICK);
    if (Ptr_Unit) Ptr_Unit->ResetSpellOrder();
    RefreshButtons();
}

void SpellsWindow::Close() {
    windows::PlaySound(windows::SOUND_CLICK);
    MenuClass::SetWindowEnabled(object(), false, false);
    // The callback is copied before the call, so it stays alive even if it loads this window again
    // and replaces Ptr_Close.
    if (Ptr_CloseFunc close = Ptr_Close) close();
}

void SpellsWindow::MoveSlider() {
    index = SliderIndex(CountSpells(), ROWS);
    RefreshButtons();
}

void SpellsWindow::SliderBtn(bool up, bool soundyes) {
    // With no spells there is nothing to step through, so not even the sound is played.
    if (CountSpells() == 0) return;
    Step(up, soundyes, CountSpells(), ROWS);
    RefreshButtons();
}

void SpellsWindow::PressSpell(int b) {
    Press(b);
    RefreshButtons();
}

void SpellsWindow::StopPressingSpell() {
    StopPressing();
    RefreshButtons();
}

void SpellsWindow::DragSpell(int b) {
    Drag(b);
    RefreshButtons();
}

void SpellsWindow::StopDraggingSpell() {
    StopDragging();
    RefreshButtons();
}

void SpellsWindow::SwapDragSpellWithButton(int b) {
    const int t = DropTarget(b, CountSpells());
    if (t == -1) return;
    // Only the order values trade places; SpellList keeps its sequence until a refresh fetches it
    // again, as StopDraggingSpell does when the drag ends.
    std::swap(SpellList[static_cast<std::size_t>(t)]->order, SpellList[static_cast<std::size_t>(draggingitem)]->order);
}

// Returns true when a key was taken, even if the action behind it was refused. The first match
// wins, so one key acts per frame.
bool SpellsWindow::HandleKeys() {
    const auto& in = platform::Input::shared();
    if (in.keyPressed(SDLK_UP) || in.keyPressed(SDLK_PAGEUP)) {
        SliderBtn(true, true);
    } else if (in.keyPressed(SDLK_DOWN) || in.keyPressed(SDLK_PAGEDOWN)) {
        SliderBtn(false, true);
    } else if ((in.keyPressed(SDLK_r) || in.keyPressed(SDLK_s)) && windows::ButtonReady(Sort_Btn)) {
        Sort();
    } else if ((in.keyPressed(SDLK_RETURN) || in.keyPressed(SDLK_u)) && Cast_Btn && Cast_Btn->activeSelf()) {
        ClickButton(selectedbutton);
    } else if (in.keyPressed(SDLK_a)) {
        ClickAIButton(selectedbutton);
    } else if (in.keyPressed(SDLK_ESCAPE) || in.keyPressed(SDLK_SPACE)) {
        Close();
    } else {
        for (int i = 0; i < 3; ++i) {
            // Row i answers to digit i + 1 on the main keys or the keypad: 2 gives i = 1. Pressing
            // the same digit again casts, as a second click would.
            if (in.keyPressed(static_cast<SDL_Keycode>('1' + i)) || in.keyPressed(static_cast<SDL_Keycode>(SDLK_KP_1 + i))) {
                ClickButton(i);
                return true;
            }
        }
        return false;
    }
    return true;
}

void SpellsWindow::Update(float dt) {
    // A hidden window must not react to keys, nor one whose input is off because a child list is
    // open over it.
    if (Done_Btn == nullptr || !Done_Btn->activeInHierarchy() || !inputenabled_) return;
    if (Ptr_Unit) {
        const SkillClass* energy = Ptr_Unit->Skill(SkillLUTClass::ENERGY);
        // Whole-number division drops the remainder: a current value of 57 shows as MAGIC 5. A
        // unit without the skill shows 0.
        windows::SetLabel(Ptr_MagicText,
                          "MAGIC " + std::to_string(energy ? energy->GetCurrent() / 10 : 0));
    }
    // A handled key may have closed the window or changed the list, so scrolling and blinking wait
    // for the next frame.
    if (HandleKeys()) return;
    DragAndWheelScroll(dt, SpellButtons, Ptr_SpellBox, [this](bool up) { SliderBtn(up, false); });
    BlinkSelected(dt);
}

void SpellsWindow::BlinkSelected(float dt) {
    if (selectedbutton == -1) return;
    ItemDrag* row = Row(selectedbutton);
    // The blink starts from the row's own colour rather than the tint set last frame, so tints do
    // not add up.
    const platform::Color c = Blink(dt, row ? row->origcolor : platform::Color::white());
    if (row) row->SetColor(c);
}
