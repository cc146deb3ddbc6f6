/*
 * Shows the details of one item stack and carries out dropping it from the player's backpack. Load
 * stores the stack, the list it came from and the close callback, then fills the widgets. Drop
 * hands over to the confirm dialog, which answers through DropYes or Cancel; both give control
 * back to this window, and DropYes also closes it. Closing means calling the stored callback, so
 * hiding the window is left to whoever opened it. The right to drop is tested on loading, on
 * pressing the button and again on confirming.
 */
#include "windows/ItemInfoWindow.h"

#include <cstdlib>

#include "model/ItemLUTClass.h"
#include "model/ItemSlotClass.h"
#include "model/SaveDataClass.h"
#include "overworld/MapEngine.h"
#include "platform/Button.h"
#include "platform/Input.h"
#include "platform/TextFormat.h"
#include "shell/MenuClass.h"
#include "tables/SkillLUTClass.h"
#include "windows/ItemConfirmWindow.h"
#include "windows/ItemsWindow.h"
#include "windows/WindowWidgets.h"

namespace {

// Shown and enabled: the only state in which a window's keys work.
bool Pressable(const platform::Object* o) {
    if (o == nullptr || !o->activeInHierarchy()) return false;
    const auto* b = o->get<platform::Button>();
    return b != nullptr && b->enabled;
}

// Looked up afresh on each call instead of being stored, because the pointer leads into the
// current save's party. It is null when there is no map, save or party.
BagClass* PlayerBackpack() {
    MapEngine* map = GameEngine::Ptr_MapEngine;
    if (map == nullptr || !map->SaveData || !map->SaveData->PlayerParty) return nullptr;
    return &map->SaveData->PlayerParty->Backpack;
}

}  // namespace

void ItemInfoWindow::Load(int value, std::shared_ptr<ItemSlotClass> itemP, ItemsWindow* Ptr_IW, Ptr_Function Ptr_C,
                          bool showvalue) {
    itemvalue = value;
    // A null stack becomes an empty one, so the rest of the class can dereference Ptr_Item after
    // loading.
    Ptr_Item = itemP ? std::move(itemP) : std::make_shared<ItemSlotClass>();
    Ptr_ItemsWindow = Ptr_IW;
    Ptr_CloseFunc = std::move(Ptr_C);

    // Static because the reference below may be bound to it; it supplies default values for a slot
    // without an item.
    static const ItemClass NO_ITEM;
    const ItemClass& item = Ptr_Item->item ? *Ptr_Item->item : NO_ITEM;
    windows::SetText(NameObj, item.name);
    windows::SetText(NumberObj, std::to_string(Ptr_Item->number));
    windows::SetText(ValueObj, std::to_string(value));
    windows::Show(GoldObj, showvalue);
    windows::SetText(DescObj, ItemLUTClass::GetDescriptionString(item));
    windows::SetSprite(IconObj, GetIconForItem(item));

    // Everything is hidden first, then each group that applies adds its lines, so the groups may
    // overlap. An arrow with no attack type and no slot ends with range, damage, critical and
    // weight.
    platform::Object* const stats[] = {Ptr_Damage, Ptr_Range, Ptr_Defense, Ptr_Accuracy, Ptr_Critical, Ptr_Counter, Ptr_Weight};
    for (platform::Object* o : stats) windows::Show(o, false);
    for (platform::Object* o : Ptr_Skills) windows::Show(o, false);
    if (item.attacktype != ItemClass::AttackTypes::None) {
        for (platform::Object* o : stats) windows::Show(o, true);
    }
    if (item.type == ItemClass::Types::Arrow) {
        for (platform::Object* o : {Ptr_Range, Ptr_Damage, Ptr_Critical, Ptr_Weight}) windows::Show(o, true);
    }
    if (item.slot != ItemClass::Slots::None) {
        for (platform::Object* o : {Ptr_Defense, Ptr_Weight}) windows::Show(o, true);
    }
    windows::SetText(Ptr_Damage, "DAMAGE: " + std::to_string(item.damage));
    windows::SetText(Ptr_Range, "RANGE: " + std::to_string(item.range));
    windows::SetText(Ptr_Defense, "DEFENSE: " + std::to_string(item.defense));
    windows::SetText(Ptr_Accuracy, "ACCURACY: " + std::to_string(item.accuracy) + "%");
    windows::SetText(Ptr_Critical, "CRITICAL: " + std::to_string(item.critical) + "%");
    windows::SetText(Ptr_Counter, "COUNTER: " + std::to_string(item.counter) + "%");
    windows::SetText(Ptr_Weight, "SPEED LOSS: " + std::to_string(item.speedreduce) + "%");
    // Each skill keeps the line of its own position, so an unused entry leaves a gap: types 5, 0,
    // 7 fill the first and third lines. Skills beyond the available lines are not shown.
    for (std::size_t i = 0; i < item.skills.size() && i < Ptr_Skills.size(); ++i) {
        const ItemClass::ItemSkill& sk = item.skills[i];
        if (sk.type == 0) continue;
        windows::Show(Ptr_Skills[i], true);
        windows::SetText(Ptr_Skills[i], SkillLine(sk.type, sk.level));
    }
    windows::Show(Drop_Btn, CanDropShownStack());
}

// Only a stack of the player's backpack shown from its list: a shop's stock or a worn item would
// shrink unseen, and a quest item would be lost.
bool ItemInfoWindow::CanDropShownStack() const {
    // The bags are compared by address, so another bag with equal contents does not pass. Before
    // the first Load, the null Ptr_ItemsWindow ends the test before Ptr_Item is dereferenced.
    BagClass* backpack = PlayerBackpack();
    return Ptr_ItemsWindow != nullptr && backpack != nullptr && Ptr_ItemsWindow->Ptr_Bag == backpack &&
           Ptr_Item->item != nullptr && Ptr_Item->item->CanDrop() && !Ptr_Item->IsEmpty();
}

// Levels are whole numbers in fixed point: hundredths for the three types tested here, tenths for
// the others. A level of 250 is 2.5 for MOBILITY but 25 for a type outside those three. Without a
// skill table the name is left empty.
std::string ItemInfoWindow::SkillLine(int type, int level) {
    const bool hundredths = type == SkillLUTClass::SPELL_RANGE || type == SkillLUTClass::SPELL_AREA ||
                            type == SkillLUTClass::MOBILITY;
    const float shown = static_cast<float>(level) / (hundredths ? 100.0f : 10.0f);
    const std::string name = GameEngine::Ptr_SkillLUT ? GameEngine::Ptr_SkillLUT->Row(type).name : std::string();
    return "(S): " + name + " " + platform::formatFloat(shown);
}

std::shared_ptr<platform::Sprite> ItemInfoWindow::GetIconForItem(const ItemClass& item) const {
    return IconFrom(IconGFX, item);
}

// Static, so that list rows can be given the shared icons without going through a window instance;
// ItemsWindow passes IconGFX on to its rows this way.
std::shared_ptr<platform::Sprite> ItemInfoWindow::IconFrom(const std::vector<std::shared_ptr<platform::Sprite>>& icons,
                                                           const ItemClass& item) {
    return item.icon < icons.size() ? icons[item.icon] : nullptr;
}

void ItemInfoWindow::Close() {
    windows::PlaySound(windows::SOUND_CLICK);
    if (Ptr_CloseFunc) Ptr_CloseFunc();
}

void ItemInfoWindow::Drop() {
    if (!CanDropShownStack()) return;
    windows::PlaySound(windows::SOUND_CLICK);
    auto* confirm = Ptr_Window_ItemConfirm ? Ptr_Window_ItemConfirm->get<ItemConfirmWindow>() : nullptr;
    // Tested before either window is switched, so a missing dialog leaves this one as it was.
    if (confirm == nullptr) return;
    MenuClass::SetWindowEnabled(*Ptr_Window_ItemConfirm, true, true);
    MenuClass::SetWindowEnabled(object(), true, false);
    // The price is 0 with the gold display off, and the maximum is the whole stack. The callbacks
    // capture this window, so it must outlive the dialog's use of them.
    confirm->Load("DROP", Ptr_Item, 0, Ptr_Item->number, false,
                  [this](const std::shared_ptr<ItemSlotClass>& stack, int num) { DropYes(stack, num); },
                  [this] { Cancel(); });
}

// Works on Ptr_Item, not on the stack handed back, and repeats the drop test because the bag may
// have changed while the dialog was open. That test also guarantees that Ptr_ItemsWindow is not
// null for the refresh, which must follow the removal to show the new count.
void ItemInfoWindow::DropYes(const std::shared_ptr<ItemSlotClass>& /*stack*/, int num) {
    windows::PlaySound(windows::SOUND_CLICK);
    if (BagClass* backpack = PlayerBackpack(); backpack != nullptr && CanDropShownStack()) {
        backpack->RemoveItem(*Ptr_Item, num);
        Ptr_ItemsWindow->RefreshButtons();
    }
    if (Ptr_Window_ItemConfirm) MenuClass::SetWindowEnabled(*Ptr_Window_ItemConfirm, false, false);
    MenuClass::SetWindowEnabled(object(), true, true);
    if (Ptr_CloseFunc) Ptr_CloseFunc();
}

// Returns to the details without calling the close callback, so the same stack stays on show.
void ItemInfoWindow::Cancel() {
    windows::PlaySound(windows::SOUND_CLICK);
    if (Ptr_Window_ItemConfirm) MenuClass::SetWindowEnabled(*Ptr_Window_ItemConfirm, false, false);
    MenuClass::SetWindowEnabled(object(), true, true);
}

// The sign is written apart from the number, hence the absolute value: -150 gives " - " followed
// by 1.5, and 0 counts as positive.
std::string ItemInfoWindow::GetRangeStat(int stat) {
    return std::string(stat < 0 ? " - " : " + ") + platform::formatFloat(static_cast<float>(std::abs(stat)) / 100.0f);
}

void ItemInfoWindow::Update(float /*dt*/) {
    // The exit button stands for the whole window: while it is hidden or disabled, escape and
    // space do nothing here.
    if (!Pressable(Exit_Btn)) return;
    const auto& in = platform::Input::shared();
    if (in.keyPressed("escape") || in.keyPressed("space")) Close();
}
