// What the player's party reacts to after a step: the info entries it touched (locks, exits,
// shops, chests, signs), else the parties it touched; and the lock check.
#include <string>

#include "battlefield/UnitGFXClass.h"
#include "combat/CombatEngine.h"
#include "model/QuestClass.h"
#include "model/SaveDataClass.h"
#include "model/ShopDefs.h"
#include "model/UsefulFunctions.h"
#include "overworld/MapEngine.h"
#include "overworld/TileLUTCLass.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/TextFormat.h"
#include "shell/GameEngine.h"
#include "shell/MenuClass.h"
#include "shell/SoundClass.h"
#include "tables/SkillLUTClass.h"
#include "windows/ChurchWindow.h"
#include "windows/ControlPadClass.h"
#include "windows/Dialog_Window.h"
#include "windows/MailWindow.h"
#include "windows/ShopWindow.h"

namespace {

constexpr int SOUND_CHEST = 36;
constexpr int SOUND_LOCK = 37;
constexpr int SOUND_TALK = 49;

Dialog_Window& DialogBox() { return *GameEngine::Ptr_DialogWindow; }

}  // namespace

// Info entries come before parties: one touched entry is enough to leave every touched party alone
// for this step. Entries are tried in list order until TouchInfo returns true, so an exit ends the
// walk, while a tried lock or an unhandled type lets the next entry react.
void MapEngine::TakeTouches(const PartyClass::MoveInfo& touched, MapClass& map) {
    if (!touched.info.empty()) {
        // An entry's handler may start a map change; the list holds the entries themselves.
        for (const auto& info : touched.info) {
            if (info && TouchInfo(*info, touched, map)) return;
        }
        return;
    }
    if (!touched.parties.empty()) TouchParties(touched);
}

// True means the entry has used up the touch, and that includes refusals: a shop index out of
// range, a shop with its door locked or a chest still in cooldown. False is left for a tried lock
// and for types without a case.
bool MapEngine::TouchInfo(MapClass::InfoLayerClass& info, const PartyClass::MoveInfo& touched, MapClass& map) {
    using Type = MapClass::InfoType;
    using platform::Log;
    // The lock comes before the type, so a locked exit, shop or chest does nothing but try the
    // lock. MapOpenLock's answer is dropped here: an entry that has just opened acts on a later
    // touch, when locked is 0.
    if (info.locked >= 1) {
        MapOpenLock(touched.infofoundat.x, touched.infofoundat.y, info);
        return false;
    }
    MenuClass& menu = *GameEngine::Ptr_MenuControl;
    switch (info.type) {
        case Type::newmap:
            // This only queues the change; the rest of the frame still runs on the old map.
            EventEngine.LoadMapEvent(info.index, true, true, DVec2(info.mapx, info.mapy), true);
            Log::line("mapx " + platform::formatDouble(info.mapx) + " mapy " + platform::formatDouble(info.mapy));
            return true;
        case Type::shop: {
            // A damaged map file may name a shop that is not there.
            if (info.index < 0 || info.index >= static_cast<int>(SaveData->Shops.ShopList.size())) return true;
            ShopsClass::Shop& shop = SaveData->Shops.ShopList[static_cast<std::size_t>(info.index)];
            // The shop's own door flag is separate from info.locked: no skill is tried on it, and
            // the touch ends silently.
            if (shop.doorislocked) return true;
            Log::line("Load shop " + std::to_string(info.index));
            switch (shop.type) {
                case ShopDefs::TYPE_CHURCH:
                    menu.Window_Church->get<ChurchWindow>()->Load(info.index);
                    break;
                case ShopDefs::TYPE_BLACKSMITH:
                case ShopDefs::TYPE_ARMORER:
                case ShopDefs::TYPE_JEWELER:
                case ShopDefs::TYPE_ALCHEMIST:
                case ShopDefs::TYPE_ENCHANTER:
                case ShopDefs::TYPE_PAWNBROKER:
                    menu.Window_Shop->get<ShopWindow>()->Load(shop);
                    break;
                case ShopDefs::TYPE_POSTOFFICE:
                    menu.Window_Mail->get<MailWindow>()->Load();
                    break;
                default:  // a tavern's hire list is reached through its people
                    break;
            }
            return true;
        }
        case Type::chest: {
            // Within the cooldown the box would refuse and the content be lost: the chest waits
            // for a later touch.
            if (dialog_cooldown_Timer > 0.0f) return true;
            // Read before the loop swaps the tiles, so the treasure box is given the chest's tile
            // as it was when touched.
            const int tile = map.objectlayer.GetTileAt(info.tile_locx, info.tile_locy);
            // A chest may cover several cells: tile_locx 5 with tile_width 2 swaps columns 5 and
            // 6.
            for (int x = info.tile_locx; x < info.tile_locx + info.tile_width; ++x) {
                for (int y = info.tile_locy; y < info.tile_locy + info.tile_height; ++y) {
                    const int t = map.objectlayer.GetTileAt(x, y);
                    if (t < 1) continue;
                    const int open = TileLUT->Tile(t).SwitchTile;
                    if (open >= 1) map.objectlayer.SetTileAt(static_cast<std::int16_t>(open), x, y, false);
                }
            }
            DialogBox().Open(Dialog_Window::Type::treasure, 1, nullptr, info.Treasure, tile, SOUND_CHEST, 0);
            // With type none a later touch falls to the default case, so the same treasure is not
            // handed out again.
            info.type = Type::none;
            return true;
        }
        case Type::sign:
            DialogBox().Open(Dialog_Window::Type::sign, info.index, nullptr, nullptr,
                             map.objectlayer.GetTileAt(info.tile_locx, info.tile_locy), SOUND_TALK, 0);
            return true;
        default:
            Log::line("found event at " + std::to_string(touched.infofoundat.x) + " " +
                      std::to_string(touched.infofoundat.y));
            return false;
    }
}

// Enemies win over talk: each touched enemy joins the combat cue, and a conversation opens only
// when no enemy was touched.
void MapEngine::TouchParties(const PartyClass::MoveInfo& touched) {
    PartyClass& player = *SaveData->PlayerParty;
    bool enemy = false;
    std::shared_ptr<PartyClass> talker;
    int dialog = 0;
    for (const auto& party : touched.parties) {
        if (!party) continue;
        if (party->alignment == PartyClass::PartyAlignment::enemy) {
            const platform::Vector3 from(static_cast<float>(player.mappos.x), static_cast<float>(player.mappos.y), 0.0f);
            const platform::Vector3 to(static_cast<float>(party->mappos.x), static_cast<float>(party->mappos.y), 0.0f);
            GameEngine::Ptr_CombatEngine->AddToCombatCue(
                party, UsefulFunctions::GetDirectionFromAngle(UsefulFunctions::AngleInDegree(from, to)));
            enemy = true;
            continue;
        }
        // When several parties that are not enemies are touched, the last one in the list talks;
        // talker and dialog are overwritten together so that they match.
        talker = party;
        dialog = party->Dialog;
        if (QuestClass* quest = party->Ptr_Quest.get())
            dialog = quest->CheckForQuestCompletion(player) ? quest->complete_dialog : quest->not_done_dialog;
    }
    if (!enemy && talker && dialog >= 1) DialogBox().Open(Dialog_Window::Type::unit, dialog, talker, nullptr, 0, SOUND_TALK, 0);
}

// Compares the party's best lock skill with the lock's level and queues a popup with the result.
// Both numbers are shown in tens but compared in full: skill 34 against lock 35 reads 3 / 3 and
// stays locked, while skill 35 opens it.
bool MapEngine::MapOpenLock(int /*wherex*/, int /*wherey*/, MapClass::InfoLayerClass& Ptr_info) {
    PartyClass& player = *SaveData->PlayerParty;
    const PartyClass::MemberSkillSearchClass best = player.FindMemberWithTheHighestSkillOf(SkillLUTClass::LOCKS);
    MapEventEngineClass::EventClass e;
    e.type = MapEventEngineClass::TYPE_MAPUNITTEXTPOPUP;
    e.pos.push_back(DVec2(0.001, 0.006));
    if (UnitGFXClass* gfx = player.Ptr_MapGFX.get(); gfx && gfx->SpriteObj) e.objects.push_back(gfx->SpriteObj->selfHandle());
    e.floatvars.push_back(0.15f);
    const std::string levels = std::to_string(best.level / 10) + " / " + std::to_string(Ptr_info.locked / 10);
    // A who of -1 stands for no member, so testing it here keeps it from being used as an index
    // below.
    const bool opens = best.who != -1 && best.level >= Ptr_info.locked;
    if (opens) {
        e.strings.push_back("UNLOCKED LVL " + levels);
        e.colors.push_back(ByteColor(0, 200, 100, 255));
        GameEngine::Ptr_GameEngine->Sound->Play(SOUND_LOCK);
        UnitClass& member = *player.members[static_cast<std::size_t>(best.who)];
        // The experience is the lock's level in tens, 3 for a lock of 35 and 0 below 10, so it has
        // to be given before locked becomes 0.
        member.GiveExperience(Ptr_info.locked / 10, false);
        Ptr_info.locked = 0;
        member.TrainSkill(SkillLUTClass::LOCKS, 0);
    } else {
        e.strings.push_back("LOCKED LVL " + levels);
        e.colors.push_back(ByteColor(255, 60, 100, 255));
        // A held key or pad has to be let go first, or the lock is retried every frame.
        platform::Input::shared().resetInputAxes();
        if (ControlPad_script) ControlPad_script->StopInputAndWaitForRelease();
        GameEngine::Ptr_GameEngine->Sound->Play(SOUND_LOCK);
    }
    EventEngine.AddEvent(std::move(e));
    return opens;
}
