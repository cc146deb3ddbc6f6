#include "windows/UnitWindow.h"

#include "model/UnitClass.h"

#include "platform/Scene.h"
#include "shell/GameEngine.h"
#include "shell/MenuClass.h"

void UnitWindow::Load(bool /*playerparty*/, bool /*combat*/, std::shared_ptr<UnitClass> Ptr_U,
                      std::shared_ptr<PartyClass> /*Ptr_P*/, int /*indx*/, bool /*hire*/, bool levelup,
                      Ptr_DoneFunction DF, Ptr_HireUnitFunc HF) {
    Ptr_DoneFunc = std::move(DF);
    Ptr_HireFunc = std::move(HF);
    // Until the window has its level-up page the member takes the level at once; the opener hears
    // back on a later frame, after it has settled into its own waiting phase.
    if (levelup && Ptr_U) Ptr_U->LevelUp(100);
    closing_.Arm(Ptr_DoneFunc, scene().frameCount());
}

void UnitWindow::SetPos(platform::Vector2 pos) {
    if (Ptr_Background) Ptr_Background->setLocalPosition(platform::Vector3(pos.x, pos.y, 0.0f));
}

void UnitWindow::Update(float /*dt*/) {
    closing_.Poll(scene().frameCount());
}

void UnitWindow::CloseLevelupScreenFromMap() {
    GameEngine::Ptr_MenuControl->OpenWindow(MenuClass::MenuType::WINDOW_MAP, true);
}
