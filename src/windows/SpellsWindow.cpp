#include "windows/SpellsWindow.h"

#include "platform/Scene.h"

void SpellsWindow::Load(bool /*resetpositions*/, bool /*combat*/, std::shared_ptr<UnitClass> /*Ptr_U*/,
                        int /*p_unitindex*/, Ptr_CloseFunc Ptr_C) {
    Ptr_Close = std::move(Ptr_C);
    // The opener's callback is read when the window closes: the window may be loaded again first.
    closing_.ShowThenClose(object(), [this] {
        if (Ptr_CloseFunc close = Ptr_Close) close();
    });
}

void SpellsWindow::SetPos(platform::Vector2 pos) {
    if (Ptr_Background) Ptr_Background->setLocalPosition(platform::Vector3(pos.x, pos.y, 0.0f));
}

void SpellsWindow::Update(float /*dt*/) {
    closing_.Poll(scene().frameCount());
}
