/*
 * Shows a unit's active effects through a fixed set of reused text rows. Load makes the rows once
 * and starts at the top, Slider turns the scrollbar position into effect_index, and both end in
 * RefreshEffectsList, which gathers the effects again and fills the rows from that index.
 */
#include "windows/EffectsWindow.h"

#include <string>

#include "model/EffectsClass.h"
#include "model/UnitClass.h"
#include "platform/ValueBar.h"
#include "windows/ListScroll.h"
#include "windows/WindowWidgets.h"

void EffectsWindow::Load(std::shared_ptr<UnitClass> Ptr_U) {
    // Without a template nothing is marked as done, so a later Load tries again.
    if (!initialized && Ptr_EffectObj) {
        initialized = true;
        for (int n = 0; n < ROWS; ++n) Effects.push_back(&MakeEffectSlot(n));
    }
    Ptr_Unit = std::move(Ptr_U);
    effect_index = 0;
    RefreshEffectsList();
}

platform::Object& EffectsWindow::MakeEffectSlot(int num) {
    platform::Object& row = GameEngine::MakeCopyOfObj(*Ptr_EffectObj);
    row.setName("EffectSlot - " + std::to_string(num));
    row.setParent(Ptr_List, false);
    row.setLocalPosition(platform::Vector3(0.0f, 0.0f, 0.0f));
    row.setLocalScale(platform::Vector3(1.0f, 1.0f, 1.0f));
    row.setActive(true);
    return row;
}

void EffectsWindow::RefreshEffectsList() {
    effectslist.clear();
    const EffectsClass* fx = Ptr_Unit ? Ptr_Unit->Effects.get() : nullptr;
    if (fx) {
        for (int e = 0; e < EffectsClass::MAX_EFFECTS; ++e) {
            if (fx->HasEffect(e)) effectslist.push_back(e);
        }
    }
    for (int r = 0; r < static_cast<int>(Effects.size()); ++r) {
        platform::Object* row = Effects[static_cast<std::size_t>(r)];
        windows::Show(row, false);
        // With five effects and effect_index 2, the rows show entries 2, 3 and 4; with only two
        // effects and index 0 the third row stays hidden.
        const int e = effect_index + r;
        if (e >= static_cast<int>(effectslist.size())) continue;
        windows::Show(row, true);
        // fx cannot be null here: without it effectslist is empty and the loop has already
        // continued.
        const EffectsClass::EffectString s = fx->GetStringForEffect(effectslist[static_cast<std::size_t>(e)]);
        windows::SetText(row, s.text);
        if (auto* label = windows::LabelOf(row)) label->color = s.color.toColor();
    }
}

void EffectsWindow::Slider() {
    const auto* bar = Ptr_Slider ? Ptr_Slider->get<platform::ValueBar>() : nullptr;
    effect_index = ListScroll::FirstVisibleEntry(bar ? bar->value() : 0.0f, static_cast<int>(effectslist.size()), ROWS);
    RefreshEffectsList();
}
