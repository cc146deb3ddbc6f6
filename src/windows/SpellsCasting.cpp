// Casting outside the spell list: routing a prepared cast, and carrying one out on the party on
// the map. The units change during the call; the events only show it afterwards.
#include <string>
#include <type_traits>

#include "battlefield/UnitGFXClass.h"
#include "combat/CombatEngine.h"
#include "combat/CombatUnitClass.h"
#include "model/PartyClass.h"
#include "model/SaveDataClass.h"
#include "model/UnitClass.h"
#include "model/UsefulFunctions.h"
#include "overworld/MapEngine.h"
#include "overworld/MapEventEngineClass.h"
#include "platform/Log.h"
#include "shell/GameEngine.h"
#include "shell/MenuClass.h"
#include "tables/SkillLUTClass.h"
#include "tables/UnitClassLUTClass.h"
#include "windows/PartyWindow.h"
#include "windows/SpellsWindow.h"
#include "windows/TownWindow.h"
#include "windows/WindowHelpers.h"

namespace {

using Event = MapEventEngineClass::EventClass;
using SL = SkillLUTClass;
using ObjectRef = std::decay_t<decltype(std::declval<Event>().objects)>::value_type;

// An event names its objects so that one a map change removes is skipped, whatever form the
// queue keeps them in.
template <class R = ObjectRef>
R Ref(platform::Object* o) {
    // The branch is chosen at compile time from the element type of the event's object list. In
    // the handle form, a null object becomes an empty reference rather than a call through null.
    if constexpr (std::is_pointer_v<R>) {
        return o;
    } else {
        return o ? R(o->selfHandle()) : R();
    }
}

constexpr int SOUND_CLEANSE = 10;
constexpr int SOUND_CURSE = 15;
constexpr int SOUND_HEAL = 26;
constexpr int SOUND_LEVELUP = 31;
constexpr int SOUND_WARP = 48;
constexpr int EFFECT_CAST = 8;
constexpr int EFFECT_HEAL = 13;
constexpr int EFFECT_PURIFY = 14;
constexpr int EFFECT_WARP = 29;
const DVec2 TEXT_RISE(0.001, 0.006);
constexpr float TEXT_SPEED = 0.04f;
const ByteColor TRAIN_COLOR(100, 150, 240, 255);
const ByteColor HEAL_COLOR(140, 255, 200, 255);
const ByteColor MAGIC_COLOR(100, 150, 255, 255);
const ByteColor CHANGE_COLOR(200, 150, 255, 255);

Event Wait(float t) {
    Event e;
    e.Wait(t);
    return e;
}

// Builds a popup for one party member. The member, text, colour and speed lists run in parallel,
// one entry for each text, while the rise in pos is given once.
Event Text(int member, const std::string& text, ByteColor color) {
    Event e;
    e.type = MapEventEngineClass::TYPE_PLAYERPARTYUNITTEXTPOPUP;
    e.pos.push_back(TEXT_RISE);
    e.intvars.push_back(member);
    e.strings.push_back(text);
    e.colors.push_back(color);
    e.floatvars.push_back(TEXT_SPEED);
    return e;
}

PartyWindow* Party() {
    MenuClass* menu = GameEngine::Ptr_MenuControl;
    return menu && menu->Window_Party ? menu->Window_Party->get<PartyWindow>() : nullptr;
}

// Gives null for an index outside the party bar, such as -1, so results without a member can be
// passed through Ref without a test at each call.
platform::Object* Box(int i) {
    PartyWindow* party = Party();
    if (party == nullptr || i < 0 || i >= static_cast<int>(party->UnitBoxes.size())) return nullptr;
    return party->UnitBoxes[static_cast<std::size_t>(i)];
}

void Disable(platform::Object* w) {
    if (w) MenuClass::SetWindowEnabled(*w, false, false);
}

}  // namespace

// Routes a prepared cast and changes no unit itself. In battle it goes to the combat engine; on
// the map the skill's target kind decides whether a member must be picked, a town chosen, or the
// cast carried out at once.
void SpellsWindow::CastSpell(const std::shared_ptr<SpellInfoClass>& info, bool combat) {
    // The backpack may cast before the spell list was ever opened.
    if (Ptr_SkillLUT == nullptr) Ptr_SkillLUT = GameEngine::Ptr_SkillLUT;
    if (!info || !info->spell || Ptr_SkillLUT == nullptr) return;
    MenuClass& menu = *GameEngine::Ptr_MenuControl;
    const int skill = info->spell->type;
    if (combat) {
        if (skill == SL::REVIVE) {
            // Only the spell list waits under the list of the fallen; no item the game makes revives.
            if (info->type == SpellInfoClass::TYPE_SPELL) ChooseFallenToRevive(info);
            else windows::PlaySound(windows::SOUND_REFUSE);
            return;
        }
        HandToBattle(info);
        return;
    }
    // The target kinds not listed here do nothing on the map, apart from the town gate in the
    // default case.
    switch (Ptr_SkillLUT->Row(skill).targets) {
        case SL::TARGETS_ALLIES_IN_RANGE:
        case SL::TARGETS_EMPTY_BATTLE_HEX:
            // A member has to be picked first, so the cast is left with the party window. A skill
            // aimed at an empty battle hex has no hex on the map and is treated as aimed at a
            // member.
            menu.OpenWindow(MenuClass::MenuType::WINDOW_SELECTPARTYUNIT, true);
            if (PartyWindow* party = Party()) party->spellinfo = info;
            break;
        case SL::TARGETS_ALLIES_IGNORE_RANGE:
            // The whole party is affected, so there is nothing to pick.
            ExecuteSpellMap(info);
            break;
        default:
            if (skill != SL::TOWN_GATE || menu.Window_TownListWindow == nullptr) break;
            if (auto* towns = menu.Window_TownListWindow->get<TownWindow>()) {
                // The town list reads the same keys: the spell list waits until it closes.
                SetInputEnabled(false);
                // Both ways out of the town list turn the input back on: ExecuteSpellMap once its
                // checks pass, CancelTownGate otherwise.
                towns->Load(info, [this](const std::shared_ptr<SpellInfoClass>& i) { ExecuteSpellMap(i); },
                            [this] { CancelTownGate(); });
            }
            break;
    }
}

// Clears the windows that could lie over the battlefield before the engine takes the cast. An item
// may have been used from the backpack or its details, so those two close as well.
void SpellsWindow::HandToBattle(const std::shared_ptr<SpellInfoClass>& info) {
    MenuClass& menu = *GameEngine::Ptr_MenuControl;
    if (info->type == SpellInfoClass::TYPE_ITEM) {
        Disable(menu.Window_Backpack);
        Disable(menu.Window_ItemInfo);
    }
    Disable(menu.Window_Spells);
    if (GameEngine::Ptr_CombatEngine) GameEngine::Ptr_CombatEngine->PlayerCastSpell(info);
}

void SpellsWindow::CancelTownGate() {
    inputenabled_ = true;
    GameEngine::Ptr_MenuControl->OpenWindow(MenuClass::MenuType::WINDOW_MAP, true);
}

// Works in a fixed order: check the target, pay, apply the effect to the units, then queue what
// the player sees. The queue plays later, so the order of the AddEvent calls is the order on
// screen: caster flash, tint, target flash, sound and effect, texts, bars, and the tint's end.
void SpellsWindow::ExecuteSpellMap(const std::shared_ptr<SpellInfoClass>& info) {
    MapEngine* map = GameEngine::Ptr_MapEngine;
    if (Ptr_SkillLUT == nullptr) Ptr_SkillLUT = GameEngine::Ptr_SkillLUT;
    if (!info || !info->spell || map == nullptr || !map->SaveData || Ptr_SkillLUT == nullptr) return;
    PartyClass& party = *map->SaveData->PlayerParty;
    auto& members = party.members;
    MapEventEngineClass& queue = map->EventEngine;
    const int skill = info->spell->type;
    const SL::SkillInfo& row = Ptr_SkillLUT->Row(skill);
    const int count = static_cast<int>(members.size());
    // On the map both kinds mean a single member given by info->target; the test is reused below
    // to apply the effect.
    const bool onemember = row.targets == SL::TARGETS_ALLIES_IN_RANGE || row.targets == SL::TARGETS_EMPTY_BATTLE_HEX;
    if (onemember) {
        // With four places in the party, targets 0 to 3 pass if the place is filled; -1 or 4 is
        // refused. This has to come before the member is dereferenced and before anything is paid.
        const bool known = info->target >= 0 && info->target < count && members[static_cast<std::size_t>(info->target)];
        // A revive on a living member would set its health to 1 first: refused, nothing paid,
        // and the choice of a member stays open.
        if (!known || (skill == SL::REVIVE && members[static_cast<std::size_t>(info->target)]->IsFlagOn(UnitClass::FLAG_IS_ALIVE))) {
            windows::PlaySound(windows::SOUND_REFUSE);
            return;
        }
    }
    info->Debug_Print();
    // From here on the cast goes through: the refusals above have returned, and the input the town
    // list may have switched off comes back.
    inputenabled_ = true;
    GameEngine::Ptr_MenuControl->OpenWindow(MenuClass::MenuType::WINDOW_MAP, true);

    // An item costs one piece from the backpack. A spell costs its magic, booked as damage on the
    // caster's energy skill; a caster without that skill pays nothing.
    if (info->type == SpellInfoClass::TYPE_ITEM) {
        if (info->item) party.Backpack.RemoveItem(*info->item, 1);
    } else if (info->type == SpellInfoClass::TYPE_SPELL && info->Ptr_Unit) {
        if (SkillClass* energy = info->Ptr_Unit->Skill(SL::ENERGY)) energy->AddToDamage(static_cast<std::int16_t>(info->magic), true);
    }

    if (info->Ptr_Unit) {
        // The caster's place is needed to find its box in the party bar. A caster who isn't among
        // the members leaves the index at 0, so the flash and texts appear at the first box.
        int caster = 0;
        for (int i = 0; i < count; ++i) {
            if (members[static_cast<std::size_t>(i)].get() == info->Ptr_Unit) {
                caster = i;
                break;
            }
        }
        if (info->type == SpellInfoClass::TYPE_SPELL) {
            // Casting trains both the spell's skill and energy, and a popup is queued only when
            // TrainSkill reports a gain. An item's use trains nothing.
            if (info->Ptr_Unit->TrainSkill(skill, 50)) queue.AddEvent(Text(caster, row.name + " UP!", TRAIN_COLOR));
            if (info->Ptr_Unit->TrainSkill(SL::ENERGY, 0)) {
                queue.AddEvent(Text(caster, Ptr_SkillLUT->Row(SL::ENERGY).name + " UP!", TRAIN_COLOR));
            }
        }
        Event flash;
        flash.type = MapEventEngineClass::TYPE_PUTSPELLEFFECT;
        flash.intvars.push_back(EFFECT_CAST);
        flash.time = 0.25f;
        flash.objects.push_back(Ref(Box(caster)));
        flash.pos.push_back(DVec2(0.0, 0.0));
        queue.AddEvent(flash);
        queue.AddEvent(Wait(0.25f));
    }

    // Opens the tint that the exit event further down ends with the same colour. A new early
    // return between the two would leave the screen tinted.
    Event tint;
    tint.type = MapEventEngineClass::TYPE_TINTMAPSCREEN_ENTER;
    tint.colors.push_back(row.screentintcolor);
    queue.AddEvent(tint);

    // An item has no caster: the member it is used on stands in for one.
    auto casterFor = [&](UnitClass& target) -> UnitClass& {
        // The spell's own caster comes first, then the unit of the spell list, and only then the
        // target itself.
        if (info->Ptr_Unit) return *info->Ptr_Unit;
        return Ptr_Unit ? *Ptr_Unit : target;
    };
    std::vector<CombatUnitClass::SpellResultClass> results;
    if (onemember) {
        UnitClass& target = *members[static_cast<std::size_t>(info->target)];
        // The member changes here, at once. The index is stored in the result because the boxes,
        // texts and follow-ups below find the member through it.
        auto result = CombatUnitClass::EffectWithSpell(true, 0, *info, casterFor(target), target, nullptr, nullptr);
        result.unitindex = info->target;
        results.push_back(result);
        Event e;
        e.type = MapEventEngineClass::TYPE_UNITGFXFLASHSPRITE;
        e.time = 0.5f;
        e.objects.push_back(Ref(Box(info->target)));
        e.colors = row.unitflashcolors;
        queue.AddEvent(e);
    } else if (row.targets == SL::TARGETS_ALLIES_IGNORE_RANGE) {
        // One event collects the boxes of the whole party, so the members flash together instead
        // of one after the other. Empty places are skipped and get no result.
        Event e;
        e.type = MapEventEngineClass::TYPE_UNITGFXFLASHSPRITE;
        e.time = 0.5f;
        e.colors = row.unitflashcolors;
        for (int i = 0; i < count; ++i) {
            if (!members[static_cast<std::size_t>(i)]) continue;
            UnitClass& target = *members[static_cast<std::size_t>(i)];
            auto result = CombatUnitClass::EffectWithSpell(true, 0, *info, casterFor(target), target, nullptr, nullptr);
            result.unitindex = i;
            results.push_back(result);
            e.objects.push_back(Ref(Box(i)));
        }
        queue.AddEvent(e);
    } else {
        // A cast without a member target still needs one entry: the loop over results near the end
        // is what queues the map change for the town gate, and with an empty list it would never
        // run.
        results.emplace_back();
    }

    Event sound;
    sound.type = MapEventEngineClass::TYPE_PLAYSOUND;
    // The -1 holds the place that the cases below overwrite through intvars[0]. A skill without a
    // case of its own is queued with -1.
    sound.intvars.push_back(-1);
    Event effect;
    effect.type = MapEventEngineClass::TYPE_PUTSPELLEFFECT;
    effect.time = 0.5f;
    // Puts the same effect on each affected member. The template is added once, while objects and
    // pos grow together, one pair for each result.
    auto placeOnResults = [&](int templ) {
        effect.intvars.push_back(templ);
        for (const auto& r : results) {
            effect.objects.push_back(Ref(Box(r.unitindex)));
            effect.pos.push_back(DVec2(0.0, -0.25));
        }
    };
    Event warp;
    bool warps = false;
    switch (skill) {
        case SL::HEAL:
        case SL::MASSHEAL:
        case SL::REVIVE:
        case SL::RESTOREMAGIC:
            placeOnResults(EFFECT_HEAL);
            sound.intvars[0] = SOUND_HEAL;
            break;
        case SL::PURIFY:
            placeOnResults(EFFECT_PURIFY);
            sound.intvars[0] = SOUND_CLEANSE;
            break;
        case SL::CHANGETOLICH:
            placeOnResults(EFFECT_HEAL);
            sound.intvars[0] = SOUND_CURSE;
            break;
        case SL::INCREASESKILL:
        case SL::LEVELUP:
            sound.intvars[0] = SOUND_LEVELUP;
            break;
        // The gate's effect sits on the party's sprite on the map, not on the boxes in the party
        // bar. It is a separate event, queued between the sound and the general effect.
        case SL::TOWN_GATE: {
            sound.intvars[0] = SOUND_WARP;
            warps = true;
            warp.type = MapEventEngineClass::TYPE_PUTSPELLEFFECT;
            warp.intvars.push_back(EFFECT_WARP);
            warp.time = 1.0f;
            UnitGFXClass* gfx = party.GetUnitGFXPtr();
            warp.objects.push_back(Ref(gfx ? gfx->SpriteObj : nullptr));
            warp.pos.push_back(DVec2(0.0, -0.15));
            break;
        }
        default:
            break;
    }
    queue.AddEvent(sound);
    if (warps) queue.AddEvent(warp);
    // A skill that placed no effect still queues this event, so the list gets a -1 to keep its
    // first entry readable.
    if (effect.intvars.empty()) effect.intvars.push_back(-1);
    queue.AddEvent(effect);
    queue.AddEvent(Wait(0.25f));

    if (row.targets == SL::TARGETS_ALLIES_IN_RANGE || row.targets == SL::TARGETS_ALLIES_IGNORE_RANGE ||
        row.targets == SL::TARGETS_EMPTY_BATTLE_HEX) {
        Event texts;
        texts.type = MapEventEngineClass::TYPE_PLAYERPARTYUNITTEXTPOPUP;
        texts.pos.push_back(TEXT_RISE);
        // Adds one text to the shared event. The four lists must grow together, since entry i of
        // each belongs to the same popup; three healed members give three entries in each list.
        auto add = [&](int member, const std::string& text, ByteColor color) {
            texts.intvars.push_back(member);
            texts.strings.push_back(text);
            texts.colors.push_back(color);
            texts.floatvars.push_back(TEXT_SPEED);
        };
        // The skill a book teaches is in entry 1 of its item's skill list. Without an item the
        // type is 0, which keeps the lookup below defined.
        const int taught = info->item && info->item->item ? info->item->item->skills[1].type : 0;
        for (const auto& r : results) {
            switch (row.catagory) {
                case SL::CAT_HEAL:
                    add(r.unitindex, std::to_string(UsefulFunctions::ToMiniStat(r.effect)), HEAL_COLOR);
                    break;
                case SL::CAT_LEVELUP:
                    add(r.unitindex, "LEVEL UP!", CHANGE_COLOR);
                    break;
                case SL::CAT_RESTOREMAGIC:
                    add(r.unitindex, std::to_string(UsefulFunctions::ToMiniStat(r.effect)), MAGIC_COLOR);
                    break;
                case SL::CAT_INCREASESKILL:
                    add(r.unitindex, Ptr_SkillLUT->Row(taught).name + " UP!", CHANGE_COLOR);
                    break;
                case SL::CAT_CHANGETOLICH:
                    add(r.unitindex, "TRANSFORM!", CHANGE_COLOR);
                    break;
                default:
                    break;
            }
        }
        queue.AddEvent(texts);
    }
    queue.AddEvent(Wait(0.25f));

    Event bars;
    bars.type = MapEventEngineClass::TYPE_UNITGFXREFRESHBARS;
    // The units changed long before this point. Refreshing the bars only after the texts lets the
    // player see the number first and then the new level of the bar.
    for (const auto& r : results) bars.objects.push_back(Ref(Box(r.unitindex)));
    queue.AddEvent(bars);
    Event untint;
    untint.type = MapEventEngineClass::TYPE_TINTMAPSCREEN_EXIT;
    untint.colors.push_back(row.screentintcolor);
    queue.AddEvent(untint);

    // Cleared by the outcomes that lead elsewhere: a level-up, a change of class or a warp.
    // Otherwise the player returns to the screen the cast came from.
    bool goback = true;
    for (const auto& r : results) {
        // A result without a valid place gives null, so the cases below test member before they
        // touch it. The entry made for a cast without a target goes through here too.
        UnitClass* member = r.unitindex >= 0 && r.unitindex < count ? members[static_cast<std::size_t>(r.unitindex)].get() : nullptr;
        switch (row.catagory) {
            case SL::CAT_INCREASESKILL: {
                if (member == nullptr || !info->item || !info->item->item) break;
                const auto& skills = info->item->item->skills;
                platform::Log::line("CAT_INCREASESKILL skill = " + Ptr_SkillLUT->Row(skills[1].type).name);
                // The two values come from different entries: the skill to learn from entry 1, the
                // level from entry 0.
                member->LearnFromBook(skills[1].type, skills[0].level);
                break;
            }
            case SL::CAT_LEVELUP: {
                // The level is granted now; the event queued next shows it later.
                if (member) member->GiveExperience(0, true);
                Event e;
                e.type = MapEventEngineClass::TYPE_LEVELUPUNIT;
                e.intvars.push_back(r.unitindex);
                queue.AddEvent(e);
                goback = false;
                break;
            }
            case SL::CAT_CHANGETOLICH:
                if (member) {
                    const short lich = GameEngine::Ptr_UnitTemplates ? GameEngine::Ptr_UnitTemplates->FindClass("Lich") : 0;
                    // The class changes first, then the three skills are raised or, if missing,
                    // learned.
                    member->ChangeClass(lich);
                    member->IncreaseOrLearnSkill(SL::ENERGY, 30);
                    member->IncreaseOrLearnSkill(SL::METEOR, 60);
                    member->IncreaseOrLearnSkill(SL::SORCERY, 30);
                }
                goback = false;
                break;
            case SL::CAT_WARP:
                goback = false;
                // Only the town gate loads a map. The event carries the map number, two flags and
                // the arrival point; the second flag tells whether the map differs, so going from
                // map 3 to a town on map 3 sends false.
                if (skill == SL::TOWN_GATE) {
                    Event e;
                    e.type = MapEventEngineClass::TYPE_LOADNEWMAP;
                    e.intvars.push_back(info->target);
                    e.bools.push_back(false);
                    e.bools.push_back(info->target != map->SaveData->currentmap);
                    e.pos.push_back(DVec2(info->x, info->y));
                    queue.AddEvent(e);
                }
                break;
            default:
                break;
        }
    }

    Event close;
    close.type = MapEventEngineClass::TYPE_CLOSEPARTYBAR;
    close.bools.push_back(false);
    queue.AddEvent(close);
    // Opens the bar right away, while the queue still has to play, so the flashes and texts have
    // boxes to appear on. The close event queued just above takes it away afterwards.
    if (PartyWindow* bar = Party()) bar->Open(true, false, -1);
    if (goback) {
        Event e;
        // A spell returns to the spell list of the member who was open there, anything else to the
        // backpack. The event comes after the bar's close, so the screen opens once the show is
        // over.
        if (info->type == SpellInfoClass::TYPE_SPELL) {
            e.type = MapEventEngineClass::TYPE_GOBACKTOMAPSPELLSCREEN;
            e.intvars.push_back(playerunitindex);
        } else {
            e.type = MapEventEngineClass::TYPE_GOBACKTOMAPBACKPACKSCREEN;
        }
        queue.AddEvent(e);
    }
}
