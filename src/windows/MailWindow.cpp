/*
 * Opens the mail window with a greeting that names the first party member, starts its music, and
 * returns to the map on Close, which Escape and space also reach while the exit button is ready.
 */
#include "windows/MailWindow.h"

#include <SDL_keycode.h>

#include "model/PartyClass.h"
#include "model/SaveDataClass.h"
#include "model/UnitClass.h"
#include "overworld/MapEngine.h"
#include "platform/Input.h"
#include "shell/GameEngine.h"
#include "shell/MenuClass.h"
#include "shell/MusicClass.h"
#include "windows/PartyWindow.h"
#include "windows/TradeScreens.h"
#include "windows/WindowWidgets.h"

namespace {

constexpr int MAIL_MUSIC = 6;

}  // namespace

void MailWindow::Load() {
    initialized = true;
    GameEngine::Ptr_MenuControl->OpenWindow(MenuClass::MenuType::WINDOW_MAIL, true);
    // No one is selected: the boxes neither pulse nor pick.
    windows::OpenShopPartyBar(-1);
    // Needs a loaded save with a party; neither pointer is checked here.
    const auto& members = GameEngine::Ptr_MapEngine->SaveData->PlayerParty->members;
    // An empty party or an empty first place gives an empty name, and the greeting is still shown.
    const std::string leader = !members.empty() && members.front() ? members.front()->name : std::string();
    windows::SetText(Ptr_Dialog, leader + " I'VE GOT MAIL FOR YA.");
    if (MusicClass* music = GameEngine::Ptr_GameEngine->Music) music->Play(MAIL_MUSIC, true);
}

void MailWindow::Close() {
    windows::PlaySound(windows::SOUND_CLICK);
    windows::LeaveToMap();
    // Puts the party boxes back to their normal colour, so no tint is carried onto the map.
    if (auto* bar = GameEngine::Ptr_MenuControl->Window_Party->get<PartyWindow>()) bar->ResetBoxColors();
}

void MailWindow::Update(float /*dt*/) {
    if (!windows::ButtonReady(Exit_Btn)) return;
    const auto& in = platform::Input::shared();
    if (in.keyPressed(SDLK_ESCAPE) || in.keyPressed(SDLK_SPACE)) Close();
}
