#pragma once
// The backpack window over the player party's bag. Its contents come with the window's own work;
// until then it shows itself and closes again on its next frame.
#include <functional>
#include <memory>
#include <string>

#include "model/ItemClass.h"
#include "model/ShopsClass.h"
#include "platform/Object.h"
#include "platform/Vec.h"
#include "windows/NextFrameCallback.h"

class ItemSlotClass;

class BackpackWindow : public platform::Behaviour {
public:
    using Ptr_CloseFunc = std::function<void()>;

    // Set in the scene.
    platform::Object* Ptr_BackgroundObj = nullptr;

    Ptr_CloseFunc Ptr_Close;

    void Load(ItemClass::Slots slot, bool resetpositions, const std::string& title, bool combat, bool swap, bool drop,
              bool sell, bool use, bool equip, bool gold, std::shared_ptr<ItemSlotClass> Ptr_ES,
              ShopsClass::Shop* Ptr_S, Ptr_CloseFunc Ptr_C);
    void SetPos(platform::Vector2 pos);
    void Update(float dt) override;

private:
    NextFrameCallback closing_;
};
