#include "windows/SettingsWindow.h"

#include "overworld/MapEngine.h"
#include "platform/App.h"
#include "shell/GameEngine.h"
#include "shell/MusicClass.h"
#include "shell/SoundClass.h"

void SettingsWindow::LoadAndRefreshSettings() {
    if (Ptr_FPS60Btn) Ptr_FPS60Btn->setActive(false);
    if (Ptr_FPS30Btn) Ptr_FPS30Btn->setActive(true);
    UpdateFPSCap();
    UpdateShowFPS();
    GameEngine::Ptr_GameEngine->Sound->SetVolume(Settings.soundvolume);
    GameEngine::Ptr_GameEngine->Music->SetVolume(Settings.musicvolume);
    UpdateControllerPos();
}

void SettingsWindow::UpdateFPSCap() { platform::App::setTargetFrameRate(Settings.FPSCap ? 60 : -1); }

void SettingsWindow::UpdateShowFPS() {
    if (auto* fps = GameEngine::Ptr_GameEngine->Ptr_FPS) fps->setActive(Settings.showFPS);
}

void SettingsWindow::UpdateControllerPos() {
    if (auto* pad = GameEngine::Ptr_MapEngine->Obj_Controller) {
        pad->setWorldPosition(platform::Vector3((Settings.controllerpos - 0.5f) * 8.0f, -8.0f, 0.0f));
    }
}

void SettingsWindow::Load(Ptr_CloseFunc close, bool saveenabled, bool loadenabled, bool canquittomainmenu,
                          bool showdifficulty) {
    LoadAndRefreshSettings();
    Ptr_Close = std::move(close);
    const std::pair<platform::Object*, bool> shown[] = {
        {Ptr_SaveBtn, saveenabled}, {Ptr_LoadBtn, loadenabled}, {Ptr_QuitBtn, canquittomainmenu}, {Ptr_Difficulty, showdifficulty}};
    for (const auto& [o, on] : shown) {
        if (o) o->setActive(on);
    }
}
