/*
 * Converts between sprite facings, angles and points, and holds a few small number helpers.
 * Facings go through two constant tables, one keyed by facing and one by sector, so both must
 * follow the same convention: degrees counter-clockwise from +x. AngleInRadians is the one
 * function that returns radians; AngleInDegree builds on it, and PlotPointFromAngle takes degrees.
 * No function here keeps state between calls.
 */
#include "model/UsefulFunctions.h"

#include <cmath>

#include "platform/Files.h"

namespace {

using Direction = UnitGFXDirection;

struct DirectionRow {
    Direction dir;
    float angle;
    Direction opposite;
};

// In each row the opposite's angle lies 180 degrees away, as with upright at 45 and downleft at
// 225; a changed row needs its partner changed too.
constexpr DirectionRow kDirections[] = {
    {Direction::up, 90.0f, Direction::down},
    {Direction::upright, 45.0f, Direction::downleft},
    {Direction::right, 0.0f, Direction::left},
    {Direction::downright, 315.0f, Direction::upleft},
    {Direction::down, 270.0f, Direction::up},
    {Direction::downleft, 225.0f, Direction::upright},
    {Direction::left, 180.0f, Direction::right},
    {Direction::upleft, 135.0f, Direction::downright},
};

// Sectors by their upper bound (included); 0..22.5 and above 337.5 are both right.
struct SectorRow {
    float upTo;
    Direction dir;
};

// Must stay in rising order, because the lookup takes the first bound not below the angle: 80
// passes 22.5 and 67.5 and stops at 112.5, which is up.
constexpr SectorRow kSectors[] = {
    {22.5f, Direction::right},     {67.5f, Direction::upright}, {112.5f, Direction::up},
    {157.5f, Direction::upleft},   {202.5f, Direction::left},   {247.5f, Direction::downleft},
    {292.5f, Direction::down},     {337.5f, Direction::downright}, {360.0f, Direction::right},
};

const DirectionRow* findDirection(Direction d) {
    for (const DirectionRow& row : kDirections)
        if (row.dir == d) return &row;
    return nullptr;
}

}  // namespace

float UsefulFunctions::GetAngleFromDirection(Direction d) {
    const DirectionRow* row = findDirection(d);
    return row ? row->angle : 0.0f;
}

UsefulFunctions::Direction UsefulFunctions::GetOppositeDirection(Direction d) {
    const DirectionRow* row = findDirection(d);
    return row ? row->opposite : Direction::center;
}

UsefulFunctions::Direction UsefulFunctions::GetDirectionFromAngle(float angle) {
    // NaN fails every comparison and falls through to center.
    if (!(angle >= 0.0f && angle <= 360.0f)) return Direction::center;
    for (const SectorRow& s : kSectors)
        if (angle <= s.upTo) return s.dir;
    return Direction::center;
}

// With x passed first, atan2 measures clockwise from +y, and the steps below turn that round. For
// (0, 1): 0, then -90, then 270, and 360 - 270 = 90.
float UsefulFunctions::GetAngleFromVector(platform::Vector2 p) {
    float a = std::atan2(p.x, p.y) * 57.29578f;
    if (p.x < 0.0f) a += 360.0f;
    a -= 90.0f;
    // Zero is included so that +x becomes 360 here and comes out as 0, not 360.
    if (a <= 0.0f) a += 360.0f;
    return 360.0f - a;
}

float UsefulFunctions::AngleInRadians(platform::Vector3 center, platform::Vector3 point) {
    return std::atan2(point.y - center.y, point.x - center.x);
}

float UsefulFunctions::AngleInDegree(platform::Vector3 center, platform::Vector3 point) {
    float a = AngleInRadians(center, point) * 180.0f / 3.1415927f;
    if (a < 0.0f) a += 360.0f;
    return a;
}

platform::Vector2 UsefulFunctions::PlotPointFromAngle(platform::Vector2 start, float angle, float distance) {
    const float rad = angle * 0.017453292f;
    return {start.x + std::cos(rad) * distance, start.y + std::sin(rad) * distance};
}

int UsefulFunctions::ToMiniStat(int stat, bool /*twodecimals*/) { return stat / 10; }

float UsefulFunctions::CleanFloat(float f, int precision) {
    // trunc in floating point: a huge f must not overflow an integer cast.
    const float p = static_cast<float>(precision);
    // With precision 10, 1.27 becomes 12.7, then 12, then 1.2; -1.27 becomes -1.2.
    return std::trunc(p * f) / p;
}

std::string UsefulFunctions::GetWriteDirectory() { return platform::Files::dataFolder(); }
