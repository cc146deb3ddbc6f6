#include "windows/Dialog_Window.h"

#include <algorithm>

#include "overworld/MapEngine.h"
#include "platform/Input.h"
#include "platform/Label.h"
#include "shell/GameEngine.h"
#include "shell/MenuClass.h"
#include "shell/SoundClass.h"
#include "windows/ControlPadClass.h"

namespace {

constexpr float LINE_DELAY = 0.2f;
constexpr float DIALOG_COOLDOWN = 1.0f;
constexpr int SOUND_DIALOG_EXIT = 50;

}  // namespace

void Dialog_Window::Open(Type tp, int index, std::shared_ptr<PartyClass> party, std::shared_ptr<ItemSlotClass> treasure,
                         int tgfx, int sound, int mapev) {
    MapEngine& map = *GameEngine::Ptr_MapEngine;
    if (map.dialog_cooldown_Timer > 0.0f) return;
    MapEventEngineClass::EventClass anim;
    anim.type = MapEventEngineClass::TYPE_DIALOGBOXANIM;
    map.EventEngine.AddEvent(std::move(anim));
    MapEventEngineClass::EventClass box;
    box.type = MapEventEngineClass::TYPE_DIALOGBOX;
    box.intvars = {static_cast<int>(tp), index, tgfx, sound, mapev};
    box.items.push_back(std::move(treasure));
    box.parties.push_back(std::move(party));
    map.EventEngine.AddEvent(std::move(box));
}

void Dialog_Window::LoadDBox(Type tp, int /*index*/, std::shared_ptr<PartyClass> party,
                             std::shared_ptr<ItemSlotClass> /*treasure*/, int tgfx, int sound, int /*mapev*/) {
    GameEngine::Ptr_MenuControl->OpenWindow(MenuClass::MenuType::WINDOW_DIALOG, true);
    diagtype = tp;
    Ptr_Party = std::move(party);
    tilegfx = tgfx;
    if (sound > 0) GameEngine::Ptr_GameEngine->Sound->Play(sound);
    if (Ptr_DialogBoxObj) Ptr_DialogBoxObj->setActive(true);
    platform::Input::shared().resetInputAxes();
    if (ControlPadClass* pad = GameEngine::Ptr_MapEngine->ControlPad_script) pad->StopInputAndWaitForRelease();
    isopen = true;
}

void Dialog_Window::UpdateWindow(float time) {
    if (!isopen) return;
    auto& input = platform::Input::shared();
    if (input.keyPressed("return") || input.keyPressed("space")) {
        Close();
    } else if (delaybuffer > 0.0f) {
        delaybuffer = std::max(delaybuffer - time, 0.0f);
    } else if (istimed) {
        Timer_countdown += time;
        if (Timer_countdown >= Timer_amount) {
            Timer_countdown = 0.0f;
            Close();
        }
    }
}

void Dialog_Window::Close() {
    if (!isopen || delaybuffer > 0.0f) return;
    if (!Dialog.empty()) {
        LoadNextDialogPart();
        return;
    }
    // Further chests in treasure_list open with the chest boxes of the dialog work.
    isopen = false;
    GameEngine::Ptr_MenuControl->OpenWindow(MenuClass::MenuType::WINDOW_MAP, true);
    GameEngine::Ptr_GameEngine->Sound->Play(SOUND_DIALOG_EXIT);
    GameEngine::Ptr_MapEngine->dialog_cooldown_Timer = DIALOG_COOLDOWN;
}

void Dialog_Window::LoadNextDialogPart() {
    if (Dialog.empty()) return;
    delaybuffer = LINE_DELAY;
    if (Ptr_TextObj) {
        if (auto* label = Ptr_TextObj->get<platform::Label>()) label->text = Dialog.front();
    }
    Dialog.erase(Dialog.begin());
}
