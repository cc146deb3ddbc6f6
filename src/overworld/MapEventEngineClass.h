#pragma once
// The overworld's script player: a first-in, first-out queue of events of which only the head
// runs, once per frame. While it holds an event the overworld frame does nothing else.
// A kind without a handler is removed in the run in which it reaches the head.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/ByteColor.h"
#include "model/Coords.h"
#include "model/DVec2.h"
#include "platform/Color.h"
#include "platform/Object.h"

namespace platform {
class SpriteRenderer;
}

class UnitClass;
class PartyClass;
class ItemSlotClass;

class MapEventEngineClass {
public:
    static constexpr int TYPE_NONE = 0;
    static constexpr int TYPE_BLACKBOXOPEN = 1;
    static constexpr int TYPE_BLACKBOXCLOSE = 2;
    static constexpr int TYPE_LOADNEWMAP = 3;
    static constexpr int TYPE_SETMMCOVERVISIBILTY = 4;
    static constexpr int TYPE_SETPARTYPOS = 5;
    static constexpr int TYPE_ENGINECYCLE = 6;
    static constexpr int TYPE_SETOVERLAYVISIBILITY = 7;
    static constexpr int TYPE_SETENGINEFREEZE = 8;
    static constexpr int TYPE_ENTERSHOP = 9;
    static constexpr int TYPE_DIALOGBOX = 10;
    static constexpr int TYPE_DIALOGBOXANIM = 11;
    static constexpr int TYPE_STOPPLAYERINPUT = 14;
    static constexpr int TYPE_LOADWINDOW = 15;
    static constexpr int TYPE_SETOBJECTACTIVE = 16;
    static constexpr int TYPE_PLAYSOUND = 17;
    static constexpr int TYPE_PLAYMUSIC = 18;
    static constexpr int TYPE_PICKSAVESLOT = 19;
    static constexpr int TYPE_TINTMAPSCREEN_ENTER = 20;
    static constexpr int TYPE_TINTMAPSCREEN_EXIT = 21;
    static constexpr int TYPE_UNITGFXFLASHSPRITE = 23;
    static constexpr int TYPE_PLAYERPARTYUNITTEXTPOPUP = 24;
    static constexpr int TYPE_UNITGFXREFRESHBARS = 25;
    static constexpr int TYPE_PUTSPELLEFFECT = 26;
    static constexpr int TYPE_WAIT = 27;
    static constexpr int TYPE_FIN_FUNCTION_FOUT = 28;
    static constexpr int TYPE_LEVELUPUNIT = 29;
    static constexpr int TYPE_RESETMUSIC = 30;
    static constexpr int TYPE_MAPUNITTEXTPOPUP = 31;
    static constexpr int TYPE_ADDPARTIESTOMAP = 40;
    static constexpr int TYPE_REMPARTIESFROMMAP = 41;
    static constexpr int TYPE_PARTIESMOVETOTILE = 42;
    static constexpr int TYPE_CHECKFORTILEEVENTS = 43;
    static constexpr int TYPE_CHECKFORDOORSANDPORTALS = 44;
    static constexpr int TYPE_GETTREASURE = 45;
    static constexpr int TYPE_LOADMAPEVENT = 46;
    static constexpr int TYPE_GETITEM = 50;
    static constexpr int TYPE_CHECKFORBATTLES = 52;
    static constexpr int TYPE_SETOBJECTPOSITION = 53;
    static constexpr int TYPE_MOVEOBJECTTOWARDPOS = 54;
    static constexpr int TYPE_LOADCOMBAT = 56;
    static constexpr int TYPE_FLASHMAPSCREEN = 57;
    static constexpr int TYPE_SHAKEMAPSCREEN = 58;
    static constexpr int TYPE_FADEOUTSPRITES = 59;
    static constexpr int TYPE_LOCKSCREENATPOS = 60;
    static constexpr int TYPE_UNLOCKSCREENPOS = 61;
    static constexpr int TYPE_ENDGAMESPREADOUTPARTY = 62;
    static constexpr int TYPE_HIDEPLAYER = 63;
    static constexpr int TYPE_ALLOWSKIP = 64;
    static constexpr int TYPE_PUTGUITEXT = 65;
    static constexpr int TYPE_EXPLOREWHOLEMAP = 66;
    static constexpr int TYPE_UNITFADEINOUT = 67;
    static constexpr int TYPE_ENTERFIRSTMAP = 68;
    static constexpr int TYPE_SETGUIFINOUTVISIBLE = 70;
    static constexpr int TYPE_GOBACKTOMAPSPELLSCREEN = 71;
    static constexpr int TYPE_GOBACKTOMAPBACKPACKSCREEN = 72;
    static constexpr int TYPE_MOVEMAP = 73;
    static constexpr int TYPE_CLOSEPARTYBAR = 74;

    // One step of an overworld script.
    class EventClass {
    public:
        using Ptr_Func = std::function<void()>;

        int type = TYPE_NONE;
        std::vector<DVec2> pos;
        std::vector<float> floatvars;
        std::vector<int> intvars;
        std::vector<Coords> tiles;
        std::vector<std::string> strings;
        std::vector<ByteColor> colors;
        // Sprites may go with their map before the event runs: a gone one is skipped.
        std::vector<platform::Handle<platform::Object>> objects;
        std::vector<std::shared_ptr<UnitClass>> units;
        std::vector<std::shared_ptr<PartyClass>> parties;
        std::vector<std::shared_ptr<ItemSlotClass>> items;
        std::vector<bool> bools;
        Ptr_Func Ptr_Function;
        float time = 0.0f;
        bool delete_ = false;  // "delete" in the design; a keyword here
        bool fired = false;
        bool timed = false;

        void Wait(float t) {
            type = TYPE_WAIT;
            time = t;
            timed = true;
        }
    };

    // A deque: events queued while the head runs leave the head where it is.
    std::deque<EventClass> Events;
    platform::Vector2 movesmoother{};
    platform::SpriteRenderer* Ptr_Overlay_Rend = nullptr;

    void Init();
    void AddEvent(EventClass e) { Events.push_back(std::move(e)); }
    void ClearEvents() { Events.clear(); }
    int CountEvents() const { return static_cast<int>(Events.size()); }
    int GetCurrentEventType() const { return Events.empty() ? TYPE_NONE : Events.front().type; }

    // Runs the head once; true (busy) unless the queue is empty or the head was an engine cycle.
    bool HandleEvents(float time);
    // Fades the fade panel in through col, runs Ptr_F at the darkest moment, and fades it out.
    void FinFunctionFout(platform::Color col, EventClass::Ptr_Func Ptr_F);
    // Queues a map change: the screen closes (or goes black at once), map m loads with the party
    // at playerstart (map-file rows), and the screen opens.
    void LoadMapEvent(int m, bool playmusic, bool visit, DVec2 playerstart, bool closefirst);

private:
    void RunHead(EventClass& e, float time);
    void MoveMap(EventClass& e, float time);
    void FadeThroughColour(EventClass& e, float time);
    void SlideCovers(EventClass& e, float time);
    void LoadNewMap(EventClass& e);
    void SetOverlayVisibility(EventClass& e);
    void TintEnter(EventClass& e, float time);
    void TintExit(EventClass& e, float time);
    void FlashPortraits(EventClass& e);
    void RefreshBars(EventClass& e);
    void PutSpellEffect(EventClass& e);
    void LevelUpUnit(EventClass& e);
    void UnitTextPopup(EventClass& e);
    void PartyUnitTextPopup(EventClass& e);
    static void RiseTextOver(platform::Object* over, const std::string& t, ByteColor c, float speed, DVec2 rise);
    void FadeOutSprites(EventClass& e);
    void ShowDialogBox(EventClass& e);
    void ExploreWholeMap(int m);
    void SetOverlayColour(platform::Color c);
};
