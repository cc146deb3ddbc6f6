/*
 * Runs the battle tutorial as a chain of pages laid over the battle controller's buttons.
 * BeginTutorial asks the question; yes opens page 1 and lets Update run, while no goes straight to
 * the ending. From then on Update finds the visible panel and has Part show the next one, until
 * Part ends the tutorial through TutorialNo. The visible panel is the only record of the current
 * page, so just one may be active at a time.
 */
#include "battlefield/CombatTutoral.h"

#include <algorithm>

#include "battlefield/MessageText.h"
#include "combat/CombatEngine.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "shell/GameEngine.h"
#include "shell/MenuClass.h"
#include "shell/SoundClass.h"
#include "windows/YesNoWindow.h"

namespace {

constexpr int CLICK = 12;
const platform::Color GREY(0.5f, 0.5f, 0.5f, 1.0f);
const platform::Color LIT(1.0f, 1.0f, 1.0f, 1.0f);
const platform::Color PROMPT(1.0f, 1.0f, 0.5f, 1.0f);

CombatEngine& Combat() { return *GameEngine::Ptr_CombatEngine; }

void Light(platform::Object* button) {
    if (auto* image = button ? button->get<platform::Image>() : nullptr) image->color = LIT;
}

void Click() {
    if (GameEngine::Ptr_GameEngine && GameEngine::Ptr_GameEngine->Sound) GameEngine::Ptr_GameEngine->Sound->Play(CLICK);
}

// The button each page lights, page 2 first.
platform::Object* CombatEngine::*const PAGE_BUTTON[] = {
    &CombatEngine::Btn_Info, &CombatEngine::Btn_Defend, &CombatEngine::Btn_Run,  &CombatEngine::Btn_Options,
    &CombatEngine::Btn_Auto, &CombatEngine::Btn_Spell,  &CombatEngine::Btn_Item,
};

}  // namespace

void CombatTutoral::HideAll() {
    for (platform::Object* p : P) {
        if (p) p->setActive(false);
    }
}

void CombatTutoral::BeginTutorial() {
    HideAll();
    MenuClass& menu = *GameEngine::Ptr_MenuControl;
    if (menu.Window_CombatTutorial) MenuClass::SetWindowEnabled(*menu.Window_CombatTutorial, true, false);
    if (auto* ask = menu.Window_YesNo ? menu.Window_YesNo->get<YesNoWindow>() : nullptr) {
        // Both answers call back into this object, so it must still exist when the question is
        // answered.
        ask->Load("SHOW THE COMBAT TUTORIAL?", [this] { TutorialYes(); }, [this] { TutorialNo(); });
    }
    for (platform::Object* p : P) {
        if (auto* b = p ? p->get<platform::Button>() : nullptr) b->enabled = true;
    }
}

void CombatTutoral::TutorialYes() {
    CombatEngine& combat = Combat();
    HideAll();
    combat.HideAllButtons();
    for (platform::Object* b : {combat.Btn_Info, combat.Btn_Defend, combat.Btn_Run, combat.Btn_Auto, combat.Btn_Spell,
                                combat.Btn_Item, combat.Btn_Options}) {
        if (b) b->setActive(true);
    }
    // Page 1 lights no button: all stay grey until Part reaches page 2.
    combat.SetColorAllButtons(GREY);
    if (P[0]) P[0]->setActive(true);
    if (platform::Object* m = combat.Ptr_Message) {
        m->setActive(true);
        if (auto* message = m->get<CombatMessage>()) message->SetMessage("CLICK TO CONTINUE...", PROMPT);
    }
    delaybuffer = PAGE_GUARD;
    isactive = true;
}

// Serves both as the refusal and as the normal end after page 9; either way the battle moves on by
// ending the unit's turn.
void CombatTutoral::TutorialNo() {
    Combat().SetPhase(CombatEngine::PHASE_ENDUNITTURN, -1);
    object().setActive(false);
    isactive = false;
}

void CombatTutoral::Part(int n) {
    if (n >= 10) {
        TutorialNo();
        Click();
        return;
    }
    // Page 1 is opened by TutorialYes alone; this also keeps the index n - 2 below from going
    // negative.
    if (n < 2) return;
    CombatEngine& combat = Combat();
    HideAll();
    if (n == 9) {
        combat.SetColorAllButtons(LIT);
        combat.HideAllButtons();
    } else {
        // On page 2 the buttons are still grey from TutorialYes; later pages must first dim the
        // button lit before.
        if (n > 2) combat.SetColorAllButtons(GREY);
        Light(combat.*PAGE_BUTTON[n - 2]);
    }
    if (P[n - 1]) P[n - 1]->setActive(true);
    Click();
    delaybuffer = PAGE_GUARD;
}

// A key held down turns a page every half second.
void CombatTutoral::Update(float dt) {
    if (!isactive) return;
    // The frame that uses up the guard returns as well, so keys are read from the next frame on.
    if (delaybuffer > 0.0f) {
        delaybuffer = std::max(delaybuffer - dt, 0.0f);
        return;
    }
    if (!platform::Input::shared().anyKey()) return;
    for (int i = 0; i < 9; ++i) {
        if (P[i] && P[i]->activeSelf()) {
            // Panel i is page i + 1, so i + 2 is the next page. The return matters: Part has just
            // activated the following panel, and going on with the loop would find it and run
            // through to the end.
            Part(i + 2);
            return;
        }
    }
}
