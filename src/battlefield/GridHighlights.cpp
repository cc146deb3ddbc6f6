// Flash cycles of the hexes' overlays, overlay fades, and the hex cursor.
#include <initializer_list>

#include "battlefield/CombatGridClass.h"
#include "platform/SpriteRenderer.h"

using platform::Vector2;
using platform::Vector3;

namespace {

struct FlashRow {
    // Used as the index into HexFlashColors, so it must stay below that array's 10 slots.
    int type;
    std::initializer_list<ByteColor> frames;
};

// Each frame lasts one FLASH_STEP, so a six-frame cycle repeats after about 0.6 seconds and a
// four-frame one after about 0.4.
const FlashRow FLASH_CYCLES[] = {
    {CombatGridClass::FLASH_SETUP,
     {{200, 160, 120, 75}, {220, 200, 150, 100}, {240, 255, 180, 125}, {220, 200, 150, 100}, {200, 160, 120, 75}, {180, 145, 89, 50}}},
    {CombatGridClass::FLASH_ENEMYTURN,
     {{220, 145, 89, 75}, {240, 175, 89, 100}, {255, 190, 89, 125}, {240, 175, 89, 100}, {220, 145, 89, 75}, {180, 145, 89, 50}}},
    {CombatGridClass::FLASH_ALLYTURN,
     {{180, 145, 140, 75}, {180, 175, 195, 100}, {180, 190, 255, 125}, {180, 175, 195, 100}, {180, 145, 140, 75}, {180, 145, 89, 50}}},
    {CombatGridClass::FLASH_TARGET,
     {{200, 145, 105, 75}, {220, 145, 125, 100}, {240, 145, 145, 125}, {220, 145, 125, 100}, {200, 145, 105, 75}, {180, 145, 89, 50}}},
    {CombatGridClass::FLASH_INFO,
     {{50, 145, 120, 75}, {60, 190, 180, 100}, {60, 190, 180, 125}, {50, 145, 120, 75}, {180, 145, 89, 50}}},
    {CombatGridClass::FLASH_RANGE, {{106, 191, 255, 75}, {97, 206, 155, 100}, {82, 48, 218, 125}, {40, 156, 100, 100}}},
    {CombatGridClass::FLASH_AREA, {{110, 160, 250, 75}, {230, 220, 210, 100}, {250, 160, 110, 125}, {210, 220, 230, 100}}},
};

constexpr float FLASH_STEP = 0.1f;

}  // namespace

void CombatGridClass::InitFlashColors() {
    // Clears every slot first, which also puts the cycles back to frame 0. Slots 0, 8 and 9 have
    // no row and stay without frames.
    HexFlashColors = {};
    for (const FlashRow& row : FLASH_CYCLES) HexFlashColors[static_cast<std::size_t>(row.type)].frames.assign(row.frames);
}

void CombatGridClass::UpdateGrid(float time) {
    Timer_Flash += time;
    if (Timer_Flash >= FLASH_STEP) {
        Timer_Flash = 0.0f;  // a long frame still makes one step
        // The cycles advance once per step, before any hex is painted, so all hexes of one type
        // show the same frame.
        for (HexFlashClass& cycle : HexFlashColors) cycle.AdvanceIndex();
        for (auto& row : Hexes) {
            for (HexClass& h : row) {
                // Zero means no flash. SetHexToFlash stores whatever number it is given, so the
                // upper bound is checked here before indexing.
                if (h.flash <= 0 || h.flash >= static_cast<int>(HexFlashColors.size())) continue;
                const HexFlashClass& cycle = HexFlashColors[static_cast<std::size_t>(h.flash)];
                if (cycle.frames.empty()) continue;
                h.SetFlashColor(cycle.frames[static_cast<std::size_t>(cycle.GetIndex())].ToColor32());
            }
        }
    }
    // Colour changes advance on every call, not just on a flash step, and so get the full frame
    // time.
    for (auto& row : Hexes) {
        for (HexClass& h : row) h.UpdateColorChange(time);
    }
    if (shakethegrid) ShakeStep(time);
}

void CombatGridClass::SetHexToFlash(int x, int y, int flash) {
    if (!IsValidHex(x, y)) return;
    StopHexFlashing(x, y);
    // Must follow the stop, which sets flash to 0. The colour appears at the next flash step, at
    // whatever frame the type's shared cycle has reached.
    HexAt(x, y).flash = flash;
}

void CombatGridClass::StopHexFlashing(int x, int y) {
    if (!IsValidHex(x, y)) return;
    HexClass& h = HexAt(x, y);
    h.flash = 0;
    h.StopFlash();
    h.StopColorChange();
}

// Passing 0 matches the hexes that do not flash and ends their running colour changes.
void CombatGridClass::StopHexFlashingOfType(int flash) {
    for (auto& row : Hexes) {
        for (HexClass& h : row) {
            if (h.flash == flash) StopHexFlashing(h.posx, h.posy);
        }
    }
}

void CombatGridClass::StopAllFlashingHexes() {
    for (auto& row : Hexes) {
        // Hexes without a flash are included, so this also ends every colour change on the grid.
        for (HexClass& h : row) StopHexFlashing(h.posx, h.posy);
    }
}

void CombatGridClass::HighlightHexes(const std::vector<Coords>& hxs, int flashtype) {
    // Coordinates off the grid are skipped by SetHexToFlash, and a repeated hex is just set again.
    for (const Coords& c : hxs) SetHexToFlash(c.x, c.y, flashtype);
}

void CombatGridClass::SetHexLensePos(Vector2 pos) {
    if (HexLense == nullptr) return;
    // Only x and y move; the cursor's depth is kept.
    HexLense->setLocalPosition(Vector3(pos.x, pos.y, HexLense->localPosition().z));
}

Vector2 CombatGridClass::GetHexLensePos() const {
    // Without a cursor the answer is the zero position, the same as for a cursor at the origin.
    if (HexLense == nullptr) return {};
    Vector3 p = HexLense->localPosition();
    return {p.x, p.y};
}

void CombatGridClass::SetHexLenseVisibility(bool visibility) {
    if (HexLense != nullptr) HexLense->setActive(visibility);
}

// The back half draws over the hex and under a unit on it (hex order + 35), the front half over
// that unit.
void CombatGridClass::SetHexLenseOrder(int o) {
    lenseorder = o;
    if (LenseTop != nullptr) {
        // With o = 100 this half gets 110, a unit on the hex 135 and the front half 145.
        if (auto* r = LenseTop->get<platform::SpriteRenderer>()) r->sortingOrder = o + 10;
    }
    if (LenseBottom != nullptr) {
        if (auto* r = LenseBottom->get<platform::SpriteRenderer>()) r->sortingOrder = o + 45;
    }
}

void CombatGridClass::ChangeHexLenseColor(platform::Color32 color) {
    if (HexLense == nullptr) return;
    // Tints only the renderer on HexLense itself, not those of LenseTop and LenseBottom.
    if (auto* r = HexLense->get<platform::SpriteRenderer>()) r->setColor(color);
}
