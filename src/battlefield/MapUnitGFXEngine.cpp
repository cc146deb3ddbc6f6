/*
 * Loads the unit sprite sheets into numbered slots and creates and removes the overworld graphics
 * that draw from them. Init fills Sprite_Sheet once; after that a graphic asks GetUnitFrames for
 * its slot and shares the frame list rather than owning a copy. New graphics are clones of
 * UMapGFXObj placed under MapUnits, and the delete methods search or empty that same parent.
 */
#include "battlefield/MapUnitGFXEngine.h"

#include "battlefield/UnitGFXClass.h"
#include "model/PartyClass.h"
#include "model/SaveDataClass.h"
#include "overworld/MapEngine.h"
#include "platform/Log.h"
#include "shell/GameEngine.h"

MapUnitGFXEngine::~MapUnitGFXEngine() {
    // The pointer is cleared only while it still names this object, so another engine that has
    // registered itself stays registered.
    if (MapEngine::Ptr_MapUnitGFXEngine == this) MapEngine::Ptr_MapUnitGFXEngine = nullptr;
}

void MapUnitGFXEngine::Init() {
    // Each load appends, so the order of SHEETS fixes the slot numbers: the third entry becomes
    // slot 2.
    for (const char* path : SHEETS) LoadSpriteSheet(path);
}

void MapUnitGFXEngine::LoadSpriteSheet(const std::string& n) {
    const int slot = SlotCount();
    SpriteSheetClass sheet;
    sheet.Frames = std::make_shared<const FrameList>(LoadSpriteFrames(n));
    // Counted before the move below, which leaves sheet.Frames null.
    const std::size_t count = sheet.Frames->size();
    Sprite_Sheet.push_back(std::move(sheet));
    platform::Log::line("LoadSpriteSheet Loading " + n + " in slot " + std::to_string(slot) + " frame count " +
                        std::to_string(count));
}

MapUnitGFXEngine::FrameList MapUnitGFXEngine::LoadSpriteFrames(const std::string& n) {
    FrameList frames = platform::Sprite::loadSheet(n);
    // A sheet that is not found still takes a slot with an empty list, so the numbers of the later
    // sheets do not shift.
    if (frames.empty()) platform::Log::warning("LoadSpriteFrames " + n + " not found");
    return frames;
}

std::shared_ptr<const MapUnitGFXEngine::FrameList> MapUnitGFXEngine::GetUnitFrames(int which) const {
    if (which >= 0 && which < SlotCount()) return Sprite_Sheet[which].Frames;
    platform::Log::warning("GetUnitFrames: no slot " + std::to_string(which) + ", using slot 0");
    if (!Sprite_Sheet.empty()) return Sprite_Sheet[0].Frames;
    return std::make_shared<const FrameList>();
}

std::shared_ptr<platform::Sprite> MapUnitGFXEngine::GetPortrait(int which) const {
    if (which < 0 || which >= SlotCount()) return nullptr;
    const FrameList& frames = *Sprite_Sheet[which].Frames;
    return frames.empty() ? nullptr : frames[0];
}

UnitGFXClass& MapUnitGFXEngine::AddUnitGFXToEngine(int which) {
    platform::Log::line("AddUnitGFXToEngine() = " + std::to_string(which));
    // UMapGFXObj must be set and must carry a UnitGFXClass, as both are dereferenced without a
    // check.
    platform::Object& copy = GameEngine::MakeCopyOfObj(*UMapGFXObj);
    copy.setActive(true);
    copy.setParent(MapUnits, false);
    UnitGFXClass& g = *copy.get<UnitGFXClass>();
    g.Init(which);
    return g;
}

void MapUnitGFXEngine::DeleteUnitGFX(UnitGFXClass* g) {
    if (g == nullptr || MapUnits == nullptr) return;
    // Counts down so that a child leaving the list cannot shift the ones still to be visited.
    for (std::size_t i = MapUnits->childCount(); i-- > 0;) {
        platform::Object* child = MapUnits->child(i);
        if (child == &g->object()) GameEngine::DeleteObj(*child);
    }
}

void MapUnitGFXEngine::ClearAllUnitGFX() {
    // The parties let go of their graphics before the objects are deleted, so none keeps pointing
    // at a removed one.
    if (MapEngine* map = GameEngine::Ptr_MapEngine; map != nullptr && map->SaveData) {
        if (map->SaveData->PlayerParty) map->SaveData->PlayerParty->Ptr_MapGFX.reset();
        map->SaveData->GetCurrentMapPtr()->ClearAllPartyGFXPointers();
    }
    if (MapUnits == nullptr) return;
    for (std::size_t i = MapUnits->childCount(); i-- > 0;) GameEngine::DeleteObj(*MapUnits->child(i));
}
