#include "windows/BackpackWindow.h"

#include "platform/Scene.h"

void BackpackWindow::Load(ItemClass::Slots /*slot*/, bool /*resetpositions*/, const std::string& /*title*/,
                          bool /*combat*/, bool /*swap*/, bool /*drop*/, bool /*sell*/, bool /*use*/, bool /*equip*/,
                          bool /*gold*/, std::shared_ptr<ItemSlotClass> /*Ptr_ES*/, ShopsClass::Shop* /*Ptr_S*/,
                          Ptr_CloseFunc Ptr_C) {
    Ptr_Close = std::move(Ptr_C);
    // The opener's callback is read when the window closes: the window may be loaded again first.
    closing_.ShowThenClose(object(), [this] {
        if (Ptr_CloseFunc close = Ptr_Close) close();
    });
}

void BackpackWindow::SetPos(platform::Vector2 pos) {
    if (Ptr_BackgroundObj) Ptr_BackgroundObj->setLocalPosition(platform::Vector3(pos.x, pos.y, 0.0f));
}

void BackpackWindow::Update(float /*dt*/) {
    closing_.Poll(scene().frameCount());
}
