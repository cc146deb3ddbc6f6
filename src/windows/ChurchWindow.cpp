/*
 * Runs the church screen, pricing the healing of the party and carrying it out for gold. Load
 * opens the window and selects the first member; SelectUnit then works out the three prices and
 * shows only the offers that apply. Heal charges the price stored by the last SelectUnit, so it
 * depends on that call having run, and calls it again afterwards to bring prices and buttons up to
 * date. Update handles the keys and passes on picks made in the party bar.
 */
#include "windows/ChurchWindow.h"

#include <SDL_keycode.h>

#include <string>

#include "model/PartyClass.h"
#include "model/SaveDataClass.h"
#include "model/UnitClass.h"
#include "overworld/MapEngine.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "shell/GameEngine.h"
#include "shell/MenuClass.h"
#include "shell/MusicClass.h"
#include "tables/SkillLUTClass.h"
#include "windows/PartyWindow.h"
#include "windows/TradeScreens.h"
#include "windows/WindowWidgets.h"

namespace {

constexpr int CHURCH_MUSIC = 19;
constexpr int SOUND_HEAL = 26;
constexpr int HEAL_EFFECT = 13;
constexpr float HEAL_TIME = 0.5f;
constexpr float HEAL_PAUSE = 0.25f;
const DVec2 EFFECT_OFFSET(0.0, -0.25);

// Party and Gold dereference the map engine and its save without a test, so both must exist before
// the church opens.
PartyClass& Party() { return *GameEngine::Ptr_MapEngine->SaveData->PlayerParty; }
CurrencyClass& Gold() { return GameEngine::Ptr_MapEngine->SaveData->Gold; }
PartyWindow* Bar() { return GameEngine::Ptr_MenuControl->Window_Party->get<PartyWindow>(); }

bool Available(platform::Object* b) { return windows::ButtonReady(b); }

// An offer's button and price; grey and disabled when the gold does not cover it.
void PutOffer(platform::Object* button, platform::Object* costText, int price) {
    // Gold equal to the price is enough: 40 gold covers an offer of 40.
    windows::ShowOffer(button, Gold().amount >= price);
    windows::SetText(costText, std::to_string(price));
}

}  // namespace

void ChurchWindow::Load(int s) {
    shop = s;
    initialized = true;
    GameEngine::Ptr_MenuControl->OpenWindow(MenuClass::MenuType::WINDOW_CHURCH, true);
    windows::OpenShopPartyBar(0);
    if (MusicClass* music = GameEngine::Ptr_GameEngine->Music) music->Play(CHURCH_MUSIC, true);
    // This comes after the party bar and window are opened, and sets the prices that Heal relies
    // on.
    SelectUnit(0, false);
    windows::SetText(Ptr_PlayerGold, std::to_string(Gold().amount));
}

void ChurchWindow::SelectUnit(int b, bool /*playsound*/) {
    const auto& members = Party().members;
    // A number outside the party leaves the former selection and its prices as they were.
    if (b < 0 || b >= static_cast<int>(members.size())) return;
    selectedunit = b;
    const UnitClass& u = *members[static_cast<std::size_t>(b)];
    costtohealhealth = u.GetCostToHealHealth();
    costtohealmagic = u.GetCostToHealMagic();
    // The party price is rebuilt from zero on each call. Members costing 10 + 5 and 0 + 20 give
    // 35, whichever of them is selected.
    costtohealall = 0;
    for (const auto& m : members) {
        if (m) costtohealall += m->GetCostToHealHealth() + m->GetCostToHealMagic();
    }
    // All three offers are hidden first, so that one shown for the previous member does not linger
    // when the new one has no need of it.
    windows::Show(Ptr_Heal_Btn, false);
    windows::Show(Ptr_Magic_Btn, false);
    windows::Show(Ptr_All_Btn, false);
    std::string text;
    if (costtohealhealth == 0 && costtohealmagic == 0 && costtohealall == 0) text = "Everyone is in good health.";
    if (costtohealhealth > 0) {
        PutOffer(Ptr_Heal_Btn, Ptr_HealCost, costtohealhealth);
        text += "I can heal " + u.name + "'s health and effects for " + std::to_string(costtohealhealth) + ". ";
    }
    // A fallen member gets no magic offer; healing its health sets FLAG_IS_ALIVE, and the
    // SelectUnit call after that can then offer the magic.
    if (costtohealmagic > 0 && u.IsFlagOn(UnitClass::FLAG_IS_ALIVE)) {
        PutOffer(Ptr_Magic_Btn, Ptr_MagicCost, costtohealmagic);
        text += "I can heal " + u.name + "'s magic for " + std::to_string(costtohealmagic) + ". ";
    }
    if (costtohealall >= 1) {
        PutOffer(Ptr_All_Btn, Ptr_AllCost, costtohealall);
        text += "I can fully restore the whole party for a cost of " + std::to_string(costtohealall) + ".";
    }
    windows::SetText(Ptr_Dialog, text);
}

void ChurchWindow::Heal(int type) {
    const int price = type == HEALTYPE_ALL ? costtohealall : type == HEALTYPE_MAGIC ? costtohealmagic : costtohealhealth;
    // The refusal comes before any member, event or gold is touched.
    if (Gold().amount < price) {
        windows::PlaySound(windows::SOUND_REFUSE);
        return;
    }
    windows::PlaySound(SOUND_HEAL);
    using Event = MapEventEngineClass::EventClass;
    Event flash;
    flash.type = MapEventEngineClass::TYPE_UNITGFXFLASHSPRITE;
    flash.time = HEAL_TIME;
    if (GameEngine::Ptr_SkillLUT) flash.colors = GameEngine::Ptr_SkillLUT->Row(SkillLUTClass::HEAL).unitflashcolors;
    Event effect;
    effect.type = MapEventEngineClass::TYPE_PUTSPELLEFFECT;
    effect.intvars.push_back(HEAL_EFFECT);
    effect.time = HEAL_TIME;
    PartyWindow* bar = Bar();
    // Adds a member's box to both events. A missing box is skipped in both, which keeps effect.pos
    // in step with effect.objects, one offset for each box.
    auto addBox = [&](std::size_t i) {
        platform::Object* box = bar && i < bar->UnitBoxes.size() ? bar->UnitBoxes[i] : nullptr;
        if (!box) return;
        flash.objects.push_back(box->selfHandle());
        effect.objects.push_back(box->selfHandle());
        effect.pos.push_back(EFFECT_OFFSET);
    };
    auto& members = Party().members;
    if (type == HEALTYPE_ALL) {
        for (std::size_t i = 0; i < members.size(); ++i) {
            if (members[i]) members[i]->FullRestore();
            addBox(i);
        }
    } else if (selectedunit >= 0 && selectedunit < static_cast<int>(members.size())) {
        UnitClass& u = *members[static_cast<std::size_t>(selectedunit)];
        if (type == HEALTYPE_HEALTH) {
            // Healing means setting the damage on the HEALTH skill to zero; magic works the same
            // way on ENERGY.
            if (SkillClass* h = u.Skill(SkillLUTClass::HEALTH)) h->SetDamage(0);
            u.SetFlag(UnitClass::FLAG_IS_ALIVE);
            if (u.Effects) u.Effects->ClearNegativeEffects();
        } else if (SkillClass* e = u.Skill(SkillLUTClass::ENERGY)) {
            e->SetDamage(0);
        }
        // The stats are refreshed only once damage, life flag and effects have changed, so they
        // follow the healed state.
        u.RefreshStats();
        addBox(static_cast<std::size_t>(selectedunit));
    }
    Gold().Give(-price, 0);
    // Must follow both the healing and the payment: with 50 gold, a healing for 30 leaves 20, and
    // a remaining offer of 25 turns grey.
    SelectUnit(selectedunit, false);
    MapEventEngineClass& queue = GameEngine::Ptr_MapEngine->EventEngine;
    // The events are moved into the queue, so flash and effect must be complete by now and not be
    // used afterwards.
    queue.AddEvent(std::move(flash));
    queue.AddEvent(std::move(effect));
    Event pause;
    pause.Wait(HEAL_PAUSE);
    queue.AddEvent(std::move(pause));
    if (bar) bar->RefreshBoxes();
}

void ChurchWindow::Close() {
    windows::PlaySound(windows::SOUND_CLICK);
    windows::LeaveToMap();
    if (PartyWindow* bar = Bar()) bar->ResetBoxColors();
}

void ChurchWindow::Update(float /*dt*/) {
    // Keys and party bar picks count only while the Exit button is ready.
    if (!windows::ButtonReady(Exit_Btn)) return;
    const auto& in = platform::Input::shared();
    if (in.keyPressed(SDLK_ESCAPE) || in.keyPressed(SDLK_SPACE)) return Close();
    // A key works only when its button is ready too, so it cannot buy an offer that is hidden or
    // disabled. Each action returns, which limits a frame to one.
    if ((in.keyPressed(SDLK_h) || in.keyPressed(SDLK_RETURN)) && Available(Ptr_Heal_Btn)) return Heal(HEALTYPE_HEALTH);
    if (in.keyPressed(SDLK_m) && Available(Ptr_Magic_Btn)) return Heal(HEALTYPE_MAGIC);
    if (in.keyPressed(SDLK_a) && Available(Ptr_All_Btn)) return Heal(HEALTYPE_ALL);
    if (PartyWindow* bar = Bar(); bar && bar->updateselection) {
        // The flag is cleared as it is read, so one pick in the bar causes one SelectUnit; a
        // selectedunit of -1 means there is no member to select.
        bar->updateselection = false;
        if (bar->selectedunit != -1) SelectUnit(bar->selectedunit, true);
    }
    windows::SetText(Ptr_PlayerGold, std::to_string(Gold().amount));
}
