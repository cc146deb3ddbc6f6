/*
 * Asks the player to confirm an action on an item and choose how many. Load stores the item,
 * limits and callbacks; the buttons, the slider and the text field then each set amount and call
 * ChangeValue, which clamps it and brings the field, cost and scrollbar into line. Yes passes the
 * item and amount to its callback, No calls its own, and Update maps keys to the same methods.
 */
#include "windows/ItemConfirmWindow.h"

#include <algorithm>
#include <optional>

#include "model/ItemSlotClass.h"
#include "platform/Button.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/TextFormat.h"
#include "platform/TextInput.h"
#include "platform/ValueBar.h"
#include "windows/ItemInfoWindow.h"
#include "windows/WindowWidgets.h"

namespace {

platform::TextInput* Field(platform::Object* o) { return o ? o->get<platform::TextInput>() : nullptr; }
platform::ValueBar* Bar(platform::Object* o) { return o ? o->get<platform::ValueBar>() : nullptr; }

}  // namespace

void ItemConfirmWindow::Load(const std::string& action, std::shared_ptr<ItemSlotClass> itemP, int price, int max,
                             bool gold, Ptr_Function1 Ptr_Y, Ptr_Function2 Ptr_N, Ptr_TotalFunc Ptr_T) {
    // A missing item becomes an empty slot, so the code below and the Yes callback get a valid
    // pointer.
    Ptr_Item = itemP ? std::move(itemP) : std::make_shared<ItemSlotClass>();
    itemprice = price;
    amount = 1;
    maximum = max;
    Ptr_YesFunc = std::move(Ptr_Y);
    Ptr_NoFunc = std::move(Ptr_N);
    Ptr_Total = std::move(Ptr_T);
    windows::SetText(Ptr_Action, action);
    windows::SetText(Ptr_Name, Ptr_Item->item ? Ptr_Item->item->name : std::string());
    const auto* info = Ptr_ItemInfoWindow ? Ptr_ItemInfoWindow->get<ItemInfoWindow>() : nullptr;
    windows::SetSprite(Ptr_Icon, info && Ptr_Item->item ? info->GetIconForItem(*Ptr_Item->item) : nullptr);
    windows::Show(Ptr_GoldBox, gold);
    // Every opening starts at amount 1 with the scrollbar where amount 1 sits.
    ChangeValue();
}

void ItemConfirmWindow::Yes() {
    platform::Log::line(" GOT HERE YES");
    windows::PlaySound(windows::SOUND_CLICK);
    if (Ptr_YesFunc) {
        Ptr_Function1 f = Ptr_YesFunc;  // the answer may open the dialog again
        f(Ptr_Item, amount);
    }
}

void ItemConfirmWindow::No() {
    platform::Log::line(" GOT HERE NO");
    windows::PlaySound(windows::SOUND_CLICK);
    if (Ptr_NoFunc) {
        // Copied for the same reason as in Yes.
        Ptr_Function2 f = Ptr_NoFunc;
        f();
    }
}

void ItemConfirmWindow::Less() {
    windows::PlaySound(windows::SOUND_CLICK);
    --amount;
    ChangeValue();
}

void ItemConfirmWindow::More() {
    windows::PlaySound(windows::SOUND_CLICK);
    ++amount;
    ChangeValue();
}

void ItemConfirmWindow::Min() {
    windows::PlaySound(windows::SOUND_CLICK);
    amount = 1;
    ChangeValue();
}

void ItemConfirmWindow::Max() {
    windows::PlaySound(windows::SOUND_CLICK);
    amount = maximum;
    ChangeValue();
}

void ItemConfirmWindow::Slider() {
    const platform::ValueBar* bar = Bar(Ptr_ScrollBar);
    const float value = bar ? bar->value() : 0.0f;
    // Undoes the bar position that ChangeValue sets: amount 5 of 10 puts the bar at 0.5, and 0.5 *
    // 9 = 4.5 is cut to 4, plus 1 gives 5. A full bar gives 10.
    amount = static_cast<int>(value * static_cast<float>(std::max(0, maximum - 1))) + 1;
    ChangeValue();
}

void ItemConfirmWindow::InputValue() {
    platform::TextInput* field = Field(Ptr_InputField);
    const std::optional<int> typed = field ? platform::parseInt(field->text()) : std::nullopt;
    // Text that is not a number counts as 1; a number out of range is left for ChangeValue to
    // clamp.
    amount = typed.value_or(1);
    if (field) {
        // Off and on again: the field lets go of the keyboard.
        field->interactable = false;
        field->checkStillEditable();
        field->interactable = true;
    }
    ChangeValue();
}

void ItemConfirmWindow::ChangeValue() {
    if (amount < 1) amount = 1;
    // The upper limit is applied last, so with a maximum of 0 the amount ends at 0, not 1.
    if (amount > maximum) amount = maximum;
    if (platform::TextInput* field = Field(Ptr_InputField)) field->setText(std::to_string(amount));
    CalcCost(amount);
    if (platform::ValueBar* bar = Bar(Ptr_ScrollBar)) {
        bar->setValue(maximum > 0 ? static_cast<float>(amount) / static_cast<float>(maximum) : 0.0f);
    }
}

void ItemConfirmWindow::CalcCost(int num) {
    // A total function, when given, replaces the plain product; without one, 3 items at 25 show
    // "75".
    windows::SetText(Ptr_Cost, std::to_string(Ptr_Total ? Ptr_Total(num) : num * itemprice));
}

void ItemConfirmWindow::Update(float /*dt*/) {
    const auto* no = No_Btn ? No_Btn->get<platform::Button>() : nullptr;
    // Keys work only while the No button could be clicked. The chain below does one action per
    // frame, and No is tested before Yes, so it wins when both are pressed.
    if (no == nullptr || !No_Btn->activeInHierarchy() || !no->enabled) return;
    const auto& in = platform::Input::shared();
    if (in.keyPressed("n") || in.keyPressed("space") || in.keyPressed("escape")) {
        No();
    } else if (in.keyPressed("y") || in.keyPressed("return")) {
        Yes();
    } else if (in.keyPressed("left")) {
        Less();
    } else if (in.keyPressed("right")) {
        More();
    } else if (in.keyPressed("down") || in.keyPressed("page down")) {
        Min();
    } else if (in.keyPressed("up") || in.keyPressed("page up")) {
        Max();
    }
}
