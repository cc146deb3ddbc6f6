// The map events that reach windows and sprites: the dialog box, the party bar's portraits and
// bars, spell effects, rising texts, fading sprites and the level-up prompt.
#include <algorithm>
#include <memory>
#include <string>

#include "battlefield/FloatingText.h"
#include "battlefield/HexEffectClass.h"
#include "battlefield/UnitGFXClass.h"
#include "combat/CombatEngine.h"
#include "model/PartyClass.h"
#include "model/SaveDataClass.h"
#include "overworld/MapEngine.h"
#include "overworld/MapEventEngineClass.h"
#include "platform/SpriteRenderer.h"
#include "shell/GameEngine.h"
#include "shell/MenuClass.h"
#include "windows/Dialog_Window.h"
#include "windows/PartyWindow.h"
#include "windows/UnitBoxClass.h"
#include "windows/UnitWindow.h"

// The event's first five integers go to the box in order, the first as its type; with fewer than
// five, or no dialog window, nothing is shown. The party and the treasure are optional: an empty
// list passes a null pointer.
void MapEventEngineClass::ShowDialogBox(EventClass& e) {
    Dialog_Window* box = GameEngine::Ptr_DialogWindow;
    if (!box || e.intvars.size() < 5) return;
    std::shared_ptr<PartyClass> party = e.parties.empty() ? nullptr : e.parties[0];
    std::shared_ptr<ItemSlotClass> treasure = e.items.empty() ? nullptr : e.items[0];
    box->LoadDBox(static_cast<Dialog_Window::Type>(e.intvars[0]), e.intvars[1], std::move(party), std::move(treasure),
                  e.intvars[2], e.intvars[3], e.intvars[4]);
}

// Collects the sprite renderers of the unit boxes' graphics and starts one colour cycle over all
// of them, with the event's time. Objects that are gone, have no unit box or have no graphic are
// left out, and the rest still flash.
void MapEventEngineClass::FlashPortraits(EventClass& e) {
    auto sprites = std::make_shared<GameEngine::SpriteList>();
    for (const auto& h : e.objects) {
        platform::Object* o = h.get();
        UnitBoxClass* unitbox = o ? o->get<UnitBoxClass>() : nullptr;
        if (!unitbox || !unitbox->Graphic) continue;
        if (auto r = unitbox->Graphic->handle<platform::SpriteRenderer>()) sprites->push_back(r);
    }
    // Both lists are held by shared pointers and the colours are copied, so the cycle does not
    // lean on the event's own lists.
    GameEngine::Ptr_GameEngine->ColorCycleMaterial(sprites, std::make_shared<GameEngine::ColorList>(e.colors), e.time);
}

// Objects that are gone or carry no unit box are passed over.
void MapEventEngineClass::RefreshBars(EventClass& e) {
    for (const auto& h : e.objects) {
        if (platform::Object* o = h.get()) {
            if (auto* unitbox = o->get<UnitBoxClass>()) unitbox->UpdateBars();
        }
    }
}

// The first integer picks the effect in SpecialEffects, and each target gets a copy of it, so the
// listed object itself stays as it is.
void MapEventEngineClass::PutSpellEffect(EventClass& e) {
    const CombatEngine& combat = *GameEngine::Ptr_CombatEngine;
    // A missing index becomes -1, which the range check below turns away together with indices
    // past the end and empty slots.
    const int which = e.intvars.empty() ? -1 : e.intvars[0];
    if (which < 0 || which >= static_cast<int>(combat.SpecialEffects.size()) || !combat.SpecialEffects[which]) return;
    // Positions and objects are paired by index, and the shorter list ends the loop: three
    // positions with two objects give two effects.
    for (std::size_t i = 0; i < e.pos.size() && i < e.objects.size(); ++i) {
        platform::Object* parent = e.objects[i].get();
        if (!parent) continue;
        platform::Object& fx = GameEngine::MakeCopyOfObj(*combat.SpecialEffects[which]);
        fx.setActive(true);
        if (auto* effect = fx.get<HexEffectClass>()) effect->InitStatic(0.0f, e.time, *parent, "SPELL", e.pos[i].ToVec2());
    }
}

void MapEventEngineClass::LevelUpUnit(EventClass& e) {
    GameEngine::Ptr_MenuControl->OpenWindow(MenuClass::MenuType::WINDOW_UNIT, true);
    const std::shared_ptr<PartyClass>& party = GameEngine::Ptr_MapEngine->SaveData->PlayerParty;
    // The integer is an index into the player party's members; a missing one becomes -1 and fails
    // the range check.
    const int index = e.intvars.empty() ? -1 : e.intvars[0];
    if (!party || index < 0 || index >= static_cast<int>(party->members.size())) return;
    if (auto* window = GameEngine::Ptr_MenuControl->Window_Unit->get<UnitWindow>()) {
        window->Load(false, false, party->members[static_cast<std::size_t>(index)], party, index, false, true,
                     &UnitWindow::CloseLevelupScreenFromMap, nullptr);
    }
}

// Shared by both text popups: copies the combat engine's text object, hangs the copy on the given
// object and starts it rising. A null target or template means no text, so callers may pass a null
// object.
void MapEventEngineClass::RiseTextOver(platform::Object* over, const std::string& t, ByteColor c, float speed,
                                       DVec2 rise) {
    const platform::Object* tmpl = GameEngine::Ptr_CombatEngine->Ptr_UnitTextObj;
    if (!over || !tmpl) return;
    platform::Object& text = GameEngine::MakeCopyOfObj(*tmpl);
    text.setParent(over, false);
    // Set after the parent, since a local position is relative to it.
    text.setLocalPosition({0.0f, -0.1f, 0.0f});
    if (auto* rising = text.get<SpriteTextClass>()) rising->DisplayRisingText(0.0f, t, "GUI", 25, speed, c, rise.ToVec2());
}

// Uses the first entry of each list: text, colour, speed and rise. A missing object is left for
// RiseTextOver to turn away.
void MapEventEngineClass::UnitTextPopup(EventClass& e) {
    platform::Object* over = e.objects.empty() ? nullptr : e.objects[0].get();
    if (e.strings.empty() || e.colors.empty() || e.pos.empty() || e.floatvars.empty()) return;
    RiseTextOver(over, e.strings[0], e.colors[0], e.floatvars[0], e.pos[0]);
}

// The texts of a cast on the map, each over its member's box in the party bar.
void MapEventEngineClass::PartyUnitTextPopup(EventClass& e) {
    auto* bar = GameEngine::Ptr_MenuControl->Window_Party->get<PartyWindow>();
    if (!bar || e.pos.empty()) return;
    // Text i needs entry i of all four lists, so the shortest one sets the count: three members
    // with two colours give two texts. The rise is not counted, as pos[0] serves every text.
    const std::size_t n = std::min({e.intvars.size(), e.strings.size(), e.colors.size(), e.floatvars.size()});
    for (std::size_t i = 0; i < n; ++i) {
        const int member = e.intvars[i];
        // An index without a box drops that text only; the loop goes on with the next.
        if (member < 0 || member >= static_cast<int>(bar->UnitBoxes.size())) continue;
        RiseTextOver(bar->UnitBoxes[static_cast<std::size_t>(member)], e.strings[i], e.colors[i], e.floatvars[i], e.pos[0]);
    }
}

void MapEventEngineClass::FadeOutSprites(EventClass& e) {
    const float speed = e.floatvars.empty() ? 0.0f : e.floatvars[0];
    for (const auto& h : e.objects) {
        if (platform::Object* o = h.get()) {
            if (auto* gfx = o->get<UnitGFXClass>()) gfx->FadeOut(speed);
        }
    }
}

void MapEventEngineClass::ExploreWholeMap(int m) {
    // The number indexes the save data's Maps directly, so it is checked first.
    if (m < 0 || m >= MapClass::MAX_MAPS) return;
    GameEngine::Ptr_MapEngine->SaveData->Maps[static_cast<std::size_t>(m)].ExploreWholeMap();
}
