/*
 * Lays out the battle's hexes, links each to its six neighbours, and converts between hex
 * coordinates, grid positions and the screen. Init has to come first: it measures the hex sprite,
 * and positions, neighbour lists and lookups all rest on that. Positions from GetPosForHex are
 * relative to the grid, while GridPosition says where the grid stands in the world. Columns are
 * staggered, so odd and even ones have different neighbours.
 */
#include "battlefield/CombatGridClass.h"

#include <algorithm>
#include <cmath>

#include "model/UsefulFunctions.h"
#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/Sprite.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextFormat.h"
#include "shell/CameraFunc.h"
#include "shell/GameEngine.h"

using platform::Object;
using platform::Vector2;
using platform::Vector3;

std::vector<std::shared_ptr<platform::Sprite>> CombatGridClass::LoadGraphicFrames(const std::string& path) {
    auto frames = platform::Sprite::loadSheet(path);
    if (frames.empty()) platform::Log::warning("LoadGraphicFrames " + path + " not found");
    return frames;
}

void CombatGridClass::Init(const Object& Ptr_Hex, Object& Ptr_GObj) {
    // Later calls do nothing, even if Width or Height has changed since.
    if (initialized) return;
    initialized = true;

    ObjectGFX = LoadGraphicFrames("HexObjects");
    HexGFX = LoadGraphicFrames("HexTiles");
    InitFlashColors();
    CombatTerrain = std::make_unique<CombatTerrainClass>();
    CombatTerrain->Init();

    Ptr_GridObj = &Ptr_GObj;
    Hexes.assign(static_cast<std::size_t>(std::max(Height, 0)), std::vector<HexClass>(static_cast<std::size_t>(std::max(Width, 0))));

    hexsize = platform::Rect();
    // Has to be known before the hexes are placed below, as GetPosForHex multiplies by it. Without
    // a sprite it stays empty.
    if (auto* rend = Ptr_Hex.get<platform::SpriteRenderer>(); rend != nullptr && rend->sprite) {
        hexsize.w = static_cast<float>(rend->sprite->rect.w) / PixelsPerUnit;
        hexsize.h = static_cast<float>(rend->sprite->rect.h) / PixelsPerUnit;
    }
    platform::Log::line("Width = " + std::to_string(Width) + " Height = " + std::to_string(Height) + " hexsize.x " +
                        platform::formatFloat(hexsize.w) + " hexsize.y " + platform::formatFloat(hexsize.h));

    // Top row first, so hexes are numbered (and created, which breaks drawing ties) from the top.
    int number = 1;
    for (int y = Height - 1; y >= 0; --y) {
        for (int x = 0; x < Width; ++x) {
            int k = Height - 1 - y;
            // Lower rows get higher orders, and in a row the odd columns come before the even
            // ones: the top row has 10 and 20, the next 50 and 60.
            int order = (x % 2 == 1 ? 10 : 20) + 40 * k;
            HexClass& hex = HexAt(x, y);
            hex.Create(number++, order, x, y, Ptr_Hex, Ptr_GObj);
            hex.SetPos(GetPosForHex({x, y}));
            hex.ResetHexColor();
            hex.StopFlash();
        }
    }

    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            bool odd = x % 2 == 1;
            int up = odd ? y + 1 : y;
            int low = odd ? y : y - 1;
            // The order is upper left, up, upper right, lower right, down, lower left, and
            // GetAdjIndexForAngle relies on it. For the even column hex (2, 3) this gives (1, 3),
            // (2, 4), (3, 3), (3, 2), (2, 2), (1, 2); for (3, 3) the side neighbours are in rows 4
            // and 3 instead.
            const Coords around[6] = {{x - 1, up}, {x, y + 1}, {x + 1, up}, {x + 1, low}, {x, y - 1}, {x - 1, low}};
            HexClass& hex = HexAt(x, y);
            hex.AdjHexes.clear();
            // A neighbour off the grid is kept as (-1, -1) rather than left out, so the six
            // indexes keep their directions.
            for (const Coords& c : around) hex.AdjHexes.push_back(IsValidHex(c.x, c.y) ? Coords(c.x, c.y, 0) : Coords(-1, -1, 0));
        }
    }

    SetPos({0.0f, 0.0f});
}

// A hex off the grid counts as blocked, and so does an object number the terrain table does not
// cover; -1 means no object.
bool CombatGridClass::CheckForObjectBlock(int x, int y) const {
    if (!IsValidHex(x, y)) return true;
    int o = HexAt(x, y).hexobject;
    if (o == -1) return false;
    if (!CombatTerrain || o < 0 || o >= static_cast<int>(CombatTerrain->ObjectLUT.size())) return true;
    return !CombatTerrain->ObjectLUT[static_cast<std::size_t>(o)].canmove;
}

Vector2 CombatGridClass::GetPosForHex(Coords hex) const {
    float w = hexsize.w, h = hexsize.h;
    // With a width of 2 and an xadd of 0.75, column 3 stands at 3 * 2 * 0.75 = 4.5. Testing for !=
    // 0 also catches negative odd columns, where the remainder is -1.
    return {static_cast<float>(hex.x) * w * xadd,
            static_cast<float>(hex.y) * h * yadd + (hex.x % 2 != 0 ? h * ystagger : 0.0f)};
}

float CombatGridClass::GetAngleBetween2Hexes(Coords h1, Coords h2) const {
    Vector2 a = GetPosForHex(h1), b = GetPosForHex(h2);
    return UsefulFunctions::AngleInDegree(Vector3(a.x, a.y, 0.0f), Vector3(b.x, b.y, 0.0f));
}

// Turns an angle into an index of AdjHexes, in sectors of 60 degrees from 0, so 90 gives 1,
// straight up. Angles are expected from 0 up to 360; whatever matches no sector, negative ones
// included, ends up at 3.
int CombatGridClass::GetAdjIndexForAngle(float angle) {
    if (angle >= 0.0f && angle < 60.0f) return 2;
    if (angle >= 60.0f && angle < 120.0f) return 1;
    if (angle >= 120.0f && angle < 180.0f) return 0;
    if (angle >= 180.0f && angle < 240.0f) return 5;
    if (angle >= 240.0f && angle < 300.0f) return 4;
    return 3;
}

// The hex must be on the grid and Init must have run. At the edge the result can be (-1, -1).
Coords CombatGridClass::GetAdjHexForAngle(Coords h, float angle) const {
    const HexClass& hex = HexAt(h.x, h.y);
    return hex.AdjHexes[static_cast<std::size_t>(GetAdjIndexForAngle(angle))];
}

const platform::Camera& CombatGridClass::TouchCamera() {
    if (GameEngine::Ptr_Camera != nullptr && GameEngine::Ptr_Camera->mycam != nullptr) return *GameEngine::Ptr_Camera->mycam;
    return platform::Camera::main();
}

Vector2 CombatGridClass::ConvertToGridPos(Vector2 pos) const { return TouchCamera().screenToWorld(pos) - GridPosition; }

// Takes pos in grid space, as ConvertToGridPos returns it, since it is compared with GetPosForHex
// directly. Returns (-1, -1) when no centre is within maxradius.
Coords CombatGridClass::GetHexForScreenPos(Vector2 pos, float maxradius) const {
    float best = 1000000.0f;
    Coords found(-1, -1, 0);
    // Only hexes whose centre lies within maxradius can be found: the columns and rows around
    // pos, a spare one on each side, scanned in the same order as the whole grid would be.
    int x0 = 0, x1 = Width - 1, y0 = 0, y1 = Height - 1;
    const float dx = hexsize.w * xadd, dy = hexsize.h * yadd, stagger = hexsize.h * ystagger;
    // Keeps the casts to int below within range; when a test fails, the whole grid is scanned
    // instead.
    if (dx > 0.0f && dy > 0.0f && std::isfinite(pos.x) && std::isfinite(pos.y) && std::isfinite(maxradius) &&
        std::isfinite(stagger) && std::fabs(pos.x) < 1e6f && std::fabs(pos.y) < 1e6f && maxradius < 1e6f) {
        // With dx 1.5, pos.x 6 and maxradius 1, this gives floor(3.33) - 1 = 2, and the line below
        // gives ceil(4.67) + 1 = 6.
        x0 = std::max(x0, static_cast<int>(std::floor((pos.x - maxradius) / dx)) - 1);
        x1 = std::min(x1, static_cast<int>(std::ceil((pos.x + maxradius) / dx)) + 1);
        // Odd columns are shifted by the stagger, so a positive one widens the range downwards and
        // a negative one upwards.
        y0 = std::max(y0, static_cast<int>(std::floor((pos.y - maxradius - std::max(stagger, 0.0f)) / dy)) - 1);
        y1 = std::min(y1, static_cast<int>(std::ceil((pos.y + maxradius - std::min(stagger, 0.0f)) / dy)) + 1);
    }
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            float d = Vector2::distance(GetPosForHex({x, y}), pos);
            // Of two centres equally near, the one scanned first wins: the lower row, then the
            // lower column.
            if (d <= maxradius && d < best) {
                best = d;
                found = Coords(x, y, 0);
            }
        }
    }
    return found;
}

void CombatGridClass::PlaceGridObject(Vector2 pos) {
    if (Ptr_GridObj == nullptr) return;
    // Keeps the object's own z, so moving the grid does not change its depth.
    float z = Ptr_GridObj->worldPosition().z;
    Ptr_GridObj->setWorldPosition(Vector3(pos.x, pos.y, z));
}

// Asks the object itself, so a move made without SetPos shows here while GridPosition stays as it
// was.
Vector2 CombatGridClass::GridObjectPosition() const {
    if (Ptr_GridObj == nullptr) return GridPosition;
    Vector3 p = Ptr_GridObj->worldPosition();
    return {p.x, p.y};
}

void CombatGridClass::SetPos(Vector2 pos) {
    // The clipped position is both stored and given to the object, so the two agree.
    GridPosition = ClipOutOfBounds(pos);
    PlaceGridObject(GridPosition);
}

void CombatGridClass::SetPosNoClip(Vector2 pos) {
    GridPosition = pos;
    PlaceGridObject(pos);
}

void CombatGridClass::Debug_PrintArea(const std::string& name, const std::vector<Coords>& area) const {
    for (const Coords& c : area)
        platform::Log::line("Debug_PrintArea " + name + " x " + std::to_string(c.x) + " y " + std::to_string(c.y));
}
