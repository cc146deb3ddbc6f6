#include "windows/PartyWindow.h"

#include <algorithm>

#include "model/PartyClass.h"
#include "model/SaveDataClass.h"
#include "overworld/MapEngine.h"
#include "platform/SpriteRenderer.h"
#include "platform/Image.h"
#include "shell/GameEngine.h"
#include "windows/ControlPadClass.h"

namespace {

constexpr int OPENING = 2;
constexpr int CLOSING = 1;

ControlPadClass* Pad() { return GameEngine::Ptr_MapEngine ? GameEngine::Ptr_MapEngine->ControlPad_script : nullptr; }

}  // namespace

void PartyWindow::Open(bool instant, bool inshop, int select) {
    if (is_Open) return;
    if (PartyBar) PartyBar->setActive(true);
    object().setActive(true);
    is_Open = true;
    SetBackground(!inshop);
    selectedunit = select;
    if (auto* pad = Pad()) pad->Hide();
    if (instant) {
        SetBarY(ybase);
        SetButtonsActive(true);
    } else {
        animate = OPENING;
        timer = 0.0f;
    }
}

void PartyWindow::Close(bool instant) {
    if (!is_Open) return;
    is_Open = false;
    SetBackground(true);
    selectedunit = -1;
    SetButtonsActive(false);
    if (auto* pad = Pad()) pad->Show();
    if (instant) {
        SetBarY(ybase + yup);
    } else {
        animate = CLOSING;
        timer = 0.0f;
    }
}

void PartyWindow::SetButtonsActive(bool active) {
    if (Buttons) Buttons->setActive(active);
}

void PartyWindow::RefreshBoxes() {
    MapEngine* map = GameEngine::Ptr_MapEngine;
    const std::size_t members =
        map && map->SaveData && map->SaveData->PlayerParty ? map->SaveData->PlayerParty->members.size() : 0;
    for (std::size_t i = 0; i < UnitBoxes.size(); ++i) {
        if (UnitBoxes[i]) UnitBoxes[i]->setActive(i < members);
    }
}

void PartyWindow::ResetBoxColors() {
    for (platform::Object* box : UnitBoxes) {
        if (auto* sprite = box ? box->get<platform::SpriteRenderer>() : nullptr) sprite->color = oldboxcolor;
    }
}

void PartyWindow::Update(float dt) {
    if (auto* pad = Pad(); pad && pad->controllerPushed) return;
    if (animate == -1) return;
    timer = std::min(timer + dt, timer_max);
    const float t = timer / timer_max;
    SetBarY(animate == OPENING ? (ybase + yup) - t * yup : ybase + t * yup);
    if (timer >= timer_max) {
        if (animate == OPENING) SetButtonsActive(true);
        animate = -1;
    }
}

void PartyWindow::SetBackground(bool on) {
    if (auto* image = object().get<platform::Image>()) image->enabled = on;
}

void PartyWindow::SetBarY(float y) {
    if (PartyBar) PartyBar->setLocalPosition(platform::Vector3(0.0f, y, 0.0f));
}
