/*
 * Plays the queued overworld events one at a time. HandleEvents hands the head to RunHead, which
 * picks the handler by type, then counts down a timed head and removes it once it is marked.
 * MoveMap and FadeThroughColour keep their progress in the event itself, apart from the camera's
 * velocity in movesmoother. Sequences are built by adding events at the back: LoadMapEvent queues
 * close, load and open, and FinFunctionFout queues a fade with a callback in its middle.
 */
#include "overworld/MapEventEngineClass.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "overworld/MapEngine.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextFormat.h"
#include "platform/VecMath.h"
#include "shell/GameEngine.h"
#include "shell/MenuClass.h"
#include "shell/MusicClass.h"
#include "shell/SoundClass.h"
#include "windows/PartyWindow.h"
#include "windows/SaveWindowClass.h"

namespace {

// The two belong together: 0.15 * 6.67 is about 1, so a fade reaches full strength just as its
// time is up. Change one and the other has to follow.
constexpr float FADE_TIME = 0.15f;
constexpr float FADE_RATE = 6.67f;

platform::Image* FadePanel() {
    platform::Object* panel = GameEngine::Ptr_GameEngine->GuiFadeInFadeOut;
    return panel ? panel->get<platform::Image>() : nullptr;
}

void SetFade(const ByteColor& c, float t) {
    platform::Color col = c.ToColor();
    col.a = std::clamp(col.a * t * FADE_RATE, 0.0f, 1.0f);
    if (auto* image = FadePanel()) image->color = col;
}

}  // namespace

void MapEventEngineClass::Init() {
    platform::Object* overlay = GameEngine::Ptr_GameEngine->Overlay;
    Ptr_Overlay_Rend = overlay ? overlay->get<platform::SpriteRenderer>() : nullptr;
}

bool MapEventEngineClass::HandleEvents(float time) {
    if (Events.empty()) return false;
    const int type = Events.front().type;
    RunHead(Events.front(), time);
    // A handler may have queued events (the head is still element 0) or emptied the queue.
    if (Events.empty()) return type != TYPE_ENGINECYCLE;
    EventClass& head = Events.front();
    // Only timed events count down here; for the others, time belongs to the handler. With 0.1
    // left and frames of 0.04 the event is marked in the third run.
    if (head.timed) {
        head.time -= time;
        if (head.time <= 0.0f) head.delete_ = true;
    }
    if (head.delete_) Events.erase(Events.begin());
    // An event holds the frame even in the run that removes it; an engine cycle lets the overworld
    // frame go on.
    return type != TYPE_ENGINECYCLE;
}

// Ptr_F does not run in this call but once the event has reached the head and the panel has faded
// in; whatever it captures has to live until then.
void MapEventEngineClass::FinFunctionFout(platform::Color col, EventClass::Ptr_Func Ptr_F) {
    EventClass e;
    e.type = TYPE_FIN_FUNCTION_FOUT;
    e.colors.push_back(ByteColor(col));
    e.Ptr_Function = std::move(Ptr_F);
    AddEvent(std::move(e));
    if (auto* image = FadePanel()) image->color = col;
}

namespace {

std::string TrueFalse(bool b) { return b ? "True" : "False"; }
bool FirstBool(const MapEventEngineClass::EventClass& e) { return !e.bools.empty() && e.bools[0]; }
int FirstInt(const MapEventEngineClass::EventClass& e) { return e.intvars.empty() ? 0 : e.intvars[0]; }

}  // namespace

// Kinds that run over several frames mark themselves for removal; every other kind leaves in
// its one run. It is marked before it acts, since what it calls may change the queue.
void MapEventEngineClass::RunHead(EventClass& e, float time) {
    using platform::Log;
    // A new kind that needs more than one run has to be listed here, or it is removed after its
    // first.
    switch (e.type) {
        case TYPE_BLACKBOXOPEN:
        case TYPE_BLACKBOXCLOSE:
        case TYPE_LOADNEWMAP:
        case TYPE_DIALOGBOXANIM:
        case TYPE_TINTMAPSCREEN_ENTER:
        case TYPE_TINTMAPSCREEN_EXIT:
        case TYPE_MOVEMAP:
        case TYPE_FIN_FUNCTION_FOUT:
        case TYPE_WAIT:
        case TYPE_PARTIESMOVETOTILE:
        case TYPE_MOVEOBJECTTOWARDPOS:
        case TYPE_SHAKEMAPSCREEN:
            break;
        default:
            e.delete_ = true;
            break;
    }
    switch (e.type) {
        case TYPE_BLACKBOXOPEN:
        case TYPE_BLACKBOXCLOSE:
            SlideCovers(e, time);
            return;
        case TYPE_LOADNEWMAP:
            LoadNewMap(e);
            return;
        case TYPE_SETOVERLAYVISIBILITY:
            SetOverlayVisibility(e);
            return;
        case TYPE_DIALOGBOXANIM:
            // Without fired, each run would set the time back to 0.1 and the event would not end.
            if (!e.fired) {
                e.time = 0.1f;
                e.fired = e.timed = true;
            }
            return;
        case TYPE_TINTMAPSCREEN_ENTER:
            TintEnter(e, time);
            return;
        case TYPE_TINTMAPSCREEN_EXIT:
            TintExit(e, time);
            return;
        case TYPE_MOVEMAP:
            MoveMap(e, time);
            return;
        case TYPE_FIN_FUNCTION_FOUT:
            FadeThroughColour(e, time);
            return;
        // Pauses: a timed one leaves through the tail when its time runs out.
        case TYPE_WAIT:
        case TYPE_PARTIESMOVETOTILE:
        case TYPE_MOVEOBJECTTOWARDPOS:
        case TYPE_SHAKEMAPSCREEN:
            // An untimed pause stays at the head and holds the queue until something else marks it
            // or clears the events.
            return;
        case TYPE_SETMMCOVERVISIBILTY:
            Log::line("MapEventDefs.TYPE_SETMMCOVERVISIBILTY = " + TrueFalse(FirstBool(e)));
            break;
        case TYPE_ENGINECYCLE:
            Log::line("MapEventDefs.TYPE_ENGINECYCLE");
            break;
        case TYPE_SETENGINEFREEZE:
            Log::line("MapEventDefs.TYPE_SETENGINEFREEZE = " + TrueFalse(FirstBool(e)));
            break;
        case TYPE_ENTERSHOP:
            Log::line("MapEventDefs.TYPE_ENTERSHOP");
            break;
        case TYPE_DIALOGBOX:
            Log::line("MapEventDefs.TYPE_DIALOGBOX");
            ShowDialogBox(e);
            break;
        case TYPE_LOADWINDOW:
            Log::line("MapEventDefs.TYPE_LOADWINDOW");
            break;
        case TYPE_SETOBJECTACTIVE:
            Log::line("MapEventDefs.TYPE_SETOBJECTACTIVE");
            break;
        case TYPE_PLAYSOUND:
            Log::line("MapEventDefs.TYPE_PLAYSOUND");
            if (SoundClass* sound = GameEngine::Ptr_GameEngine->Sound) sound->Play(FirstInt(e));
            break;
        case TYPE_PLAYMUSIC:
            if (MusicClass* music = GameEngine::Ptr_GameEngine->Music) music->Play(FirstInt(e), FirstBool(e));
            break;
        case TYPE_PICKSAVESLOT:
            Log::line("TYPE_PICKSAVESLOT");
            if (auto* saves = GameEngine::Ptr_MenuControl->Window_Saves->get<SaveWindowClass>())
                saves->PickSaveSlot(FirstInt(e), FirstBool(e));
            break;
        case TYPE_UNITGFXFLASHSPRITE:
            FlashPortraits(e);
            break;
        case TYPE_UNITGFXREFRESHBARS:
            RefreshBars(e);
            break;
        case TYPE_PUTSPELLEFFECT:
            PutSpellEffect(e);
            break;
        case TYPE_LEVELUPUNIT:
            LevelUpUnit(e);
            break;
        case TYPE_RESETMUSIC:
            if (MusicClass* music = GameEngine::Ptr_GameEngine->Music) music->StopAllPausedTracks();
            break;
        case TYPE_MAPUNITTEXTPOPUP:
            UnitTextPopup(e);
            break;
        case TYPE_PLAYERPARTYUNITTEXTPOPUP:
            PartyUnitTextPopup(e);
            break;
        case TYPE_GETTREASURE:
            Log::line("MapEventDefs.TYPE_GETTREASURE");
            break;
        case TYPE_LOADMAPEVENT:
            Log::line("MapEventDefs.TYPE_LOADMAPEVENT = " + std::to_string(FirstInt(e)));
            break;
        case TYPE_FADEOUTSPRITES:
            FadeOutSprites(e);
            break;
        case TYPE_EXPLOREWHOLEMAP:
            ExploreWholeMap(FirstInt(e));
            break;
        case TYPE_CLOSEPARTYBAR:
            if (auto* bar = GameEngine::Ptr_MenuControl->Window_Party->get<PartyWindow>()) bar->Close(FirstBool(e));
            break;
        // Every other kind does nothing; a cast on the map ends there with the party bar open.
        default:
            break;
    }
}

// The three events go to the back in this order, so events already queued finish first and the
// load runs only after the screen has been covered.
void MapEventEngineClass::LoadMapEvent(int m, bool playmusic, bool visit, DVec2 playerstart, bool closefirst) {
    EventClass close;
    if (closefirst) {
        close.type = TYPE_BLACKBOXCLOSE;
        close.time = 0.5f;
    } else {
        close.type = TYPE_SETOVERLAYVISIBILITY;
        close.bools.push_back(true);
        close.colors.push_back(ByteColor(0, 0, 0, 255));
    }
    AddEvent(std::move(close));
    EventClass load;
    load.type = TYPE_LOADNEWMAP;
    load.intvars.push_back(m);
    load.bools = {playmusic, visit};
    load.pos.push_back(playerstart);
    AddEvent(std::move(load));
    EventClass open;
    open.type = TYPE_BLACKBOXOPEN;
    open.time = 0.5f;
    AddEvent(std::move(open));
}

// The camera glides from pos[0] to pos[1] at speed floatvars[0].
void MapEventEngineClass::MoveMap(EventClass& e, float time) {
    MapEngine& map = *GameEngine::Ptr_MapEngine;
    if (!e.fired) {
        e.fired = true;
        // A velocity left by an earlier glide would push this one off at the start.
        movesmoother = platform::Vector2(0.0f, 0.0f);
        const double d = std::hypot(e.pos[1].x - e.pos[0].x, e.pos[1].y - e.pos[0].y);
        // Here time is the smoothing time for smoothDamp, not a countdown: 12 tiles at speed 3
        // give 12 / (3 * 4) = 1, and the limit below becomes 3.
        e.time = static_cast<float>(std::abs(d) / (e.floatvars[0] * 4.0f));
        // The limit has to land in floatvars[1], so the caller passes exactly one float, the
        // speed.
        e.floatvars.push_back(e.time * 3.0f);
    }
    e.floatvars[1] -= time;
    // The step starts from where the camera is now; pos[0] only goes into the distance above.
    // UpdateCamera leaves the view alone while this event is the head.
    const platform::Vector2 now = platform::smoothDamp(map.MapCameraPos.ToVec2(), e.pos[1].ToVec2(), movesmoother, e.time, time);
    const DVec2 newpos(now.x, now.y);
    map.SetMapPoint(newpos);
    // Arrival is judged in tenths of a tile, cut towards zero: 12.31 and 12.38 both give 123 and
    // count as arrived. The time limit ends a glide that does not get there.
    const int nspx = static_cast<int>(newpos.x * 10.0);
    const int nspy = static_cast<int>(newpos.y * 10.0);
    const int ospx = static_cast<int>(e.pos[1].x * 10.0);
    const int ospy = static_cast<int>(e.pos[1].y * 10.0);
    if ((nspx == ospx && nspy == ospy) || e.floatvars[1] <= 0.0f) {
        platform::Log::line("newpos.x " + platform::formatDouble(newpos.x) + " newpos.y " + platform::formatDouble(newpos.y) +
                            " e.pos[1].x " + platform::formatDouble(e.pos[1].x) + " e.pos[1].y " +
                            platform::formatDouble(e.pos[1].y) + " nspx " + std::to_string(nspx) + " nspy " +
                            std::to_string(nspy) + " ospx " + std::to_string(ospx) + " ospy " + std::to_string(ospy));
        map.SetMapPoint(e.pos[1]);
        e.delete_ = true;
    }
}

// Fades the panel in over 0.15 s, runs the callback, and fades it out again.
void MapEventEngineClass::FadeThroughColour(EventClass& e, float time) {
    if (!e.fired) {
        e.fired = true;
        e.intvars.push_back(1);
        e.time = 0.0f;
        if (GameEngine::Ptr_GameEngine->GuiFadeInFadeOut) GameEngine::Ptr_GameEngine->GuiFadeInFadeOut->setActive(true);
    }
    // Phase 1 fades in, phase 2 fades out; it sits at the back of intvars, behind any the event
    // already had.
    int& phase = e.intvars.back();
    if (phase == 1) {
        e.time += time;
        if (e.time <= FADE_TIME) {
            SetFade(e.colors[0], e.time);
            return;
        }
        // Set before the callback, since the event may be gone afterwards; left at 1, the callback
        // would run again next frame.
        phase = 2;
        // The callback may change the queue; the event is not touched after it.
        EventClass::Ptr_Func f = e.Ptr_Function;
        if (f) f();
        return;
    }
    // Time runs back from where the fade-in stopped, a little over 0.15: from 0.16 a frame of 0.02
    // leaves 0.14, which gives an opaque colour an alpha of about 0.93.
    e.time -= time;
    if (e.time >= 0.0f) {
        SetFade(e.colors[0], e.time);
        return;
    }
    e.delete_ = true;
    if (GameEngine::Ptr_GameEngine->GuiFadeInFadeOut) GameEngine::Ptr_GameEngine->GuiFadeInFadeOut->setActive(false);
}
