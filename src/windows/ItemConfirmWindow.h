#pragma once
// The amount dialog for buying, selling and dropping: an amount from 1 to a maximum, set by keys,
// buttons, the scrollbar or typed digits, with the total price; it answers through one of two
// callbacks.
#include <functional>
#include <memory>
#include <string>

#include "platform/Object.h"

class ItemSlotClass;

class ItemConfirmWindow : public platform::Behaviour {
public:
    using Ptr_Function1 = std::function<void(const std::shared_ptr<ItemSlotClass>&, int)>;
    using Ptr_Function2 = std::function<void()>;
    // The sum paid for an amount, where it is not the amount times the price of one.
    using Ptr_TotalFunc = std::function<int(int)>;

    // Set in the scene.
    platform::Object* Ptr_ItemInfoWindow = nullptr;
    platform::Object* Ptr_Action = nullptr;
    platform::Object* Ptr_Name = nullptr;
    platform::Object* Ptr_Icon = nullptr;
    platform::Object* Ptr_Cost = nullptr;
    platform::Object* Ptr_InputField = nullptr;
    platform::Object* Ptr_ScrollBar = nullptr;
    platform::Object* Ptr_GoldBox = nullptr;
    platform::Object* No_Btn = nullptr;
    platform::Object* Yes_Btn = nullptr;

    Ptr_Function1 Ptr_YesFunc;
    Ptr_Function2 Ptr_NoFunc;
    Ptr_TotalFunc Ptr_Total;
    std::shared_ptr<ItemSlotClass> Ptr_Item;
    int itemprice = 0;
    int amount = 1;
    int maximum = 0;

    void Load(const std::string& action, std::shared_ptr<ItemSlotClass> itemP, int price, int max, bool gold,
              Ptr_Function1 Ptr_Y, Ptr_Function2 Ptr_N, Ptr_TotalFunc Ptr_T = nullptr);
    void Yes();
    void No();
    void Less();
    void More();
    void Min();
    void Max();
    void Slider();
    void InputValue();
    void ChangeValue();
    void CalcCost(int num);

    void Update(float dt) override;
};
