#pragma once
// The unit window's list of a unit's active status effects: three text rows and a scrollbar.
#include <memory>
#include <vector>

#include "platform/Object.h"

class UnitClass;

class EffectsWindow : public platform::Behaviour {
public:
    static constexpr int ROWS = 3;

    // Set in the scene.
    platform::Object* Ptr_EffectObj = nullptr;
    platform::Object* Ptr_List = nullptr;
    platform::Object* Ptr_Slider = nullptr;

    std::vector<platform::Object*> Effects;
    bool initialized = false;
    std::shared_ptr<UnitClass> Ptr_Unit;
    int effect_index = 0;
    std::vector<int> effectslist;

    void Load(std::shared_ptr<UnitClass> Ptr_U);
    void RefreshEffectsList();
    platform::Object& MakeEffectSlot(int num);
    void Slider();
};
