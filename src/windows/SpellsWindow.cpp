#include "windows/SpellsWindow.h"

#include "platform/Scene.h"
#include "shell/MenuClass.h"

void SpellsWindow::Load(bool /*resetpositions*/, bool /*combat*/, std::shared_ptr<UnitClass> /*Ptr_U*/,
                        int /*p_unitindex*/, Ptr_CloseFunc Ptr_C) {
    Ptr_Close = std::move(Ptr_C);
    MenuClass::SetWindowEnabled(object(), true, true);
    closing_.Arm(
        [this] {
            MenuClass::SetWindowEnabled(object(), false, false);
            if (Ptr_CloseFunc close = Ptr_Close) close();
        },
        scene().frameCount());
}

void SpellsWindow::SetPos(platform::Vector2 pos) {
    if (Ptr_Background) Ptr_Background->setLocalPosition(platform::Vector3(pos.x, pos.y, 0.0f));
}

void SpellsWindow::Update(float /*dt*/) {
    if (auto close = closing_.Take(scene().frameCount())) close();
}
